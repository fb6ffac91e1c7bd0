/*
 * Both components ask once a second, in a routine that runs only while they are enabled, whether a
 * rewarded advertisement is loaded, and set their button to match. The first also runs the
 * advertisement: a press listens for the two outcomes and asks for the show, and finishFlow drops
 * both subscriptions before it runs the actions for the outcome. The second locks its parent's
 * button under a countdown that has no link to the real loading time.
 */
#include "game/services/ads_button_guards.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/services/max_ads.h"

namespace dustmark {

void AdsCheckerOnButton::onCreate() {
    _ads = EntitiesLocator::Instance().maxAds;
    _adsBtn = object().get<ui::Button>();
    _mask = object().child("Mask_flash");
    if (ClipPlayer* flashing = _mask->find<ClipPlayer>())
        flashing->setEnabled(true);
    _mask->setActive(false);
    _adsBtn->interactable = false;
    _adsBtn->pressed.replace(*this, &AdsCheckerOnButton::TryShowAds);
}

void AdsCheckerOnButton::onEnable() {
    startRoutine(poll());
}

void AdsCheckerOnButton::onDisable() {
    stopRoutines();
}

Routine AdsCheckerOnButton::poll() {
    while (true) {
        const bool ready = _ads->getIsLoadRevard();
        _adsBtn->interactable = ready;
        _mask->setActive(ready);
        _adsYes->setActive(ready);
        _adsNo->setActive(!ready);
        co_await seconds(1);
    }
}

void AdsCheckerOnButton::SetStateShowReward() {
    _showRewartStart = true;
    callAfter(2, [this] { _showRewartStart = false; });
}

void AdsCheckerOnButton::TryShowAds() {
    if (_showRewartStart || !BlockOtherScript.empty())
        return;
    // Subscribed before ShowRewards, because an outcome can be raised before that call returns.
    _ads->onRewardCompliteEvent.subscribe(*this, [this] { finishFlow(_compliteAds); });
    _ads->onRewardCancelEvent.subscribe(*this, [this] { finishFlow(_eventCancel); });
    // The next poll may enable the button again within a second, so it is the flag set below that
    // holds off another press.
    _adsBtn->interactable = false;
    SetStateShowReward();
    _eventAfterStart();
    _ads->ShowRewards(_enentName);
}

void AdsCheckerOnButton::finishFlow(const Actions<>& outcome) {
    _ads->onRewardCompliteEvent.unsubscribe(*this);
    _ads->onRewardCancelEvent.unsubscribe(*this);
    _showRewartStart = false;
    _adsBtn->interactable = false;
    outcome();
}

void CheckLockBtnAds::onCreate() {
    _ads = EntitiesLocator::Instance().maxAds;
    _textTimer = _lock->child("Text").get<ui::Text>();
    _btn = object().parent()->get<ui::Button>();
    _timerInner = _timerStart;
    _textTimer->text = toText(_timerInner);
}

void CheckLockBtnAds::onEnable() {
    startRoutine(poll());
}

void CheckLockBtnAds::onDisable() {
    // The button belongs to another script, so it is not left locked when this guard is switched
    // off.
    if (_btn)
        _btn->interactable = true;
    stopRoutines();
}

void CheckLockBtnAds::SetWait(bool val) {
    _waitToStart = val;
    if (val)
        _lock->setActive(true);
}

Routine CheckLockBtnAds::poll() {
    while (true) {
        if (!_ads)
            _ads = EntitiesLocator::Instance().maxAds;
        const bool open = !_waitToStart && _ads->getIsLoadRevard();
        _btn->interactable = open;
        _lock->setActive(!open);
        if (!open) {
            _textTimer->text = toText(_timerInner);
            // Steps only while locked: from 5 the text runs 5, 4, 3, 2, 1, 0 and then 5 again.
            _timerInner = _timerInner > 0 ? _timerInner - 1 : _timerStart;
        }
        co_await seconds(1);
    }
}

} // namespace dustmark
