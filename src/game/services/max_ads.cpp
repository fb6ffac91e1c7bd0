/*
 * Shows rewarded and interstitial advertisements and turns their outcome into rewards, events and
 * reports. On start it settles its two switches, from the level controller or else from the save,
 * and then starts the bidding and the mediation. Level placements go through runPlacement with a
 * reward and an optional refusal, ShowRewards raises events instead, and showAdsContinue handles
 * its outcomes itself. Music stops before an advertisement, and the callbacks bring it back.
 */
#include "game/services/max_ads.h"

#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/services/timer_for_ads.h"
#include "game/ui/main_ui.h"
#include "platform/analytics.h"

namespace dustmark {
namespace {

void reportWatch(const std::string& placement, const char* result) {
    StaticSetting::SendEventVideoAdsWatch("rewarded", placement, result);
}

} // namespace

void MaxAds::onCreate() {
    EntitiesLocator::Instance().maxAds = *this;
}

void MaxAds::onStart() {
    // Copied before the assignment in the else branch, so without a controller _gc stays empty,
    // and setOff and the music helpers skip it.
    _gc = GameController::gameController;
    if (_gc) {
        _off = _gc->adsOff;
        _adsOffPurchase = _gc->AdsOffPurchase;
    } else {
        const Save save = readSave();
        _off = save.adsOff;
        _adsOffPurchase = save.adsOffPurchase;
        // It belongs to no object, so it tests false; whoever peeks at it reads initial values.
        GameController::gameController = perLaunch<GameController>();
    }
    // Both switches must be set by now, because loadFormats reads _adsOffPurchase.
    startBidding();
    startMediation();
}

// Buying ad removal leaves out interstitials only; rewarded advertisements still load. The
// developer switch is not consulted, so interstitials stay loaded while it is on.
void MaxAds::loadFormats() {
    setUpRewarded();
    if (!_adsOffPurchase)
        setUpInterstitial();
}

void MaxAds::setUpRewarded() {
    loadFirstRewarded();
    AdFormat& ads = services::advertising().rewarded();
    // Both formats share this counter, so a successful load of either one resets it.
    ads.loaded.subscribe(*this, [this](const AdInfo&) { retryAttempt = 0; });
    ads.loadFailed.subscribe(*this, [this](const AdError& error) {
        MyDebug::Log("Rewarded ad failed to load:{}-{}", error.ad.unitId, error.message);
        retryLater(&MaxAds::LoadRewardedAd);
    });
    // A failed display asks for the next advertisement at once, while a failed load goes through
    // retryLater.
    ads.displayFailed.subscribe(*this, [this](const AdError& error) {
        MyDebug::Log("Rewarded ad failed to display:{}-{}", error.ad.unitId, error.message);
        LoadRewardedAd();
    });
}

void MaxAds::setUpInterstitial() {
    loadFirstInterstitial();
    AdFormat& ads = services::advertising().interstitial();
    // Takes its argument as auto because it serves two events with different types: AdError when
    // the display failed and AdInfo when the advertisement was hidden. Either way the next one is
    // loaded and the music returns.
    const auto goOn = [this](const auto&) {
        LoadInterstitial();
        playMusic();
    };
    ads.loaded.subscribe(*this, [this](const AdInfo&) { retryAttempt = 0; });
    ads.loadFailed.subscribe(*this, [this](const AdError&) { retryLater(&MaxAds::LoadInterstitial); });
    ads.displayed.subscribe(*this, [this](const AdInfo&) { stopMusic(); });
    ads.displayFailed.subscribe(*this, goOn);
    ads.hidden.subscribe(*this, goOn);
}

void MaxAds::reportImpression(const AdInfo& ad) {
    MyDebug::Log("OnAdRevenuePaidEvent sends ad_impression");
    services::analytics().logEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                     {"ad_source", ad.networkName},
                                                     {"ad_unit_name", ad.unitId},
                                                     {"ad_format", ad.format},
                                                     {"value", ad.revenue},
                                                     {"currency", "USD"}});
}

// Returns false without asking for a load until the mediation is initialised. After that, a call
// that finds nothing ready requests a load and then checks readiness again.
bool MaxAds::getIsLoadRevard() {
    if (!services::advertising().isInitialized())
        return false;
    if (!rewardedIsReady())
        LoadRewardedAd();
    return rewardedIsReady();
}

// When either switch is set it returns before the availability event, so those players are not
// counted. Here _off works without the developer menu, unlike in bypassed. The music stopped here
// resumes in the hidden or displayFailed handler.
bool MaxAds::showInterstitial(const std::string& place) {
    MyDebug::Log("showInterstitial _adsOffPurchase={}", MyDebug::flagText(_adsOffPurchase));
    if (_off || _adsOffPurchase)
        return false;
    const bool ready = interstitialIsReady();
    StaticSetting::SendAdsEvent("video_ads_available", "interstitial", place, ready ? "success" : "not_available");
    if (ready) {
        services::advertising().interstitial().show(InterstitialAdUnitId());
        stopMusic();
    }
    return ready;
}

