/*
 * Shows rewarded and interstitial ads and reports how they end. The setUp methods subscribe to the
 * ad service's events: a failed load is retried, and a failed or finished show loads the next ad.
 * Music stops before a show and starts again when it ends. ShowRewards answers through
 * onRewardCompliteEvent or onRewardCancelEvent, and RewardedRequest turns these into a pair of
 * callbacks for one caller.
 */
#include "game/arcade/max_ads_arcade.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/timer_for_ads.h"

namespace dustmark {
namespace {

constexpr int longestInterstitialStreak = 6;
constexpr float guardSeconds = 2;

} // namespace

void MaxAdsArcade::onStart() {
    _off = town().SaveMainGame.adsOff;
    // A failure here is only logged, so that mediation still starts.
    try {
        startBidding();
    } catch (const std::exception& failure) {
        MyDebug::Log("InitAmazon error {}", failure.what());
    }
    startMediation();
}

void MaxAdsArcade::loadFormats() {
    setUpRewarded();
    // A purchase removes the interstitials alone; rewarded ads are set up either way.
    if (!town().SaveMainGame.adsOffPurchase)
        setUpInterstitial();
}

void MaxAdsArcade::setUpRewarded() {
    AdFormat& ads = services::advertising().rewarded();
    ads.loaded.subscribe(*this, [this](const AdInfo&) {
        MyDebug::Log("ads Load +{}", MyDebug::flagText(rewardedIsReady()));
        retryAttempt = 0;
    });
    ads.loadFailed.subscribe(*this, [this](const AdError& error) {
        MyDebug::Log("Rewarded ad failed to load:{}-{}", error.ad.unitId, error.message);
        retryLater(&AdsWrapper::LoadRewardedAd);
    });
    ads.displayFailed.subscribe(*this, [this](const AdError& error) {
        MyDebug::Log("Rewarded ad failed to display:{}-{}-{}", error.ad.unitId, error.message, error.ad.text());
        LoadRewardedAd();
    });
    loadFirstRewarded();
}

void MaxAdsArcade::setUpInterstitial() {
    AdFormat& ads = services::advertising().interstitial();
    ads.loaded.subscribe(*this, [this](const AdInfo&) { retryAttempt = 0; });
    ads.loadFailed.subscribe(*this, [this](const AdError& error) {
        MyDebug::Log("Interstitial ad failed to load:{}-{}", error.ad.unitId, error.message);
        retryLater(&AdsWrapper::LoadInterstitial, longestInterstitialStreak);
    });
    ads.displayed.subscribe(*this,
                            [](const AdInfo& ad) { MyDebug::Log("Interstitial display:{}-{}", ad.unitId, ad.text()); });
    ads.displayFailed.subscribe(*this, [this](const AdError& error) {
        MyDebug::Log("Interstitial ad failed to display:{}-{}-{}", error.ad.unitId, error.message, error.ad.text());
        // Undoes the stopMusic in showInterstitialMy, which has run by the time the display fails.
        town().playMusic();
        LoadInterstitial();
    });
    ads.hidden.subscribe(*this, [this](const AdInfo& ad) {
        MyDebug::Log("OnInterstitialHideEvent{}-{}", ad.unitId, ad.text());
        town().playMusic();
        LoadInterstitial();
    });
    loadFirstInterstitial();
}

bool MaxAdsArcade::CanShowReward() {
    const bool ready = rewardedIsReady();
    // The answer was taken before this load, so the caller gets false now and may ask again later.
    if (!ready)
        LoadRewardedAd();
    return ready;
}

bool MaxAdsArcade::showInterstitialMy(const std::string& place) {
    // adsOffPurchase is read anew at each call, so a purchase counts at once, whereas _off was
    // copied from the save in onStart.
    if (_off || town().SaveMainGame.adsOffPurchase)
        return false;
    MyDebug::Log("showInterstitial start");
    if (!interstitialIsReady()) {
        LoadInterstitial();
        StaticSetting::SendAdsEvent("video_ads_available", "interstitial", place, "not_available");
        return false;
    }
    StaticSetting::SendAdsEvent("video_ads_available", "interstitial", place, "success");
    StaticSetting::SendAdsEvent("video_ads_started", "interstitial", place, "start");
    town().stopMusic();
    services::advertising().interstitial().show(InterstitialAdUnitId());
    // True means that the ad was asked to show, not that it was seen.
    return true;
}

void MaxAdsArcade::ShowRewards(const std::string& place) {
    // With _off set the reward is granted without an ad. Both early returns fire their event
    // within this call, so listeners must have subscribed before it.
    if (_off)
        return onRewardCompliteEvent();
    if (!checkRewardedFor(place))
        return onRewardCancelEvent();
    town().stopMusic();
    showRewarded(place, {.rewarded = [this, place] { endRewarded(place, true); },
                         .closed = [this, place] { endRewarded(place, false); }});
}

void MaxAdsArcade::endRewarded(const std::string& place, bool watched) {
    StaticSetting::SendAdsEvent("video_ads_watch", "rewarded", place, watched ? "watched" : "canceled");
    // Music and the next load come before the event, whose listeners may run other game code.
    town().playMusic();
    if (watched)
        TimerForAds::showed();
    LoadRewardedAd();
    (watched ? onRewardCompliteEvent : onRewardCancelEvent)();
}

void RewardedRequest::start(Component& owner, const std::string& placement, std::function<void()> rewarded,
                            std::function<void()> cancelled) {
    // A second call while the flag is up is dropped, and neither of its callbacks runs.
    if (std::exchange(_showRewartStart, true))
        return;
    MaxAdsArcade& ads = *MaxAdsArcade::Instance;
    const auto endingWith = [&](std::function<void()> outcome) {
        return [this, &ads, &owner, outcome = std::move(outcome)] {
            // Either ending removes both subscriptions; one left behind would answer to the next
            // ad as well.
            ads.onRewardCompliteEvent.unsubscribe(owner);
            ads.onRewardCancelEvent.unsubscribe(owner);
            // Lowered before outcome runs, so that outcome may start another request.
            _showRewartStart = false;
            outcome();
        };
    };
    ads.onRewardCompliteEvent.subscribe(owner, endingWith(std::move(rewarded)));
    ads.onRewardCancelEvent.subscribe(owner, endingWith(std::move(cancelled)));
    // Lowers the flag after two seconds whether or not an answer has come, so a request that gets
    // none does not block later ones.
    owner.callAfter(guardSeconds, [this] { _showRewartStart = false; });
    ads.ShowRewards(placement);
}

} // namespace dustmark
