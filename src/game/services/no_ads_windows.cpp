/*
 * Drives two windows that sell ad removal, both of which give up the game's pause when they close.
 * The lobby's panel animates and can be shown again, while the offer destroys itself.
 */
#include "game/services/no_ads_windows.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/services/purchaser.h"
#include "game/ui/main_ui.h"

namespace dustmark {

// ---- The lobby's panel

void NoAdsWindowsUI::init() {
    _gc = GameController::gameController;
    _anim = object().get<Animator>();
    _adsBtn->pressed.replace(*this, &NoAdsWindowsUI::BuyNoAds);
}

// A set _gc marks the panel as initialised, so show works even before onStart.
void NoAdsWindowsUI::initOnce() {
    if (!_gc)
        init();
}

void NoAdsWindowsUI::show() {
    initOnce();
    _gc->pause = true;
    _anim->resetTrigger("hide");
    _anim->setTrigger("show");
}

// The pause stays until hideEnd, when the animation is over.
void NoAdsWindowsUI::hide() {
    initOnce();
    _anim->setTrigger("hide");
    _anim->resetTrigger("show");
    if (_gc->IsAttempt())
        _gc->MainUI->onlyHideBtnNoAds();
}

void NoAdsWindowsUI::hideEnd() {
    initOnce();
    _gc->pause = false;
    _anim->resetTriggers();
}

void NoAdsWindowsUI::BuyNoAds() {
    initOnce();
    log::info("NoAdsWindowsUI BuyNoAds");
    _gc->TryBuyNoAds();
}

// ---- The offer

void NoAdsBuyWindows::onStart() {
    _gc = GameController::gameController;
}

void NoAdsBuyWindows::TryBuyNoAds() {
    // Set before the purchase, because grantNoAds reads it to choose which window to tell.
    _gc->IsAdsBuyForNoAdsWindowsOnly = true;
    EntitiesLocator::Instance().purchaser->BuyOne(PurchaseHelper::PurchaseTypeEnum::no_ads);
}

void NoAdsBuyWindows::ActiveNoAdsAndClose() {
    _gc->IsAdsBuyForNoAdsWindowsOnly = false;
    CloseWindows();
}

void NoAdsBuyWindows::CloseWindows() {
    _gc->pause = false;
    object().setActive(false);
    destroy(object());
}

} // namespace dustmark
