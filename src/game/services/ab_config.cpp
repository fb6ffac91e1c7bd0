/*
 * Serves A/B settings from the remote configuration, with built-in defaults to fall back on.
 * `onCreate` hands over the defaults, and once they are set the fetch is sent; a fetch that
 * succeeds in time is activated. Loading settles on activation or when the deadline passes, and
 * `settleOn` then tells the subscribers. Until that moment the getters answer with the built-in
 * defaults; afterwards they read the remote value once and keep it in a cache.
 */
#include "game/services/ab_config.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/fields.h"
#include "game/core/static_setting.h"
#include "platform/remote_config.h"

namespace dustmark {
namespace {

/// A key's default as a getter's type: a number as any kind of number, and anything as its text.
template <class T>
T defaultAs(ABConfigKeys key) {
    // Read as an integer, a default of 0.56 becomes 0; read as a float, 20 becomes 20.0. A default
    // held as text gives a zero value when a number or flag is asked for.
    return std::visit(
        []<class Held>(const Held& value) -> T {
            if constexpr (std::is_same_v<T, std::string>)
                return EventValue{value}.text();
            else if constexpr (std::is_same_v<Held, std::string>)
                return T{};
            else
                return static_cast<T>(value);
        },
        ABConfigDefaults::Dictionary().at(key));
}

float readFloat(const std::string& key) {
    constexpr const char* blanks = " \t\r\n";
    std::string text = services::remoteConfig().readText(key);
    // Trims the end and then the start, so " 0.5\n" is read as "0.5". Text made up of blanks
    // becomes empty.
    text.erase(text.find_last_not_of(blanks) + 1).erase(0, text.find_first_not_of(blanks));
    const std::optional<float> number = parseFloat(text);
    // Throwing, rather than returning 0, lets `get` log the text and answer with the default, and
    // nothing is cached.
    if (!number)
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return *number;
}

} // namespace

// These names are also the remote keys: `GetDefaultValues` registers the defaults under them and
// the getters read by them. Renaming one here cuts it off from its remote value.
const StoredType& storedType(ABConfigKeys) {
    static const StoredType type =
        enumType("ABConfigKeys",
                 {"interstitial_timer", "pit_boss_growth_rate", "first_interstitial_level", "escape_arrow_enabled",
                  "combo_labels_on", "money_particles_on", "gold_upgrades_on", "death_match_on"});
    return type;
}

const StoredType& storedType(ABConfig::LoadingResultType) {
    static const StoredType type = enumType("LoadingResultType", {"FetchedAndActivated", "DefaultsSet"});
    return type;
}

const std::map<ABConfigKeys, ABConfigValue>& ABConfigDefaults::Dictionary() {
    using enum ABConfigKeys;
    static const std::map<ABConfigKeys, ABConfigValue> defaults{
        {interstitial_timer, 20},     {pit_boss_growth_rate, 0.56f}, {first_interstitial_level, 3},
        {escape_arrow_enabled, true}, {combo_labels_on, true},       {money_particles_on, true},
        {gold_upgrades_on, true},     {death_match_on, false},
    };
    return defaults;
}

EventParams ABConfigDefaults::GetDefaultValues() {
    EventParams byName;
    for (const auto& [key, value] : Dictionary())
        byName.emplace_back(nameOf(key), std::visit([](const auto& held) { return EventValue{held}; }, value));
    return byName;
}

void ABConfig::onCreate() {
    // The first instance keeps the role. A second one returns before it can replace `Instance` or
    // send another fetch.
    if (Instance) {
        log::error("There is an ABConfig already; a second one takes no part");
        setEnabled(false);
        return;
    }
    keepAcrossScenes(object());
    Instance = *this;
    // Starts the clock for `watchDeadline` already here, so loading settles even if the defaults
    // are never confirmed and no fetch goes out.
    lastTimeFetchSent = calendar().now();
    zeroCacheTimeSpan = StaticSetting::DevMenuEnable;
    // The fetch waits for the defaults to be in place, so activated values are laid over a
    // complete set.
    services::remoteConfig().setDefaults(ABConfigDefaults::GetDefaultValues(), *this, [this] { requestFetch(); });
}

void ABConfig::onStart() {
    startRoutine(watchDeadline());
}

void ABConfig::requestFetch() {
    _isDefaultsSet = true;
    services::remoteConfig().fetch(zeroCacheTimeSpan ? RemoteConfig::CacheAge::Zero : RemoteConfig::CacheAge::Usual,
                                   *this, [this](bool completed) { onFetchEnded(completed); });
    // Restarts the deadline, which gives the fetch its full `fetchTimeout` however long setting
    // the defaults took.
    lastTimeFetchSent = calendar().now();
}

void ABConfig::onFetchEnded(bool completed) {
    RemoteConfig& remote = services::remoteConfig();
    // Failures are only logged here. The result is left to `watchDeadline`, which settles on the
    // defaults once the time is up.
    if (!completed) {
        log::error("Retrieval hasn't finished.");
    } else if (const auto status = remote.lastFetchStatus(); status != RemoteConfig::FetchStatus::Success) {
        log::error("FetchComplete was unsuccessful\n{0}: {1}", "LastFetchStatus",
                   status == RemoteConfig::FetchStatus::Failure ? "Failure" : "Pending");
    } else if (!deadlinePassed()) {
        // A fetch that ends after the deadline is not activated, so values do not change under
        // code that was already told to use the defaults.
        remote.activate(*this, [this, &remote] {
            _isFetchedAndActivated = true;
            settleOn(LoadingResultType::FetchedAndActivated);
            log::info("Remote data loaded and ready for use. Last fetch time {0}.", remote.lastFetchTime());
        });
    }
}

Routine ABConfig::watchDeadline() {
    // After an activation this settles a second time with the same result, which subscribers do
    // not notice because their list has been cleared.
    co_await until([this] { return _isFetchedAndActivated || deadlinePassed(); });
    settleOn(_isFetchedAndActivated ? LoadingResultType::FetchedAndActivated : LoadingResultType::DefaultsSet);
}

bool ABConfig::deadlinePassed() const {
    return calendar().now().secondsSince(lastTimeFetchSent) >= fetchTimeout;
}

void ABConfig::settleOn(LoadingResultType result) {
    // Stored before the subscribers are called, so a getter used inside a callback already reads
    // remote values, and a new subscription made there is answered at once.
    _loadingResult = result;
    onLoadingCompleted(result);
    // Each subscriber hears one result only, even if `settleOn` runs again.
    onLoadingCompleted.clear();
}

void ABConfig::SubscribeToLoadingCompleted(Entity& owner, std::function<void(LoadingResultType)> callback) {
    // Once loading has settled, the callback runs inside this call, before it returns, so the
    // caller must be ready for it.
    if (_loadingResult)
        callback(*_loadingResult);
    else
        onLoadingCompleted.subscribe(owner, std::move(callback));
}

template <class T, class Read>
T ABConfig::get(ABConfigKeys key, const char* errorPrefix, Read read) {
    // Defaults given out this early are not cached, so a later call can still pick up the remote
    // value.
    if (!Instance || !Instance->_loadingResult)
        return defaultAs<T>(key);
    try {
        auto& cache = Instance->cachedValues;
        // The first successful read fixes the value, and later remote changes are not seen through
        // this instance.
        if (!cache.contains(key))
            cache.emplace(key, T{read(nameOf(key))});
        // The cache keeps the type of the first getter used for a key. Asking with another type
        // throws here and ends in the default, so keep to one getter per key.
        return std::get<T>(cache.at(key));
    } catch (const std::exception& failure) {
        log::info("{}{}", errorPrefix, failure.what());
        return defaultAs<T>(key);
    }
}

int ABConfig::GetInt(ABConfigKeys key) {
    return get<int>(key, "AB GetInt error:", [](const std::string& name) {
        return static_cast<int>(services::remoteConfig().readInteger(name));
    });
}

float ABConfig::GetFloat(ABConfigKeys key) {
    return get<float>(key, "AB GetFloat error:", readFloat);
}

bool ABConfig::GetBool(ABConfigKeys key) {
    return get<bool>(
        key, "AB GetBool error:", [](const std::string& name) { return services::remoteConfig().readFlag(name); });
}

std::string ABConfig::GetString(ABConfigKeys key) {
    return get<std::string>(
        key, "AB GetString error:", [](const std::string& name) { return services::remoteConfig().readText(name); });
}

} // namespace dustmark
