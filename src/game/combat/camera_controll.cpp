/*
 * Drives the aim rig from cover to shot and back. gunGoToShot leaves cover, onUpdate turns the
 * Operator while a finger is held, releaseFinger decides by game mode what lifting it does, and
 * gunGoToPlace returns to cover. These steps are gated by shared flags, chiefly OperState,
 * ReadyToAttack, goToPlayStarted, FovOut and LevelEnd, so a change to one of them has to be
 * checked against every early return. Initialize must run before the first update, once the hero,
 * the main UI and the game controller exist, because the other methods work through the references
 * that it stores.
 */
#include "game/combat/camera_controll.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "game/combat/cam_shake.h"
#include "game/combat/hero_controller.h"
#include "game/combat/slowmo/slowmo_bullet_controller.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"
#include "game/combat/sound_controll.h"
#include "game/combat/weapon.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

/// A finger that rests within this share of the screen from a side keeps the view turning.
constexpr float edgeWidth = 0.15f;
constexpr float edgeDegreesPerSecond = 10;
constexpr float coverDelay = 0.25f;

} // namespace

void CameraControll::onCreate() {
    EntitiesLocator::Instance().cameraControll = this;
    _camMain = object().getInChildren<Camera>();
}

Camera& CameraControll::GetMainCamera() const {
    return *_camMain;
}

void CameraControll::Initialize() {
    _hc = EntitiesLocator::Instance().heroController;
    _mainUI = EntitiesLocator::Instance().mainUI;
    _gc = GameController::gameController;

    _operator = getObject("Operator");
    _startOperatorPos = _operator->position();
    // Sets both the base of the pitch limits and the first target, so the rig doesn't turn until a
    // drag asks it to.
    restAt(*_operator);
    _helper = getObject("HELPER", Inactive::Include);
    _optionButton = getObject("OPTIONS_Button", Inactive::Include);
    _smallCross = getObject("CROSS", Inactive::Include);
    _exitBtn = _mainUI->scope->descendant("EXIT_btn");

    // Only one of the two bullet controllers is created, so code that uses either has to stay
    // within its own game mode.
    if (_gc->gameType == GameTypes::SlowBullet) {
        slowBulletMod = instantiate(slowBulletModPref).get<SlowmoBulletFlyController>();
        _smallCross->setActive(false);
    } else {
        slowmoBullet = instantiate(slowmoBulletPref).get<SlowmoBulletController>();
    }
    _headShotCinemaFirebase = -1;
    _gc->CheckSlowCinemaStart(_headShotCinemaFirebase);
    _esc = findObject("Escape_Zone");
}

void CameraControll::onUpdate() {
    // Stops the inertia as well as the drag. A finger lifted meanwhile is dealt with only in a
    // later frame that gets past this line.
    if (_gc->pause || !mayMove())
        return;

    if (const dustmark::Touch* finger = aimingFinger()) {
        // Drops the delayed return to cover, so a finger put down again in time keeps the hero
        // aiming.
        cancelCalls();
        followDrag(*_operator, *finger);
        if (StartToShot)
            turnAtEdges();
    } else if (touch) {
        releaseFinger(fingerCancelled());
    }

    // The weight is a turning rate: a larger value makes the view follow the finger faster.
    const float weight = RiflesTemplates::Instance->heroRifles.at(_gc->CurrSkinRiffle).weight;
    turnTowardsTarget(*_operator, weight * _aimInertiaSpeed);
}

bool CameraControll::mayMove() const {
    return !(_mainUI->ShopIsActive() || _gc->LoseEscape || LevelEnd || _mainUI->winWindows->active() ||
             _slowBulletShooting || _gc->CanShowTutorForNewShop() || _gc->PopupWindowsBonusLevelIsOpen);
}

// Shifts the angle at which the drag began rather than lerpOperator, because followDrag works
// lerpOperator out afresh from it in the next frame. Holding the finger at x = 0.1 for half a
// second turns the view 5 degrees to the left.
void CameraControll::turnAtEdges() {
    if (touchEndPosition.x < edgeWidth) {
        cameraStartRot.y -= edgeDegreesPerSecond * time().delta;
        _mainUI->leftArrow->setActive(true);
    } else if (touchEndPosition.x > 1 - edgeWidth) {
        cameraStartRot.y += edgeDegreesPerSecond * time().delta;
        _mainUI->RightArrow->setActive(true);
    } else {
        hideEdgeArrows();
    }
}

void CameraControll::hideEdgeArrows() {
    _mainUI->leftArrow->setActive(false);
    _mainUI->RightArrow->setActive(false);
}

// A finger that the system took fires nothing: the hero goes back to cover as from an aim that ends without a shot.
// During a shot's recoil, what follows the shot sees that no finger aims and sends him back itself.
void CameraControll::releaseFinger(bool cancelled) {
    // Cleared before the shot, because afterShot reads it to choose between rearming and going
    // back to cover.
    touch = false;
    if (_gc->gameType == GameTypes::Sniper) {
        if (cancelled) {
            if (!Busy)
                gunGoToPlace();
        } else {
            // Does nothing unless the rig is ready. A lift while the hero is still running to his
            // aim therefore fires no shot, and the check below turns him round.
            shot();
            if (OperState == StateOperType::runningToAim)
                gunGoToPlace();
        }
    } else {
        if (_gc->gameType == GameTypes::Cannon && !cancelled)
            _hc->Weapone()->Fire();
        // Leaves a quarter of a second in which a new finger can carry on aiming.
        callAfter(coverDelay, &CameraControll::GoToCoverDelay);
    }
    hideEdgeArrows();
}

