#pragma once

#include "engine/scene/component.h"
#include "platform/advertising.h"

namespace dustmark {

/// What the advertising wrappers of the level scenes and of the town have in common: starting the services, the first
/// load through the bidding network, rewarded flows and revenue. Everything that it subscribes to ends with it.
class AdsWrapper : public Component {
public:
    /// `ShowRewards` ends by raising exactly one of the two, possibly before it returns.
    Event<> onRewardCompliteEvent;
    Event<> onRewardCancelEvent;

    const std::string& RewardedAdUnitId() const;
    const std::string& InterstitialAdUnitId() const;
    void LoadRewardedAd();
    void LoadInterstitial();

protected:
    /// One of the two is called, once, for each advertisement shown.
    struct RewardedFlow {
        std::function<void()> rewarded;
        std::function<void()> closed; // hidden or not displayed, without a reward
    };

    void startBidding();
    /// `loadFormats` follows when the service is ready.
    void startMediation();
    /// Subscribes to the formats' events and makes their first loads.
    virtual void loadFormats() = 0;
    void loadFirstRewarded();
    void loadFirstInterstitial();
    /// Counts a failure and calls `load` after 2, 4, 8 ... seconds; the doubling ends after `longestStreak` failures.
    void retryLater(void (AdsWrapper::*load)(), int longestStreak = std::numeric_limits<int>::max());

    bool rewardedIsReady() const;
    bool interstitialIsReady() const;
    /// Reports a rewarded advertisement that is not ready as "not_available".
    bool checkRewardedFor(const std::string& place) const;
    /// Shows the advertisement and reports it as available and started.
    void showRewarded(const std::string& place, RewardedFlow flow);

    /// Called for a paid impression after its "purchase" event.
    virtual void reportImpression(const AdInfo&) {}

    /// Load failures in a row, of either format.
    int retryAttempt = 0;

private:
    void onServiceInitialized(const AdConfiguration& configuration);
    void loadFirst(AdFormat& format, const std::string& unitId, Bidding::Slot slot, const std::string& slotId);
    void onRewardReceived(const AdInfo&) { endFlows(&RewardedFlow::rewarded); }
    void onRewardedHidden(const AdInfo&) { endFlows(&RewardedFlow::closed); }
    void onRewardedNotDisplayed(const AdError&) { endFlows(&RewardedFlow::closed); }
    void endFlows(std::function<void()> RewardedFlow::*outcome);
    void OnAdRevenuePaidEvent(const AdInfo& ad);

    AdConfiguration sdkConf;
    std::vector<RewardedFlow> _flows;
};

} // namespace dustmark
