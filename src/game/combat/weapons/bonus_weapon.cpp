/*
 * Swings a weapon between its rest and the view, and works out where its shots go. `raise` tweens
 * the turning parts to the camera and ends in the `Fire` state, in which a weapon calls
 * `followView` each frame. `lower` waits, then tweens back to the turn noted in `onStart`. Both
 * swings share one tween handle, so that a new one can stop the other. A mounted weapon adds the
 * hands and the sounds around these swings.
 */
#include "game/combat/weapons/bonus_weapon.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/combat/hero_controller.h"
#include "game/combat/indicators/aim_ui.h"
#include "game/combat/sound_controll.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

constexpr float aimOffsetSeconds = 0.3f;
/// Further from the view than this many degrees, the weapon hurries in proportion.
constexpr float easyGap = 5;

void showHero(bool shown) {
    EntitiesLocator::Instance().heroController->SetHeroMeshState(shown);
}

} // namespace

void BonusWeapon::onStart() {
    mainCamera = Camera::main();
    animator = object().getInChildren<Animator>();
    // Read before any swing, since this is the turn that `swingBack` returns to.
    const Turn rest = turn();
    startRotMain = rest.main;
    startRotTop = rest.top;
}

CameraControll& BonusWeapon::rig() {
    return *EntitiesLocator::Instance().cameraControll;
}

AimUI& BonusWeapon::reticle() {
    return *EntitiesLocator::Instance().mainUI->mainAim;
}

bool BonusWeapon::triggerIsHeld() {
    return rig().Touch() && !GameController::gameController->pause;
}

Ref<Object> BonusWeapon::shotParent() const {
    return object().parent()->parent();
}

// Without a `top`, both halves hold the turn of `main`, and `setTurn` then uses only the first.
BonusWeapon::Turn BonusWeapon::turn() const {
    const TurningParts& parts = turningParts();
    return {parts.main->rotation(), (parts.top ? parts.top : parts.main)->rotation()};
}

void BonusWeapon::setTurn(Turn wanted) {
    const TurningParts& parts = turningParts();
    if (!parts.top) {
        parts.main->setRotation(wanted.main);
        return;
    }
    // Both parts take their yaw from `main`, and only `top` takes a pitch: a pitch of 10 and a yaw
    // of 30 give {0, 30, 0} and {10, 30, 0}.
    const float yaw = eulerAngles(wanted.main).y;
    parts.main->setAngles({0, yaw, 0});
    parts.top->setAngles({eulerAngles(wanted.top).x, yaw, 0});
}

void BonusWeapon::setTurn(Turn from, Turn to, float share) {
    setTurn({slerp(from.main, to.main, share), slerp(from.top, to.top, share)});
}

void BonusWeapon::followView() {
    const Object& view = mainCamera->object();
    const auto follow = [&](Quat part) {
        const float gap = angleBetween(part * axis::forward, view.forward());
        // At 1/60 s and a `weight` of 14 the share is about 0.23 a frame; a gap of 15 degrees
        // makes it three times that, 0.7.
        return slerp(part, view.rotation(), time().delta * weight * std::max(gap / easyGap, 1.f));
    };
    const Turn now = turn();
    setTurn({follow(now.main), follow(now.top)});
}

Vec3 BonusWeapon::aimOffset(const Object& viewpoint) const {
    const Object& view = mainCamera->object();
    // This point lies straight ahead of the present view, at the enemies' middle distance. The
    // result is the pitch and yaw from the forward of `viewpoint` to it.
    const Vec3 enemies = view.position() + view.forward() * GameController::gameController->EnemyMidleDistance();
    const auto angleAbout = [&](Vec3 pole) {
        return signedAngle(viewpoint.forward(), projectOnPlane(enemies - viewpoint.position(), pole), pole);
    };
    return {angleAbout(viewpoint.right()), angleAbout(viewpoint.up()), 0};
}

void BonusWeapon::raise(const Object& viewpoint) {
    tween::value(*this, Vec3{}, aimOffset(viewpoint), aimOffsetSeconds, [](Vec3 offset) { rig().AddAngle = offset; });
    gunState = GunStates::ToAim;
    // A swing back that still waits for its pause would otherwise pull the raised weapon down
    // later.
    _lowering.stop();
    _handsAreIn = false;

    const auto swing = [this, from = turn()](float progress) {
        // Read afresh at each step, so the swing ends on the view even if that has moved
        // meanwhile.
        const Quat view = mainCamera->object().rotation();
        setTurn(from, {view, view}, progress);
        // `handsAreDue` stays true for the rest of the swing, so the flag lets the hands in once a
        // raise.
        if (handsAreDue(progress) && !std::exchange(_handsAreIn, true))
            bringHandsIn();
        if (progress > swingTimes().hideMesh)
            showHero(false);
    };
    // A swing back may still be running, and two tweens must not both set the turn.
    gunRotToCamSequence.kill();
    gunRotToCamSequence = tween::value(*this, 0.f, 1.f, swingTimes().gunMoveTime, swing);
    gunRotToCamSequence.ease(Ease::Linear).onComplete([this] { gunState = GunStates::Fire; });
}

void BonusWeapon::lower(Wait pause) {
    rig().AddToLerpOperator(aimOffset(*turningParts().camStartPoint));
    // A raise that ended during the pause would arm the weapon behind the hero's back.
    gunRotToCamSequence.kill();
    _lowering.stop();
    _lowering = startRoutine(swingBack(pause));
}

Routine BonusWeapon::swingBack(Wait pause) {
    co_await pause;
    // `turn()` is taken after the pause, so the swing starts from where the weapon then is.
    const auto swing = [this, from = turn()](float progress) {
        setTurn(from, {startRotMain, startRotTop}, progress);
        onLowering(progress);
        if (progress > swingTimes().showMesh)
            showHero(true);
    };
    gunRotToCamSequence = tween::value(*this, 0.f, 1.f, swingTimes().gunMoveTime, swing).ease(Ease::Linear);
    rig().CameraMoveToCover();
}

Ray BonusWeapon::aimFrom(const Object& muzzle, float reach) const {
    const Object& view = mainCamera->object();
    const std::optional<RayHit> sighted = physics::raycast({view.position(), view.forward()}, reach);
    // The muzzle is not where the camera is, so the shot is aimed at the sighted point; with
    // nothing in reach it goes straight out of the muzzle.
    const Vec3 direction = sighted ? sighted->point - muzzle.position() : muzzle.forward();
    const Vec3 stray{rng().range(-shotRndAngle, shotRndAngle), rng().range(-shotRndAngle, shotRndAngle), 0};
    // Made one unit long, so that distances along the ray are true.
    return {muzzle.position(), normalized(euler(stray) * direction)};
}

void MountedWeapon::takeHold(const Object& viewpoint) {
    SoundControll::sound->playSound("sound/Gatling/Aim_start");
    raise(viewpoint);
}

void MountedWeapon::letGo(Wait pause) {
    SoundControll::sound->playSound("sound/Gatling/Aim_end");
    // `lower` does not set the state. Leaving `Fire` here at once means that no shot is made
    // during the pause.
    gunState = GunStates::ToIdle;
    animator->setTrigger("out");
    lower(pause);
}

bool MountedWeapon::handsAreDue(float progress) const {
    // The swing is linear, so the share times its length is the elapsed seconds: with 0.3 and 0.1,
    // the hands come in a third of the way up.
    return progress * swingTimes().gunMoveTime >= swingTimes().handsStartTime;
}

void MountedWeapon::bringHandsIn() {
    animator->setTrigger("in");
}

} // namespace dustmark
