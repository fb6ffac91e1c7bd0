#pragma once

#include "engine/base/event.h"
#include "platform/services.h"

#include <string>

namespace dustmark {

struct AdInfo {
    std::string unitId;
    std::string networkName;
    std::string format;
    double revenue = 0; // US dollars

    std::string text() const { return format + " from " + networkName; }
};

struct AdError {
    AdInfo ad;
    std::string message;
};

/// Rewarded or interstitial advertisements. The events are global: every subscriber hears of every advertisement.
class AdFormat {
public:
    virtual ~AdFormat() = default;

    virtual void load(const std::string& unitId) = 0;
    /// False while one is on the screen.
    virtual bool isReady(const std::string& unitId) const = 0;
    /// Ends with `hidden` or with `displayFailed`.
    virtual void show(const std::string& unitId) = 0;
    /// Hands a bid, or its failure, to the unit's next auction.
    virtual void setExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;

    Event<const AdInfo&> loaded;
    Event<const AdError&> loadFailed;
    Event<const AdInfo&> displayed;
    Event<const AdError&> displayFailed;
    Event<const AdInfo&> clicked;
    Event<const AdInfo&> revenuePaid;
    /// Only for a rewarded advertisement that was watched to its end; comes before `hidden`.
    Event<const AdInfo&> rewardReceived;
    Event<const AdInfo&> hidden;
};

struct AdConfiguration {
    std::string countryCode;
};

/// The advertising-mediation service.
class Advertising {
public:
    virtual ~Advertising() = default;

    virtual void setUserConsent(bool given) = 0;
    /// Every call is answered with `initialized`.
    virtual void initialize(const std::string& sdkKey) = 0;
    virtual bool isInitialized() const = 0;
    virtual AdConfiguration configuration() const = 0;
    virtual void setVerboseLogging(bool verbose) = 0;
    virtual void showDebugger() = 0;

    virtual AdFormat& rewarded() = 0;
    virtual AdFormat& interstitial() = 0;

    Event<const AdConfiguration&> initialized;
};

/// The secondary network whose bids enter the mediation service's auction.
class Bidding {
public:
    struct Options {
        std::string applicationId;
        bool geolocation = false;
        bool testing = false;
        bool logging = false;
    };
    enum class Slot { RewardedVideo, Interstitial };
    struct Answer {
        bool success;
        std::string text; // the bid, or the error
    };

    virtual ~Bidding() = default;

    virtual void initialize(const Options& options) = 0;
    /// The answer is dropped when `owner` is gone by then.
    virtual void requestBid(Slot kind, const std::string& slotId, Entity& owner,
                            std::function<void(const Answer&)> answered) = 0;
};

} // namespace dustmark