void CameraControll::GoToCoverDelay() {
    if (!touch)
        gunGoToPlace();
}

bool CameraControll::gunGoToShot() {
    // Refuses while already aimed, reloading, after the end of the level, or until the zoom is
    // out; callers learn of it by the false result.
    if (ReadyToAttack || IsReloadAmo || LevelEnd || !FovOut)
        return false;

    OperState = StateOperType::runningToAim;
    enableExitButton(false);
    if (_gc->gameType == GameTypes::SlowBullet)
        ShotSlowBUller();
    else
        _hc->startToSniper();
    StartToShot = true;

    // exchange returns the old value, so this block runs only the first time that the hero leaves
    // cover.
    if (!std::exchange(_isFirstPricel, true)) {
        _mainUI->HideAndShowAllElementOnStartLevel();
        _mainUI->shotWindows->setActive(true);
        _gc->SendEventLevelStart();
    }
    _helper->setActive(false);
    _optionButton->setActive(false);
    _smallCross->setActive(false);
    return true;
}

void CameraControll::gunGoToPlace() {
    // Ignores repeated calls, since goToPlayStarted stays true on the way to cover and in it. It
    // is also still true while he runs to his aim, hence the exception, without which a lift
    // during that run couldn't call him back.
    if (goToPlayStarted && OperState != StateOperType::runningToAim)
        return;

    OperState = StateOperType::runningToCover;
    goToPlayStarted = true;
    if (_gc->LevelWIN)
        fovSequence.kill();
    _hc->goToCover();

    if (_gc->gameType == GameTypes::Sniper) {
        _mainUI->scope->get<Animator>().setBool("ToShot", false);
        // Keeps gunGoToShot refusing until the flag is set again.
        FovOut = false;
    }
    if (_gc->gameType != GameTypes::SlowBullet)
        _smallCross->setActive(true);
    // gunGoToShot takes a set ReadyToAttack as already aiming, so leaving it set would hold the
    // hero in cover.
    ReadyToAttack = false;
    Busy = false;
}

void CameraControll::enableExitButton(bool enabled) {
    _exitBtn->get<ui::PointerTrigger>().setEnabled(enabled);
}

void CameraControll::reloadEnd() {
    IsReloadAmo = false;
    // The last bullet may have ended the level.
    _helper->setActive(!LevelEnd);
    _hc->reloadAmo();
    _mainUI->DisableBar();
}

void CameraControll::freezeAtLevelEnd() {
    LevelEnd = true;
    // Hidden here because LevelEnd stops onUpdate before it could hide them.
    hideEdgeArrows();
    _helper->setActive(false);
    _smallCross->setActive(false);
}

void CameraControll::levelWin(int moneyLevel, int moneyHeadShot) {
    freezeAtLevelEnd();
    _mainUI->winUI(moneyLevel, moneyHeadShot);
}

void CameraControll::levelLose() {
    freezeAtLevelEnd();
    _mainUI->LoseUI();
}

void CameraControll::levelResuraction() {
    LevelEnd = false;
    _helper->setActive(true);
    _optionButton->setActive(true);
    if (_gc->gameType != GameTypes::SlowBullet)
        _smallCross->setActive(true);
    CamShake::Instance->ResetShakeObjectPosition();
    // These three flags, with LevelEnd above, are the ones that gunGoToShot checks, so the fire
    // button works again at once.
    FovOut = true;
    ReadyToAttack = false;
    IsReloadAmo = false;
    // The flag has to be cleared because mayMove refuses while it is set; the Operator goes back
    // to its start only after a loss by escape.
    if (std::exchange(_gc->LoseEscape, false))
        _operator->setPosition(_startOperatorPos);
}

void CameraControll::HitHeroShakeDir(Vec3 startOfTheShot) {
    // Keeps only the part of the direction that lies across the view, at length 1, so the distance
    // of the shooter doesn't matter.
    const Vec3 side = normalized(projectOnPlane(startOfTheShot - object().position(), _camMain->object().forward()));
    const Vec3 nudge = Vec3{side.y, -side.x, 0} * 40.f;
    // Changes the drag's starting angles, so the knock shows through followDrag and a new drag
    // discards it. For a side of (1, 0, 0) and a frame of 0.02 seconds, each call takes 0.8
    // degrees off the yaw.
    tween::value(*this, 0.f, 1.f, 0.005f, [this, nudge](float) { cameraStartRot += nudge * time().delta; });
}

void CameraControll::AddToLerpOperator(Vec3 vector) {
    // Read at the call, not after the delay, so the offset counts from the pose at this moment.
    // The target is set directly, without the drag's limits.
    const Vec3 from = _operator->localAngles();
    tween::value(*this, Vec3{}, vector, 0.3f, [this, from](Vec3 offset) {
        lerpOperator = euler(from.x + offset.x, from.y + offset.y, 0);
    }).delay(0.12f);
}

void CameraControll::CameraMoveToShootPos() {
    moveTo(*endPoint);
}

void CameraControll::CameraMoveToCover() {
    moveTo(*startPoint);
}

void CameraControll::moveTo(const Object& point) {
    // Ends a move still under way, so that two tweens never pull the rig to different points.
    cameraMoveSequence.kill();
    cameraMoveSequence = tween::localMove(object(), point.localPosition(), camMoveTime).ease(Ease::Linear);
}

void CameraControll::PlayAimExitSound() {
    SoundControll::sound->playSound("sound/Hero_riffle_2/Riffle_Draw_2", 0.6f);
}

} // namespace dustmark
