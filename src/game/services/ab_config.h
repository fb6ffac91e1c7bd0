#pragma once

#include "engine/base/calendar.h"
#include "engine/scene/component.h"
#include "engine/storage/record.h"
#include "platform/event_params.h"

#include <map>
#include <optional>

namespace dustmark {

/// The names are the remote keys; `nameOf` gives them.
enum class ABConfigKeys {
    interstitial_timer,
    pit_boss_growth_rate,
    first_interstitial_level,
    escape_arrow_enabled,
    combo_labels_on,
    money_particles_on,
    gold_upgrades_on,
    death_match_on,
};
const StoredType& storedType(ABConfigKeys);

using ABConfigValue = std::variant<int, float, bool, std::string>;

namespace ABConfigDefaults {
const std::map<ABConfigKeys, ABConfigValue>& Dictionary();
/// The same by the keys' names.
EventParams GetDefaultValues();
} // namespace ABConfigDefaults

/// The game's front over remote configuration: one fetch per launch, activated only when it comes in time.
/// Made by the start-up scene and kept across scenes.
class ABConfig : public Component {
public:
    enum class LoadingResultType { FetchedAndActivated, DefaultsSet };

    static inline Ref<ABConfig> Instance;

    /// Seconds of wall-clock time that the fetch may take.
    float fetchTimeout = 2;

    /// Empty until the configuration has settled.
    std::optional<LoadingResultType> LoadingResult() const { return _loadingResult; }
    bool IsDefaultsSet() const { return _isDefaultsSet; }
    bool IsFetchedAndActivated() const { return _isFetchedAndActivated; }
    /// Called once: at once when there is a result, otherwise when it comes, if `owner` still lives.
    void SubscribeToLoadingCompleted(Entity& owner, std::function<void(LoadingResultType)> callback);

    // These never fail: without a holder, before the result and after any failure they give the default.
    static int GetInt(ABConfigKeys key);
    static float GetFloat(ABConfigKeys key);
    static bool GetBool(ABConfigKeys key);
    static std::string GetString(ABConfigKeys key);

private:
    void onCreate() override;
    void onStart() override;

    void requestFetch();
    void onFetchEnded(bool completed);
    Routine watchDeadline();
    bool deadlinePassed() const;
    void settleOn(LoadingResultType result);
    template <class T, class Read>
    static T get(ABConfigKeys key, const char* errorPrefix, Read read);

    bool zeroCacheTimeSpan = false;
    DateTime lastTimeFetchSent;
    bool _isDefaultsSet = false;
    bool _isFetchedAndActivated = false;
    std::optional<LoadingResultType> _loadingResult;
    Event<LoadingResultType> onLoadingCompleted;
    std::map<ABConfigKeys, ABConfigValue> cachedValues;
};
const StoredType& storedType(ABConfig::LoadingResultType);

} // namespace dustmark