// A bypass raises the reward event and a missing advertisement the cancel event, both before this
// method returns. That is why callers must subscribe first.
void MaxAds::ShowRewards(const std::string& place) {
    if (bypassed()) {
        onRewardCompliteEvent();
        return;
    }
    if (!checkRewardedFor(place)) {
        onRewardCancelEvent();
        return;
    }
    // The place is captured by value, as the callback can run after the caller's string is gone.
    const auto rewarded = [this, place] {
        playMusic();
        TimerForAds::showed();
        LoadRewardedAd();
        reportWatch(place, "watched");
        onRewardCompliteEvent();
    };
    const auto closed = [this, place] {
        reportWatch(place, "canceled");
        playMusic();
        LoadRewardedAd();
        onRewardCancelEvent();
    };
    stopMusic();
    showRewarded(place, {rewarded, closed});
}

// Does not use runPlacement, which does nothing when no advertisement is ready. Here the level
// must restart in that case, just as when the player closes the advertisement early.
void MaxAds::showAdsContinue() {
    const std::string placement = "continue_btn";
    if (bypassed()) {
        _gc->continueWithAds();
        return;
    }
    if (!checkOrLoad(placement)) {
        _gc->restart(false);
        return;
    }
    const auto rewarded = [this, placement] {
        TimerForAds::showed();
        playMusic();
        _gc->continueWithAds();
        reportWatch(placement, "watched");
        LoadRewardedAd();
    };
    // The music stays off: the restart loads the level anew.
    const auto closed = [this, placement] {
        reportWatch(placement, "canceled");
        LoadRewardedAd();
        _gc->restart(false);
    };
    stopMusic();
    showRewarded(placement, {rewarded, closed});
}

void MaxAds::showAdsBundle() {
    runPlacement("bundle", [this] { _gc->setBandleRevart(); });
}

void MaxAds::showAdsAim() {
    runPlacement("aimUpdate", [this] { _gc->setAimAdsComplite(); });
}

void MaxAds::showAdsHealOrDamge(const std::string& healOrDamage) {
    runPlacement(healOrDamage + "Update", [this] { _gc->setHealOrDamageAdsComplite(); });
}

void MaxAds::showAdsReload() {
    runPlacement("reloadUpdate", [this] { _gc->setReloadAdsComplite(); });
}

void MaxAds::showAdsBullet() {
    runPlacement("bulletUpdate", [this] { _gc->setBulletComplite(); });
}

void MaxAds::showAdsXXMoney(int x3_or_x5) {
    runPlacement(fmt::format("bonus_x{}", x3_or_x5), [this, x3_or_x5] { _gc->setXXMoney(x3_or_x5); });
}

void MaxAds::showAdsFreeMoney() {
    runPlacement("free_money_btn", [this] { _gc->setAdsMoney(); });
}

// The button is hidden here on a bypass, because runPlacement then grants at once and does not
// call the refusal. With no advertisement ready it stays, so the player can try again.
void MaxAds::showAdsSkipLevel() {
    const auto hideButton = [this] { _gc->MainUI->hideSkipBtn(); };
    if (bypassed())
        hideButton();
    const auto skip = [this] {
        _gc->MainUI->HideAndShowAllElementOnStartLevel();
        _gc->skipLevelRewards();
    };
    runPlacement("skip_level_btn", skip, hideButton);
}

// A bypass grants at once, with no advertisement and no report. If none is ready, neither callback
// runs. Otherwise a watched advertisement runs grant and a closed one runs refusal. For example,
// showAdsXXMoney(3) reports under "bonus_x3".
void MaxAds::runPlacement(const std::string& placement, std::function<void()> grant, std::function<void()> refusal) {
    if (bypassed()) {
        grant();
        return;
    }
    if (!checkOrLoad(placement))
        return;
    const auto rewarded = [this, placement, grant] {
        TimerForAds::showed();
        grant();
        reportWatch(placement, "watched");
        LoadRewardedAd();
        playMusic();
    };
    const auto closed = [this, placement, refusal] {
        reportWatch(placement, "canceled");
        LoadRewardedAd();
        // Most placements pass no refusal, and calling an empty std::function throws.
        if (refusal)
            refusal();
        playMusic();
    };
    stopMusic();
    showRewarded(placement, {rewarded, closed});
}

// Needs the developer menu as well, so a saved _off alone gives no free rewards.
bool MaxAds::bypassed() const {
    return StaticSetting::DevMenuEnable && _off;
}

// The load requested here serves a later attempt; the current one still reports false.
bool MaxAds::checkOrLoad(const std::string& placement) {
    const bool ready = checkRewardedFor(placement);
    if (!ready)
        LoadRewardedAd();
    return ready;
}

// Without a controller the switch holds for this component only and is not saved.
void MaxAds::setOff(bool off) {
    _off = off;
    if (_gc) {
        _gc->adsOff = off;
        _gc->saveGame();
    }
}

void MaxAds::stopMusic() {
    if (_gc)
        _gc->stopMusic();
}

void MaxAds::playMusic() {
    if (_gc)
        _gc->playMusic();
}

} // namespace dustmark
