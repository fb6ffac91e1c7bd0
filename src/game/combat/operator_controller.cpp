/*
 * Moves the camera between cover and aim, and keeps the rig's flags and the HUD in step with it.
 * pricelFovIn shows the aiming controls, narrows the view and ends in endZoomIn, which allows
 * shooting; pricelFovOut widens it and ends in EndFov, which takes that back and shows the cover
 * controls. Bonus weapon levels skip both zooms and use mainAim in place of the scope. The
 * references are gathered in onStart, so no zoom may be asked for before it.
 */
#include "game/combat/operator_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/combat/hero_controller.h"
#include "game/combat/indicators/aim_ui.h"
#include "game/combat/sound_controll.h"
#include "game/combat/weapon.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/ui/main_ui.h"

namespace dustmark {

void OperatorController::onCreate() {
    EntitiesLocator::Instance().operatorController = this;
}

void OperatorController::onStart() {
    _camMain = Camera::main();
    _camContr = EntitiesLocator::Instance().cameraControll;
    _mainUI = EntitiesLocator::Instance().mainUI;
    _gc = GameController::gameController;
    _helper = getObject("HELPER", Inactive::Include);
    _optionButton = getObject("OPTIONS_Button", Inactive::Include);
    _smallCross = findObject("CROSS", Inactive::Include);
    // The narrower angle is written back to the rig as well: 50 becomes 40 in both places.
    _fovIn = _camContr->FovIn *= 0.8f;
    // Taken before any zoom, as this is the angle that EndFov restores.
    _fovOut = _camMain->fieldOfView;
}

bool OperatorController::hasBonusWeapon() const {
    return isWeaponLevel(_gc->gameType);
}

bool OperatorController::heroMustHide() const {
    return _gc->HeroController()->HeroDead || _gc->LoseEscape;
}

float OperatorController::zoomSeconds() const {
    // The value counts hundredths of a second, so 30 gives 0.3 s and a larger one makes a slower
    // zoom.
    return _gc->HeroController()->GetFovChangeSpeed() * 0.01f;
}

void OperatorController::pricelFovIn() {
    if (heroMustHide()) {
        _gc->HeroController()->goToCover();
        return;
    }
    swichCanvasUIItem(true);
    if (hasBonusWeapon()) {
        endZoomIn();
        return;
    }
    SoundControll::sound->playSound("sound/Hero_riffle_2/Riffle_Draw_1", 0.6f);
    tween::fieldOfView(*_camMain, _fovIn, zoomSeconds()).onComplete([this] { endZoomIn(); });
}

void OperatorController::endZoomIn() {
    _camContr->OperState = CameraControll::StateOperType::aiming;
    _camContr->ReadyToAttack = true;
    _camContr->enableExitButton(true);
    _camContr->goToPlayStarted = false;
    // The hero can die or the escape can be lost during the zoom, so the test from its beginning
    // is repeated.
    if (heroMustHide())
        _gc->HeroController()->goToCover();
}

void OperatorController::pricelFovOut() {
    // A zoom in that is still running would pull the same angle the other way.
    tween::kill(*_camMain);
    if (hasBonusWeapon())
        callAfter(0.15f, &OperatorController::EndFov);
    else
        tween::fieldOfView(*_camMain, _fovOut, zoomSeconds()).onComplete([this] { EndFov(); });
}

void OperatorController::EndFov() {
    // The bonus weapon path has no tween, so the angle is set here for both.
    _camMain->fieldOfView = _fovOut;
    _camContr->OperState = CameraControll::StateOperType::idle;
    _camContr->ReadyToAttack = false;
    _camContr->Busy = false;
    _camContr->StartToShot = false;
    _camContr->FovOut = true;
    swichCanvasUIItem(false);
}

void OperatorController::swichCanvasUIItem(bool inShot) {
    if (inShot)
        showAimingControls();
    else
        showCoverControls();
}

void OperatorController::showAimingControls() {
    if (hasBonusWeapon()) {
        _mainUI->mainAim->ShowAim();
        return;
    }
    _mainUI->scope->setActive(true);
    _mainUI->scope->get<Animator>().setBool("ToShot", true);
}

void OperatorController::showCoverControls() {
    if (hasBonusWeapon())
        _mainUI->mainAim->HideAim();
    else
        _mainUI->scope->setActive(false);

    // After the level's end the options, helper and cross are all hidden. Otherwise the helper is
    // shown, except during a reload or in a SlowBullet level, where it is left as it was. The
    // cross is never shown again here.
    _optionButton->setActive(!_camContr->LevelEnd);
    if (_camContr->LevelEnd) {
        _helper->setActive(false);
        if (_smallCross)
            _smallCross->setActive(false);
    } else if (!_camContr->IsReloadAmo && _gc->gameType != GameTypes::SlowBullet) {
        _helper->setActive(true);
    }
}

} // namespace dustmark
