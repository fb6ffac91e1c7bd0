/*
 * Runs a cart's cycle: offer, pack, countdown and offer again. The hero's entry brings up the
 * advertisement button, a granted offer swaps the sign for the pack, and the pack gives its units
 * away one at a time. The last unit tells the cart, which then counts down before it can offer
 * again.
 */
#include "game/arcade/buildings/free_resurs.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/flying_parts.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/arcade/ui/window_parts.h"

#include <fmt/core.h>

namespace dustmark {

void FreeResurs::onStart() {
    ShowOrHideRewardCoint(true);
    textIn(canvas(), "Text_count") = gain(GetCount());
    ArcadeSetting::Instanse->showIcon(canvas().descendant("ikon"), GetResurs());
}

void FreeResurs::ShowOrHideRewardCoint(bool val) {
    fadeSign(canvas(), val);
}

void FreeResurs::onTriggerEnter(Collider& other) {
    // While the pack is out or the countdown runs there is nothing to offer, so entering does
    // nothing.
    if (!isHero(other) || _isActive)
        return;
    ShowOrHideRewardCoint(false);
    ArcadeMainUi::Instanse->ShowAdsBtnUniversal(*this);
    _showing = true;
}

void FreeResurs::onTriggerExit(Collider& other) {
    if (!isHero(other))
        return;
    ShowOrHideRewardCoint(true);
    ArcadeMainUi::Instanse->HideAdsBtnUniversal();
    _showing = false;
}

void FreeResurs::onUpdate() {
    if (_showing)
        ArcadeMainUi::Instanse->SetPositionUpdateUi(object());
}

void FreeResurs::grantOffer() {
    Object& pack = object().child("Res_pack");
    pack.setActive(true);
    canvas().setActive(false);
    pack.get<AdsResursViever>().SetData(GetResurs(), GetCount());
    _isActive = true;
}

// The cart runs this itself, as the pack is switched off here.
Routine FreeResurs::respawn() {
    Object& countdown = canvas().child("respawn");
    object().child("Res_pack").setActive(false);
    canvas().setActive(true);
    countdown.setActive(true);
    for (_timeToRespawnInner = FreeAdsData->RespawnTime; _timeToRespawnInner > 0; _timeToRespawnInner -= time().delta) {
        countdown.getInChildren<ui::Text>().text = fmt::format("{:.2f}", _timeToRespawnInner);
        co_await nextFrame();
    }
    // Only from here on does an entering hero get the button again.
    _isActive = false;
    countdown.setActive(false);
    ShowOrHideRewardCoint(true);
}

void AdsResursViever::SetData(ResursTypeEnum type, int val) {
    _resType = type;
    _count = val;
    textIn(canvas(), "Text_count") = toText(_count);
    ArcadeSetting::Instanse->showIcon(canvas().descendant("ikon"), type);
}

void AdsResursViever::onHeroStay(HeroControllerArcade& hero) {
    if (hero.CanSpendResurs() && !hero.BackPackIsFull(ResursTypeEnum::none) && _count > 0)
        GetOutResursToHero();
    else
        stopAnimSoon();
}

void AdsResursViever::GetOutResursToHero() {
    --_count;
    town().SetResurse(_resType, 1, true);
    textIn(canvas(), "Text_count") = toText(_count);
    setAnimating(canvas(), true);
    // onHeroStay calls this only with units left, so zero is reached once per pack.
    if (_count == 0)
        owner<FreeResurs>().IsResursEmpty();
    if (ArcadeSetting::Instanse->CanRespawnNewPart())
        sendPartToHero(*this, _resType, object().position() + axis::up);
}

void AdsResursViever::stopAnimSoon() {
    // onHeroStay comes here again and again while it has nothing to give, so a handle that is
    // already set starts no second stop.
    if (!_stopping)
        _stopping = startRoutine(StopAnim());
}

Routine AdsResursViever::StopAnim() {
    co_await seconds(1);
    setAnimating(canvas(), false);
}

} // namespace dustmark
