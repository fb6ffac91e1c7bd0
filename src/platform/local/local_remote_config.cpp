/*
 * Plays a remote configuration from the local settings in three stages: setDefaults fills the
 * active values, fetch puts the remote ones aside, and activate lays them over the active ones.
 * The read methods look at the active values alone, so a fetch changes nothing for them until
 * activate has run. Values are kept as text and parsed at each read.
 */
#include "platform/local/local_remote_config.h"

#include "engine/base/calendar.h"
#include "engine/base/text.h"
#include "platform/local/replies.h"
#include "platform/service_settings.h"

#include <charconv>
#include <stdexcept>

namespace dustmark {

void LocalRemoteConfig::setDefaults(const EventParams& defaults, Entity& owner, std::function<void()> done) {
    // emplace leaves an existing key alone, so defaults that are set late do not override
    // activated values.
    for (const auto& [key, value] : defaults)
        _active.emplace(key, value.text());
    replyNextTick(owner, std::move(done));
}

void LocalRemoteConfig::fetch(CacheAge, Entity& owner, std::function<void(bool)> ended) {
    // Without remote answers the status stays Pending and `ended` is never called.
    _status = FetchStatus::Pending;
    if (!serviceSettings().remoteAnswers)
        return;
    replyNextTick(owner, [this, ended = std::move(ended)] {
        _status = serviceSettings().online ? FetchStatus::Success : FetchStatus::Failure;
        if (_status == FetchStatus::Success) {
            _fetched = serviceSettings().remote;
            _fetchTime = calendar().now().toText();
        }
        // True even after a failed fetch; lastFetchStatus tells how it went.
        ended(true);
    });
}

void LocalRemoteConfig::activate(Entity& owner, std::function<void()> done) {
    // Keys that the fetch did not bring keep their earlier value.
    for (const auto& [key, text] : _fetched)
        _active[key] = text;
    replyNextTick(owner, std::move(done));
}

std::int64_t LocalRemoteConfig::readInteger(const std::string& key) const {
    const std::string text = readText(key);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit: "12x" parses as 12 with `end` at
    // the x, and the second test rejects it.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(key + " is not a whole number");
    return number;
}

bool LocalRemoteConfig::readFlag(const std::string& key) const {
    const std::string text = lowerCase(readText(key));
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    // An unknown key ends here too, since readText gives an empty text for it.
    throw std::invalid_argument(key + " is neither true nor false");
}

std::string LocalRemoteConfig::readText(const std::string& key) const {
    const auto found = _active.find(key);
    return found != _active.end() ? found->second : std::string{};
}

} // namespace dustmark
