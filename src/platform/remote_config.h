#pragma once

#include "engine/base/ref.h"
#include "platform/event_params.h"
#include "platform/services.h"

#include <functional>

namespace dustmark {

/// Remote configuration: values by key, which are the defaults until fetched ones are activated.
/// A completion is dropped when its `owner` is gone by then.
class RemoteConfig {
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class CacheAge { Usual, Zero };

    virtual ~RemoteConfig() = default;

    virtual void setDefaults(const EventParams& defaults, Entity& owner, std::function<void()> done) = 0;
    /// `ended` is told whether the request ran to its end; it may never come.
    virtual void fetch(CacheAge age, Entity& owner, std::function<void(bool completed)> ended) = 0;
    virtual FetchStatus lastFetchStatus() const = 0;
    virtual std::string lastFetchTime() const = 0;
    virtual void activate(Entity& owner, std::function<void()> done) = 0;

    // These throw when the value is not of the kind.
    virtual std::int64_t readInteger(const std::string& key) const = 0;
    virtual bool readFlag(const std::string& key) const = 0;
    virtual std::string readText(const std::string& key) const = 0;
};

} // namespace dustmark
