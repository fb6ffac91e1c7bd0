/*
 * Runs the multiplier bar of the victory window, where a moving pointer selects the factor and an
 * advertisement pays it out. Each frame the segment nearest the pointer becomes current, and a
 * change updates the amount on the advertisement button. A press on that button freezes the
 * pointer, plays the shot and asks for the advertisement after a short wait; its outcome either
 * hands the factor to MainUI or sets the bar moving again. A latch shared by both buttons and the
 * availability poll keeps a running claim from being started twice or having its button enabled
 * again.
 */
#include "game/ui/multiplicator_logic_ui.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "game/combat/sound_controll.h"
#include "game/core/entities_locator.h"
#include "game/services/max_ads.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

constexpr float pollPeriod = 2;
constexpr float latchSeconds = 2;
/// For the shot at the bar to be seen and heard.
constexpr float waitBeforeAdvertisement = 0.8f;

// Factors 2 and 3 enlarge the amount to 1.1 and 1.2; any other factor, 5 for instance, leaves it
// at its normal size.
float countScale(float multiplier) {
    if (multiplier == 2)
        return 1.1f;
    return multiplier == 3 ? 1.2f : 1.f;
}

} // namespace

void MultiplicatorLogicUi::onCreate() {
    _mainUi = EntitiesLocator::Instance().mainUI;
    _ads = EntitiesLocator::Instance().maxAds;
    const Object& adsButton = _adsBtn->object();
    _rewartText = adsButton.child("Text_count").get<ui::Text>();
    _adsReady = adsButton.child("AD_block/Image_AD");
    _adsNotReady = adsButton.child("AD_block/Image_no_AD");
    _effectShot = _target->object().child("Chest_Breake_FX").get<ClipPlayer>();
    // Read once, here: showCount() multiplies this stored total and does not follow later changes.
    _fullReward = _mainUi->FullRewardWinMoney();

    // Stays off until refreshAdsButton() has found an advertisement loaded.
    _adsBtn->interactable = false;
    // The bar's own animation brings it in.
    _noAdsBtn->object().setLocalScale(0.f);
    _effectShot->object().setActive(true);
}

void MultiplicatorLogicUi::onStart() {
    pickSegment();
    callEvery(0, pollPeriod, &MultiplicatorLogicUi::refreshAdsButton);
}

void MultiplicatorLogicUi::onUpdate() {
    pickSegment();
}

void MultiplicatorLogicUi::showFactorTags(bool show) {
    for (const Ref<Object>& tag : factorTags)
        if (tag)
            tag->setActive(show);
}

// Compares horizontal distance alone: with the pointer at 40 and segments at 0, 50 and 100, the
// distances are 40, 10 and 60, so the second is chosen. On a tie the earlier one in the list wins.
void MultiplicatorLogicUi::pickSegment() {
    // The list must not be empty further down, since std::ranges::min has no defined result for an
    // empty range.
    if (!_target || _targetsMultiplicatorX.empty()) {
        log::warning("Target or targets list is not assigned!");
        _currMulti = {};
        return;
    }
    const float pointer = _target->object().position().x;
    const auto nearest = std::ranges::min(_targetsMultiplicatorX, {}, [pointer](const auto& segment) {
        return std::abs(segment->object().position().x - pointer);
    });
    // Without this the scale tween would be restarted every frame and never finish.
    if (nearest == _currMulti)
        return;
    _currMulti = nearest;
    showCount();
}

void MultiplicatorLogicUi::showCount() {
    _rewartText->text = toText(static_cast<int>(static_cast<float>(_fullReward) * _currMulti->multiplier));
    Object& count = _rewartText->object();
    // Ends a tween left from the previous segment, so that two do not pull at the same scale.
    tween::kill(count);
    tween::scale(count, Vec3{countScale(_currMulti->multiplier)}, 0.15f).ease(Ease::InOutQuad);
}

void MultiplicatorLogicUi::refreshAdsButton() {
    // During a claim the poll must not switch the button back on.
    if (!_adsBtn || _clikedToBtn)
        return;
    const bool ready = _ads->getIsLoadRevard();
    _adsBtn->interactable = ready;
    _adsReady->setActive(ready);
    _adsNotReady->setActive(!ready);
}

void MultiplicatorLogicUi::setButtonsInteractable(bool interactable) {
    _adsBtn->interactable = _noAdsBtn->interactable = interactable;
}

void MultiplicatorLogicUi::hideButtons() {
    _adsBtn->object().setActive(false);
    _noAdsBtn->object().setActive(false);
}

void MultiplicatorLogicUi::ClimeNoAds() {
    if (std::exchange(_clikedToBtn, true))
        return;
    _anim->stop();
    hideButtons();
    _mainUi->claimOn();
    object().setActive(false);
}

// Without a loaded advertisement the press is ignored and the latch stays open, so a later press
// can succeed.
void MultiplicatorLogicUi::ClimeAdsReward() {
    if (!_ads->getIsLoadRevard() || _clikedToBtn)
        return;
    _clikedToBtn = true;
    setButtonsInteractable(false);
    _target->setEnabled(false);
    _effectShot->play();
    for (const char* sound : {"sound/Hero_riffle/Riffle_shoot", "sound/Arcade_sounds/Get_coins"})
        SoundControll::sound->playSound(sound, 1, 0, {}, 1, true);
    // With its clip stopped the pointer rests where it was, so _currMulti still names the chosen
    // segment when the reward arrives.
    _anim->stop();
    _currMulti->object().get<ClipPlayer>().play();
    callAfter(waitBeforeAdvertisement, &MultiplicatorLogicUi::TryBuyAds);
}

void MultiplicatorLogicUi::SetStateShowReward() {
    _clikedToBtn = true;
    callAfter(latchSeconds, &MultiplicatorLogicUi::endClaimLatch);
}

void MultiplicatorLogicUi::TryBuyAds() {
    if (!_ads) {
        log::info("TryBuyAds _ads=null");
        _ads = EntitiesLocator::Instance().maxAds;
    }
    // Sets the latch again and starts its two-second timer, so it opens even if neither event
    // comes.
    SetStateShowReward();
    _ads->onRewardCompliteEvent.subscribe(*this, &MultiplicatorLogicUi::onRewardComplete);
    _ads->onRewardCancelEvent.subscribe(*this, &MultiplicatorLogicUi::onRewardCancel);
    _ads->ShowRewards("win_bonus_widget");
}

// Both outcomes pass through here first. Dropping both subscriptions keeps a later advertisement
// from paying this claim again.
void MultiplicatorLogicUi::leaveRewardEvents() {
    _ads->onRewardCompliteEvent.unsubscribe(*this);
    _ads->onRewardCancelEvent.unsubscribe(*this);
    // Or the timer of this claim would unlatch the next one.
    cancelCalls(&MultiplicatorLogicUi::endClaimLatch);
    endClaimLatch();
}

void MultiplicatorLogicUi::onRewardComplete() {
    leaveRewardEvents();
    // Done before the hand-over, because ClaimOnMiltiply() ends by destroying the advertisement
    // button.
    hideButtons();
    _mainUi->ClaimOnMiltiply(_currMulti->multiplier, *_adsBtn);
    object().setActive(false);
}

// Undoes what ClimeAdsReward() did, so the player can try again or take the plain reward.
void MultiplicatorLogicUi::onRewardCancel() {
    leaveRewardEvents();
    setButtonsInteractable(true);
    _anim->play();
    _target->setEnabled(true);
}

} // namespace dustmark
