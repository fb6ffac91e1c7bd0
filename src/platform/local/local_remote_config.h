/*
 * Declares a remote configuration that keeps fetched values apart from the active ones until they
 * are activated.
 */
#pragma once

#include "platform/remote_config.h"

#include <map>

namespace dustmark {

/// Fetches the setting `remote`: never answers without `remoteAnswers`, and fails while the device is offline.
class LocalRemoteConfig : public RemoteConfig {
public:
    void setDefaults(const EventParams& defaults, Entity& owner, std::function<void()> done) override;
    void fetch(CacheAge age, Entity& owner, std::function<void(bool)> ended) override;
    FetchStatus lastFetchStatus() const override { return _status; }
    std::string lastFetchTime() const override { return _fetchTime; }
    void activate(Entity& owner, std::function<void()> done) override;

    std::int64_t readInteger(const std::string& key) const override;
    bool readFlag(const std::string& key) const override;
    std::string readText(const std::string& key) const override;

private:
    // Both map a key to its value as text. A successful fetch replaces `_fetched` as a whole,
    // while `_active` only gains or overwrites keys.
    std::map<std::string, std::string> _active, _fetched;
    // Also Pending before the first fetch.
    FetchStatus _status = FetchStatus::Pending;
    // Empty until a fetch succeeds; a failed one leaves it unchanged.
    std::string _fetchTime;
};

} // namespace dustmark
