#pragma once

#include "game/services/ads_wrapper.h"

namespace dustmark {

/// The advertising wrapper of the town.
class MaxAdsArcade : public AdsWrapper {
public:
    static inline Ref<MaxAdsArcade> Instance;

    /// Subscribe to both reward events first, and unsubscribe in whichever comes; `RewardedRequest` does so.
    void ShowRewards(const std::string& place);
    /// Asks for a rewarded advertisement when none is ready.
    bool CanShowReward();
    /// True when an interstitial is now being shown.
    bool showInterstitialMy(const std::string& place);

    /// After the town's controller, and before the buttons that ask for it.
    int order() const override { return -50; }

private:
    void onCreate() override { Instance = *this; }
    void onStart() override;
    void loadFormats() override;

    void setUpRewarded();
    void setUpInterstitial();
    void endRewarded(const std::string& place, bool watched);

    bool _off = false;
};

/// One component's way to ask for rewarded advertisements, with the guard that keeps it to one at a time.
class RewardedRequest {
public:
    /// From the request to its end, but for two seconds at most.
    bool running() const { return _showRewartStart; }
    /// Does nothing while one is running. `owner` is the component that this is a member of.
    void start(
        Component& owner, const std::string& placement, std::function<void()> rewarded,
        std::function<void()> cancelled = [] {});

private:
    bool _showRewartStart = false;
};

} // namespace dustmark
