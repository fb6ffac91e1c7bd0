#pragma once

#include "engine/base/ref.h"
#include "platform/event_params.h"
#include "platform/services.h"

#include <functional>

namespace dustmark {

/// The product-analytics service.
class Analytics {
public:
    struct DependencyStatus {
        bool available;
        std::string name;
    };

    virtual ~Analytics() = default;

    /// The answer is dropped when `owner` is gone by then.
    virtual void checkDependencies(Entity& owner, std::function<void(const DependencyStatus&)> answered) = 0;
    virtual void setVisitTimeout(int seconds) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void logEvent(const std::string& name, const EventParams& params) = 0;
};

/// The attribution service.
class Attribution {
public:
    struct Options {
        std::string key;
        std::string applicationId;
        bool debug = false;
        bool conversionData = false;
    };

    virtual ~Attribution() = default;

    virtual void start(const Options& options) = 0;
    virtual void sendEvent(const std::string& name, const EventParams& params) = 0;
    /// Revenue that came through the game's mediation service.
    virtual void logAdRevenue(const std::string& network, const std::string& currency, double revenue,
                              const EventParams& extra) = 0;
    virtual void recordCrossPromoteImpression(const std::string& packageId, const std::string& company,
                                              const EventParams& params) = 0;
    /// Records the click and opens the promoted game's store page.
    virtual void attributeAndOpenStore(const std::string& packageId, const std::string& company,
                                       const EventParams& params) = 0;
};

/// The social network's app-event service.
class AppEvents {
public:
    virtual ~AppEvents() = default;

    virtual bool isInitialized() const = 0;
    /// `gameShown` is told when the service covers or uncovers the game. Both are dropped once `owner` is gone.
    virtual void initialize(Entity& owner, std::function<void()> finished, std::function<void(bool)> gameShown) = 0;
    virtual void activateApp() = 0;
    virtual void logEvent(const std::string& name, float valueToSum, const EventParams& params) = 0;
};

} // namespace dustmark
