/*
 * Takes advertisements from start-up to revenue reports for the classes derived from it. Once
 * mediation is ready, the derived class starts its first loads, which wait for a bid;
 * LoadRewardedAd and LoadInterstitial go to the format without one. A show queues its callbacks in
 * _flows, and the first reward, hiding or display failure ends all the queued flows with that
 * outcome. Paid impressions are passed on to attribution, app events and analytics.
 */
#include "game/services/ads_wrapper.h"

#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/analytics_starters.h"
#include "platform/analytics.h"
#include "platform/service_settings.h"

namespace dustmark {
namespace {

AdFormat& rewardedAds() {
    return services::advertising().rewarded();
}

AdFormat& interstitialAds() {
    return services::advertising().interstitial();
}

} // namespace

const std::string& AdsWrapper::RewardedAdUnitId() const {
    return serviceSettings().rewardedAdUnitId;
}

const std::string& AdsWrapper::InterstitialAdUnitId() const {
    return serviceSettings().interstitialAdUnitId;
}

void AdsWrapper::LoadRewardedAd() {
    rewardedAds().load(RewardedAdUnitId());
}

void AdsWrapper::LoadInterstitial() {
    interstitialAds().load(InterstitialAdUnitId());
}

bool AdsWrapper::rewardedIsReady() const {
    return rewardedAds().isReady(RewardedAdUnitId());
}

bool AdsWrapper::interstitialIsReady() const {
    return interstitialAds().isReady(InterstitialAdUnitId());
}

void AdsWrapper::startBidding() {
    services::bidding().initialize({.applicationId = serviceSettings().biddingApplicationId,
                                    .geolocation = false,
                                    .testing = StaticSetting::DevMenuEnable,
                                    .logging = StaticSetting::DevMenuEnable});
}

void AdsWrapper::startMediation() {
    // Subscribed before initialize, so that an answer given during that call is not missed.
    services::advertising().initialized.subscribe(*this, &AdsWrapper::onServiceInitialized);
    services::advertising().initialize(serviceSettings().mediationSdkKey);
}

void AdsWrapper::onServiceInitialized(const AdConfiguration& configuration) {
    MyDebug::Log("MAX SDK Initialized");
    // Kept for its country code, which the revenue reports send. The revenue handlers are
    // subscribed further down, so they find it filled in.
    sdkConf = configuration;
    services::advertising().setVerboseLogging(StaticSetting::DevMenuEnable);
    loadFormats();
    // One announcement is enough; another would run loadFormats and its first loads again.
    services::advertising().initialized.unsubscribe(*this);
    rewardedAds().revenuePaid.subscribe(*this, &AdsWrapper::OnAdRevenuePaidEvent);
    interstitialAds().revenuePaid.subscribe(*this, &AdsWrapper::OnAdRevenuePaidEvent);
}

void AdsWrapper::loadFirstRewarded() {
    loadFirst(rewardedAds(), RewardedAdUnitId(), Bidding::Slot::RewardedVideo,
              serviceSettings().amazonRewardedAdUnitId);
}

void AdsWrapper::loadFirstInterstitial() {
    loadFirst(interstitialAds(), InterstitialAdUnitId(), Bidding::Slot::Interstitial,
              serviceSettings().amazonInterstitialAdUnitId);
}

// The bid's answer, good or bad, goes to the format as an extra parameter before the unit is
// loaded, so a failed bid still leads to a load. The unit id is copied into the callback, which
// may run after this method has returned.
void AdsWrapper::loadFirst(AdFormat& format, const std::string& unitId, Bidding::Slot slot, const std::string& slotId) {
    services::bidding().requestBid(slot, slotId, *this, [&format, unitId](const Bidding::Answer& answer) {
        format.setExtraParameter(unitId, answer.success ? "amazon_ad_response" : "amazon_ad_error", answer.text);
        format.load(unitId);
    });
}

// The wait is two to the power of the smaller of the two counts: with a longestStreak of 6 the
// sixth failure waits 64 seconds, and so does the seventh. Nothing here sets retryAttempt back to
// zero, and both formats share it.
void AdsWrapper::retryLater(void (AdsWrapper::*load)(), int longestStreak) {
    ++retryAttempt;
    callAfter(std::exp2(static_cast<float>(std::min(retryAttempt, longestStreak))), load);
}

// Reports only the negative answer. showRewarded sends the "success" one, so a check followed by a
// show reports availability once.
bool AdsWrapper::checkRewardedFor(const std::string& place) const {
    const bool ready = rewardedIsReady();
    if (!ready)
        StaticSetting::SendAdsEvent("video_ads_available", "rewarded", place, "not_available");
    return ready;
}

void AdsWrapper::showRewarded(const std::string& place, RewardedFlow flow) {
    AdFormat& ads = rewardedAds();
    ads.show(RewardedAdUnitId());
    // The handlers are subscribed exactly while _flows holds something, so a flow that joins a
    // waiting one must not add them again.
    if (_flows.empty()) {
        ads.rewardReceived.subscribe(*this, &AdsWrapper::onRewardReceived);
        ads.hidden.subscribe(*this, &AdsWrapper::onRewardedHidden);
        ads.displayFailed.subscribe(*this, &AdsWrapper::onRewardedNotDisplayed);
    }
    _flows.push_back(std::move(flow));
    StaticSetting::SendAdsEvent("video_ads_available", "rewarded", place, "success");
    StaticSetting::SendAdsEvent("video_ads_started", "rewarded", place, "start");
}

// The argument selects which of the two callbacks of RewardedFlow is run for each queued flow.
void AdsWrapper::endFlows(std::function<void()> RewardedFlow::*outcome) {
    AdFormat& ads = rewardedAds();
    // Dropping all three handlers at the first event keeps the outcome single: the hiding that
    // follows a reward no longer reaches `closed`.
    ads.rewardReceived.unsubscribe(*this, &AdsWrapper::onRewardReceived);
    ads.hidden.unsubscribe(*this, &AdsWrapper::onRewardedHidden);
    ads.displayFailed.unsubscribe(*this, &AdsWrapper::onRewardedNotDisplayed);
    // The list is emptied before any callback runs. A callback that shows another advertisement
    // therefore finds it empty and subscribes afresh, and its new flow is not ended by this loop.
    for (const RewardedFlow& flow : std::exchange(_flows, {}))
        (flow.*outcome)();
}

void AdsWrapper::OnAdRevenuePaidEvent(const AdInfo& ad) {
    const std::string& country = sdkConf.countryCode;
    MyDebug::Log("--------- OnAdRevenuePaidEvent start -----------");
    MyDebug::Log("OnAdRevenuePaidEvent adUnitIdentifier:{} networkName:{} countryCode:{} revenue{}", ad.unitId,
                 ad.networkName, country, ad.revenue);
    // A negative revenue goes to no report, reportImpression included; zero is still sent.
    if (ad.revenue < 0)
        return;
    services::attribution().logAdRevenue(ad.networkName, "USD", ad.revenue,
                                         {{"ad_unit", ad.unitId}, {"country", country}});
    if (FaceBookManager::instanse)
        FaceBookManager::instanse->sendPaidEvent(ad.unitId, ad.networkName, country, ad.revenue);
    MyDebug::Log("OnAdRevenuePaidEvent sends purchase");
    services::analytics().logEvent("purchase", {{"adUnitIdentifier", ad.unitId},
                                                {"currency", "USD"},
                                                {"networkName", ad.networkName},
                                                {"value", ad.revenue},
                                                {"location", country}});
    reportImpression(ad);
}

} // namespace dustmark
