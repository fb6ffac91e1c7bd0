/*
 * Links the hero's position and the town's stock to what the player is shown. Trigger callbacks
 * show and hide the main screen's buttons and panels or fade signs, while repeating checks switch
 * attention marks. The `_showing` flags carry state from one callback to the next.
 */
#include "game/arcade/ui/prompts.h"

#include "engine/render/camera.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/buildings/building.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {

void ColliderToContract::onHeroEnter() {
    ArcadeMainUi::Instanse->ShowBtnContract();
}

void ColliderToContract::onHeroExit() {
    ArcadeMainUi::Instanse->HideBtnContract();
}

void ColliderToUpgrade::onHeroStay(HeroControllerArcade& hero) {
    // Tested while he stays, because he may arrive before he can spend. The flag is only set once
    // he can, since && stops at a false first operand.
    if (hero.CanSpendResurs() && !std::exchange(_showing, true))
        ArcadeMainUi::Instanse->ShowBtnUpgradeHero();
}

void ColliderToUpgrade::onHeroExit() {
    ArcadeMainUi::Instanse->HideUpgradeHeroUi();
    _showing = false;
}

void ColliderForUi::onHeroEnter() {
    ArcadeMainUi& screen = *ArcadeMainUi::Instanse;
    screen.SetPositionUpdateUi(*object().parent());
    if (auto* offer = object().findInParents<IFreeResursBtn>(); offer && offer->CanShowAds())
        screen.ShowAdsBtnUniversal(*offer);
    else
        screen.HideAdsBtnUniversal();
    screen.ShowUpdateUi(owner<IUpgradeBuild>());
    _showing = true;
}

void ColliderForUi::onUpdate() {
    if (_showing)
        ArcadeMainUi::Instanse->SetPositionUpdateUi(*object().parent());
}

void ColliderForUi::onHeroExit() {
    ArcadeMainUi::Instanse->HideUpdateUi();
    _showing = false;
}

void ColliderShowCanvas::onTriggerStay(Collider& other) {
    // Stay calls repeat, and an active sign ignores them. Coming back during the 0.6 seconds of
    // fading out therefore does nothing until `hide` has run; the next call then fades the sign in
    // again.
    if (!answersTo(other) || ObjectToShow->active())
        return;
    cancelCalls();
    ObjectToShow->setActive(true);
    fadeSign(*ObjectToShow, true);
}

void ColliderShowCanvas::onTriggerExit(Collider& other) {
    if (!answersTo(other))
        return;
    fadeSign(*ObjectToShow, false);
    // The delay leaves the sign active while its fade plays.
    callAfter(0.6f, &ColliderShowCanvas::hide);
}

void ColliderShowCanvas::hide() {
    ObjectToShow->setActive(false);
    setAnimating(*ObjectToShow, false);
}

void AttemptBuildUi::check() {
    const int money = town().GetResurse(ResursTypeEnum::mainMoney);
    const auto affordable = [&](const HeroUpgradeData& upgrade) {
        // A cost equal to the money held counts as affordable.
        return ArcadeSetting::Instanse->GetCostUpgrade(upgrade) <= money;
    };
    object().child("Attention").setActive(std::ranges::any_of(town().HeroUpgrade(), affordable));
}

void CheckAttempt::check() {
    if (AttempType != AttempTypeEnum::resurs)
        return;
    const bool holdsAnything = !town().ResursIsEmpty();
    object().child("Attention_shop").setActive(holdsAnything);
    // Without NeedDisableBtn an empty stock leaves the button as it was, so this check can enable
    // it but not disable it.
    if (holdsAnything || NeedDisableBtn)
        object().get<ui::Button>().interactable = holdsAnything;
}

void LookAdCamera::onUpdate() {
    const Camera* camera = Camera::main();
    if (camera && object().rotation() != camera->object().rotation())
        object().setRotation(camera->object().rotation());
}

} // namespace dustmark
