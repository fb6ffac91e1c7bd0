/*
 * Flies the curve bullet from its launch to its end. `PlayScene` resets the state and starts
 * `launch`, which plays the rifle scene until `AnimationEnd` hands the view to the chase camera.
 * From then on `onUpdate` lets a finger steer the bullet, and `StopBullet` ends the flight and
 * starts `endShot`, which waits, restores clock and cameras and reports the result. `_isStarted`
 * and `_isEndAnim` tell the stages apart: the first alone means the launch, both the steered
 * flight, neither a stopped bullet.
 */
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/combat/camera_controll.h"
#include "game/combat/hero_controller.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

/// How far the launch scene gets in a second of game time.
constexpr float launchPace = 8.333f;
constexpr float steepestPitch = 70;
constexpr float cameraClearance = 0.3f;
constexpr float retreatSeconds = 0.3f;

} // namespace

void SlowmoBulletFlyController::onCreate() {
    _gc = GameController::gameController;
    _mainUI = EntitiesLocator::Instance().mainUI;
    if (const Object* holder = _mainUI->object().parent())
        object().setPose(holder->position(), holder->rotation());

    _bulletStartPos = bullet->localPosition();
    _bulletStartRot = bullet->localRotation();
    _bulletObj = bullet->child("Main_bullet2_Low");
    _canvasHelper = _mainUI->object().child("HELPER_curve");
    _mainUI->SetCameraForArrows(*_cameraBullet, *this);
    // The base method switches this object off, and `PlayScene` switches it on again.
    BulletCinema::onCreate();
    setMusicPitch(1);
}

void SlowmoBulletFlyController::setMusicPitch(float pitch) const {
    if (const Ref<AudioSource> music = _gc->backGraundMusic())
        music->pitch = pitch;
}

// ---- The launch

void SlowmoBulletFlyController::PlayScene(std::function<void()> onComplete) {
    // It is active from the launch until the wait after the stop is over.
    if (object().active())
        return;
    KillCount = 0;
    _gc->SlowBulletBonusLevelStart = true;
    // Must come before the object is made active, as the bullet's hit test reads `Instanse` when
    // it first wakes.
    if (!bulletCameraStartPos)
        prepareFirstShot();

    bullet->setLocalPosition(_bulletStartPos);
    bullet->setLocalRotation(_bulletStartRot);
    _bulletObj->setActive(true);
    _isStarted = true;
    _isEndAnim = false;
    _steering.letGo();
    _onComplete = std::move(onComplete);
    object().setActive(true);

    // Counted down first, so the canvas gets the number that is left after this shot.
    _mainUI->SetSlowBulletUi(--_bulletCount);
    startRoutine(launch());
}

void SlowmoBulletFlyController::prepareFirstShot() {
    Instanse = this;
    _rb = bullet->get<Body>();
    const Object& eye = _cameraBullet->object();
    // Hangs beside the camera and so moves with the camera's parent, while walls shift the camera
    // itself; it keeps the place to go back to.
    bulletCameraStartPos = eye.parent()->addChild("bulletCameraStartPos", eye.localPosition(), eye.localRotation());
    bulletCameraStartFov = _cameraBullet->fieldOfView;
}

Routine SlowmoBulletFlyController::launch() {
    blurLevel();
    _cameraBullet->setEnabled(false);
    _cameraBullet->object().setActive(true);
    animator->setEnabled(true);
    animator->speed = heldStill;
    // Otherwise `onUpdate` would set the camera's position during the launch scene.
    isCameraCollisionEnabled = false;
    bullet->setLocalPosition({});
    flashMuzzle(shootPoint->position(), shootPoint->position());
    slowTime(timeScale * timeScaleCurve.at(0));
    // One copy serves the later shots too; between them it is only hidden.
    if (!gunMesh)
        gunMesh = copyRifle(*_gc->HeroController());
    gunMesh->setActive(true);
    co_await endOfFrame();

    animator->speed = _animatorSpeed;
    animator->playFrom("shot", 0);
    playShotSound();
    // A flag from `AnimationEnd` or `StopBullet` ends the loop, not `progress`. The last time
    // scale set here holds through the steered flight until `endShot`.
    for (float progress = 0; _isStarted && !_isEndAnim;) {
        slowTime(timeScale * timeScaleCurve.at(progress));
        setMusicPitch(musicPitchCurve.at(progress));
        co_await nextFrame();
        // Counts slowed time: 0.12 game seconds bring it to 1, as 0.12 * 8.333 is about 1.
        progress += time().delta * launchPace;
    }

    gunMesh->setActive(false);
    animator->setEnabled(false);
    _cameraBullet->object().setPose(bulletCameraStartPos->position(), bulletCameraStartPos->rotation());
    _cameraBullet->fieldOfView = bulletCameraStartFov;
    isCameraCollisionEnabled = true;
}

void SlowmoBulletFlyController::AnimationEnd() {
    _isEndAnim = true;
    animator->setEnabled(false);
    _mainUI->object().setActive(true);
    _mainUI->ShowObject("OPTIONS_Button");
    _mainUI->SlowBulletHideOrShowUi(false);
    TryShowHelper();
    handOverToChaseCamera();
}

