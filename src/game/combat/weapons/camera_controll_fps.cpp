/*
 * Turns the first-person view with a finger and decides when the hands may fire. Each frame goes
 * to `holdDrag` or `endDrag`; the first arms the hands and starts them through `chechShot`, the
 * second disarms and stops them. `shot` fires the bullet itself and starts a reload when the
 * ammunition is out, and `reloadEnd` makes firing possible again. `IsReloadAmo` and `LevelEnd`
 * block both the start of firing and the shot.
 */
#include "game/combat/weapons/camera_controll_fps.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "game/combat/hero_controller.h"
#include "game/combat/sound_controll.h"
#include "game/combat/weapons/hand_controller_bonus.h"
#include "game/combat/weapons/hit_scan.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/layers.h"
#include "game/core/static_setting.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

constexpr float turnRate = 15;

} // namespace

void CameraControllFps::onCreate() {
    EntitiesLocator::Instance().cameraControllFps = this;
}

void CameraControllFps::onStart() {
    _hc = EntitiesLocator::Instance().heroController;
    _mainUI = EntitiesLocator::Instance().mainUI;
    _gc = GameController::gameController;
    _handContr = object().get<HandControllerBonus>();
    _operator = getObject("FPS_char");
    restAt(*_operator);
    // These two are switched on and off during play, so they must be found even while inactive.
    _helper = getObject("HELPER", Inactive::Include);
    _smallCross = getObject("CROSS_PISTOL", Inactive::Include);
}

void CameraControllFps::onUpdate() {
    if (_gc->pause) {
        endDrag(); // or the hands would fire on behind the window
        return;
    }
    const dustmark::Touch* finger = aimingFinger();
    const bool pressed = finger;
    // Only the first press is held back, so a level that has begun goes on without a connection.
    if (pressed && !_isFirstPricel && StaticSetting::internetDown()) {
        _mainUI->showInternetOff();
        return;
    }

    if (!pressed || isOverInterface() || _mainUI->ShopIsActive() || LevelEnd)
        endDrag();
    else
        holdDrag(*finger);
    // Runs with or without a finger, so the view still reaches its target after a drag ends.
    turnTowardsTarget(*_operator, turnRate);
}

bool CameraControllFps::isOverInterface() const {
    const Object* selected = ui::selectedObject();
    return (selected && selected->layer == layers::UI) || _isGuiButton || _mainUI->getSettingEnable();
}

void CameraControllFps::beginLevel() {
    _mainUI->HideAndShowAllElementOnStartLevel();
    _mainUI->shotWindows->setActive(true);
    _mainUI->_pistolBullCount->setActive(true);
    _gc->SendEventLevelStart();
}

void CameraControllFps::holdDrag(const dustmark::Touch& finger) {
    // The first drag of all begins the level, and the flag keeps later ones from doing so again.
    if (!std::exchange(_isFirstPricel, true))
        beginLevel();
    if (!touch) {
        _readyToAttack = true;
        _helper->setActive(false);
    }
    followDrag(*_operator, finger);
    chechShot(false);
}

void CameraControllFps::endDrag() {
    // A drag that lost its finger in the last frame has left the hands firing.
    if (!std::exchange(touch, false) && !_readyToAttack)
        return;
    _helper->setActive(!IsReloadAmo && !_hc->HeroDead && !LevelEnd);
    disarm();
    _handContr->StopShoting();
}

void CameraControllFps::disarm() {
    _readyToAttack = false;
    _pistolStartShoting = false;
}

bool CameraControllFps::chechShot(bool hardCheck) {
    // `holdDrag` asks on every frame, and `_pistolStartShoting` makes that one start per drag.
    // `hardCheck` passes over this flag alone; the other conditions still hold.
    if ((_pistolStartShoting && !hardCheck) || !_readyToAttack || IsReloadAmo || LevelEnd || _mainUI->ShopIsActive())
        return false;
    _pistolStartShoting = true;
    _handContr->startAnimShotMain();
    return true;
}

void CameraControllFps::shot() {
    if (IsReloadAmo || LevelEnd)
        return;

    _gc->AttamptEnemy();
    // Counted before the test for empty below, so the shot that uses the last bullet starts the
    // reload itself.
    _hc->minusAmo();
    const Ray sight{object().position(), object().forward()};
    HitScan{.ray = sight, .effectParent = _operator->parent(), .firstPerson = true}.fire();
    if (_hc->IsEmptyAmo()) {
        IsReloadAmo = true;
        _handContr->StopShoting();
        _handContr->reload();
        // It was false on entry, so this test matters when the shot itself has ended the level.
        if (!LevelEnd)
            _mainUI->enableReloadBar();
    }
    SoundControll::sound->playSound("sound/Hero_pistol/Revolver_shoot");
}

void CameraControllFps::reloadEnd() {
    IsReloadAmo = false;
    // Makes a finger that is still down count as a new drag, so the next `holdDrag` arms the hands
    // and firing resumes without lifting it.
    touch = false;
    disarm();
    _helper->setActive(!input().pointerDown() && !LevelEnd);
    _hc->reloadAmo();
    _mainUI->DisableBar();
}

void CameraControllFps::setLevelEnd(bool ended) {
    LevelEnd = ended;
    _helper->setActive(!ended);
    _smallCross->setActive(!ended);
}

void CameraControllFps::levelWin(int moneyLevel, int moneyHeadShot) {
    setLevelEnd(true);
    _mainUI->winUI(moneyLevel, moneyHeadShot);
    _handContr->StopShoting();
}

void CameraControllFps::levelLose() {
    setLevelEnd(true);
    _mainUI->LoseUI();
    _handContr->StopShoting();
}

void CameraControllFps::levelResuraction() {
    setLevelEnd(false);
    // A reload cut short by the defeat would otherwise go on blocking every shot.
    IsReloadAmo = false;
    disarm();
}

} // namespace dustmark
