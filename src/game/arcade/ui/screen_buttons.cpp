/*
 * Drives the small controls of the main screen: a rewarded advertisement button that asks once a
 * second whether one is ready, a switch that mirrors a saved setting, and an object that shrinks
 * back to scale 1.
 */
#include "game/arcade/ui/screen_buttons.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {

void AdsBtnCheckNew::onCreate() {
    Object& flash = object().child("Mask_flash");
    setAnimating(flash, true);
    flash.setActive(false);
    // Stays unclickable until the first poll finds an advertisement ready.
    setClickable(false);
    if (object().findChild("Txt"))
        textIn(object(), "Txt") = gain(_rewardAdsBtn.Count);
}

void AdsBtnCheckNew::setClickable(bool clickable) {
    object().get<ui::Button>().interactable = clickable;
}

Routine AdsBtnCheckNew::poll() {
    while (true) {
        const bool ready = MaxAdsArcade::Instance->CanShowReward();
        setClickable(ready);
        object().child("Mask_flash").setActive(ready);
        _adsYes->setActive(ready);
        _adsNo->setActive(!ready);
        co_await seconds(1);
    }
}

void AdsBtnCheckNew::TryShowAdsMoney() {
    // The poll may make the button clickable again during a request, so `running` is what bars a
    // second one.
    if (_advertisement.running() || town().StopAllClickToUi())
        return;
    setClickable(false);
    _advertisement.start(*this, _enentName, [this] {
        town().SetResurse(_rewardAdsBtn.ResursType, _rewardAdsBtn.Count, true);
        _compliteAds();
    });
}

void ArcadeSettingBtnUI::showSetting() {
    if (name() != "VIBRO_Btn" && name() != "SOUND_Btn")
        return;
    const bool on = name() == "VIBRO_Btn" ? town().VibroEnable() : town().MusicEnable();
    enable->setActive(on);
    disable->setActive(!on);
}

void SettleBack::onUpdate() {
    // Shrinks by 1.5 a second without passing 1, so a scale of 1.25 takes about 0.17 seconds.
    if (object().localScale().x > 1)
        object().setLocalScale(moveTowards(object().localScale().x, 1, 1.5f * time().delta));
}

} // namespace dustmark