void SlowmoBulletFlyController::handOverToChaseCamera() {
    switchCamerasOff();
    _cameraBullet->object().setActive(true);
    _cameraBullet->object().tag = "MainCamera";
    _cameraBullet->setEnabled(true);
}

void SlowmoBulletFlyController::TryShowHelper() {
    if (std::exchange(_helperShowed, true))
        return;
    _canvasHelper->setActive(true);
    startRoutine(hideHelperLater());
}

Routine SlowmoBulletFlyController::hideHelperLater() {
    // Real seconds, as the clock is still slowed during the flight.
    co_await realSeconds(_timeHideCanvasHelper);
    _canvasHelper->setActive(false);
}

// ---- The flight

void SlowmoBulletFlyController::onUpdate() {
    if (!_isStarted || _gc->pause)
        return;
    // The bullet is moved by hand in the next line; speed that the body picked up from physics
    // would be added to it.
    _rb->setVelocity({});
    bullet->translate(bullet->forward() * _bulletSpeed * time().delta);
    if (_isEndAnim)
        steer();
    // Starts from the resting place in each frame, so the camera comes back out as soon as no wall
    // stands behind the bullet.
    if (isCameraCollisionEnabled)
        _cameraBullet->object().setPosition(outOfWalls(bulletCameraStartPos->position()));
}

void SlowmoBulletFlyController::steer() {
    // Only the finger that began the drag steers, until it is lifted; no other takes over from it.
    const Touch* finger = _steering.follow();
    if (!finger) {
        _touch = false;
        return;
    }
    // With a new drag or finger the last position is set to the current one, so the first drag is
    // zero and the bullet does not jerk.
    if (!std::exchange(_touch, true) || finger->finger != fingerId) {
        fingerId = finger->finger;
        _touchLastEndPos = finger->viewport;
    }

    const Vec2 drag = finger->viewport - std::exchange(_touchLastEndPos, finger->viewport);
    const Vec3 turned = eulerAngles(bullet->rotation() * euler(-drag.y * _rotationSensY, drag.x * _rotationSensX, 0));
    // An angle of 350 has to be read as -10 first; clamped as it stands it would become 70. The
    // roll that the turns build up is dropped.
    bullet->setAngles({std::clamp(signedDegrees(turned.x), -steepestPitch, steepestPitch), turned.y, 0});
}

Vec3 SlowmoBulletFlyController::outOfWalls(Vec3 place) const {
    const Vec3 gaze = _cameraBullet->object().forward();
    // Expects `place` to lie behind the bullet, against the gaze. With `place` 2 units back and a
    // wall at 1.2, the camera stands 0.9 back.
    const auto wall = physics::raycast({bullet->position(), -gaze}, distance(bullet->position(), place),
                                       cameraPhysicsLayerMask, Triggers::Ignore);
    return wall ? wall->point + gaze * cameraClearance : place;
}

// ---- The end of a shot

void SlowmoBulletFlyController::StopBullet(bool win) {
    // Several hits can call this for one bullet; the first ends the shot, and its `win` is the one
    // that counts.
    if (!std::exchange(_isStarted, false))
        return;
    // The chase camera is in use only after the launch scene. With `_isStarted` cleared,
    // `onUpdate` no longer sets its position, so the tween has it to itself.
    if (std::exchange(_isEndAnim, false) && cameraRetreat > 0)
        drawCameraBack();
    _touch = false;
    _steering.letGo();
    animator->setEnabled(false);
    _bulletObj->setActive(false);
    startRoutine(endShot(win));
}

void SlowmoBulletFlyController::drawCameraBack() {
    Object& eye = _cameraBullet->object();
    tween::move(eye, outOfWalls(bullet->position() - eye.forward() * cameraRetreat), retreatSeconds).unscaled();
}

Routine SlowmoBulletFlyController::endShot(bool win) {
    // Either the clock is back before the wait, or the slow motion lasts through it and ends with
    // the second call.
    if (!_slowTimeStopAfterWaitTime)
        restoreTime();
    if (!win || _timeWaitBackLastEnemy > 0)
        co_await realSeconds(win ? _timeWaitBackLastEnemy : _timeWaitBackWall);
    restoreTime();

    switchCamerasOff();
    _cameraBullet->object().setActive(false);
    _cameraBullet->object().tag = "Untagged";
    _canvasHelper->setActive(false);
    // A trap of the shot before can win the level while the launch scene still hides the canvas.
    _mainUI->object().setActive(true);
    _mainUI->SlowBulletHideOrShowUi(true);

    _onComplete();
    _gc->HeadShotSlowCachePlay();
    _gc->CameraController()->ShowSlowBulletEnd();
    MyDebug::Log("_bulletCount {}", _bulletCount);
    if (_bulletCount <= 0)
        _gc->CheckLoseSlowBullet();
    if (win)
        _gc->WinSlowBulletEnd();
    setMusicPitch(1);
    // Last, as `PlayScene` refuses a new shot while the object is active.
    object().setActive(false);
}

} // namespace dustmark
