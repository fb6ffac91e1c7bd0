/*
 * Offers a rewarded ad and pays out what a level has won. `showRewarded` leads to one of two
 * hooks, `onRewarded` or `onRefused`, through a common ending that also reports the result and
 * loads the next ad. The claim window books money in the save before it animates anything, so the
 * figures on screen are worked out from a balance remembered beforehand. `checkAdsState` links the
 * two: the polling loop touches its button only while the flag is set.
 */
#include "game/topdown/rewarded_windows.h"

#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/entities_locator.h"
#include "game/core/static_setting.h"
#include "game/services/max_ads.h"
#include "game/services/timer_for_ads.h"
#include "platform/advertising.h"
#include "platform/services.h"

namespace dustmark {

namespace {

AdFormat& rewardedAds() {
    return services::advertising().rewarded();
}

const std::string& rewardedUnit() {
    return EntitiesLocator::Instance().maxAds->RewardedAdUnitId();
}

} // namespace

Routine RewardedWindow::CheckAdsState(Ref<ui::Button> button) {
    while (true) {
        if (checkAdsState)
            button->interactable = rewardedAds().isReady(rewardedUnit());
        co_await seconds(0.5f);
    }
}

void RewardedWindow::showRewarded(const std::string& placement) {
    checkAdsState = false;
    AdFormat& ads = rewardedAds();
    if (!ads.isReady(rewardedUnit())) {
        reportAttempt("video_ads_available", placement, "not_available");
        // Asks for an ad now, so that a later poll may find one ready.
        ads.load(rewardedUnit());
        return refuse();
    }
    ads.rewardReceived.subscribe(*this, [this, placement](const AdInfo&) { end(placement, true); });
    ads.hidden.subscribe(*this, [this, placement](const AdInfo&) { end(placement, false); });
    ads.displayFailed.subscribe(*this, [this, placement](const AdError&) { end(placement, false); });
    ads.show(rewardedUnit());
    reportAttempt("video_ads_available", placement, "success");
    reportAttempt("video_ads_started", placement, "start");
}

void RewardedWindow::end(const std::string& placement, bool rewarded) {
    AdFormat& ads = rewardedAds();
    // The first event decides: once the reward has come, the closing of the ad no longer counts as
    // a refusal.
    ads.rewardReceived.unsubscribe(*this);
    ads.hidden.unsubscribe(*this);
    ads.displayFailed.unsubscribe(*this);
    if (rewarded) {
        TimerForAds::showed();
        countReward();
    }
    ModeManager::current->reportWatch("rewarded", placement, rewarded ? "watched" : "canceled", standing());
    ads.load(rewardedUnit());
    if (rewarded)
        onRewarded();
    else
        refuse();
}

void RewardedWindow::refuse() {
    checkAdsState = true;
    onRefused();
}

void RewardedWindow::reportAttempt(const char* event, const std::string& placement, const char* result) {
    StaticSetting::SendAdsEvent(event, "rewarded", placement, result);
}

// The window shows what has been won, so the save holds it from now on; the count only shows it arrive.
void ClaimWindow::showRewards(int loot) {
    lootReward = loot;
    levelRewardText->text = toText(levelReward);
    lootRewardText->text = toText(lootReward);
    int& money = ModeManager::current->saveMainGame.money;
    // Taken before the winnings are added, as `Claim` counts up from it.
    _walletBefore = money;
    showWallet(_walletBefore);
    money += levelReward + lootReward;
    keepWon();
}

void ClaimWindow::keepWon() {
    ModeManager::current->SaveData();
}

void ClaimWindow::setChoosing(bool choosing) {
    // Polling stops together with the claim button, or it could bring the ad button back while an
    // ad or the count is running.
    checkAdsState = claimButton->interactable = choosing;
    claimAdsButton->interactable = false; // only a readiness poll brings it back
}

void ClaimWindow::ShowAds(int x3_or_x5) {
    setChoosing(false);
    showRewarded("bonus_x" + toText(x3_or_x5));
}

void ClaimWindow::onRewarded() {
    x3_wached = true;
    // Once more, and once again: three times in all.
    ModeManager::current->saveMainGame.money += 2 * (levelReward + lootReward);
    // Written before the count starts, so that the bonus does not depend on the animation reaching
    // its end.
    keepWon();
    Claim();
}

void ClaimWindow::onRefused() {
    setChoosing(true);
}

void ClaimWindow::Claim() {
    setChoosing(false);
    flyCoins();

    // With 200 in the wallet, 100 and 50 won and the ad watched, the wallet counts from 200 to
    // 650; halfway the three texts show 425, 150 and 75. The save was given 150 and then 300,
    // which comes to the same sum.
    const int factor = x3_wached ? 3 : 1;
    const int start = _walletBefore;
    const int level = levelReward * factor, loot = lootReward * factor;
    const auto count = [=, this](float share) {
        showWallet(start + roundToInt((level + loot) * share));
        levelRewardText->text = toText(roundToInt(level * (1 - share)));
        lootRewardText->text = toText(roundToInt(loot * (1 - share)));
    };
    tween::value(*this, 0.f, 1.f, countSeconds, count).onComplete([this] { onPaid(); });
}

} // namespace dustmark
