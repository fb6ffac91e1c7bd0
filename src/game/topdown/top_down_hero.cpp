/*
 * Moves the hero by joystick and lets him aim and fire by himself. A mode calls takeParts first,
 * then followJoystick in physics steps and fight in frames. Both paths meet in _heroState and
 * _targetShooting: movement picks between walking and shooting states, while fight looks for a
 * target through FindEnemyToShot, whose engage starts the shooting that Shooting carries on or
 * ends. State changes here go through SetStateAndAnim, which keeps the revolver pose in line.
 */
#include "game/topdown/top_down_hero.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "game/topdown/markers.h"

namespace dustmark {

namespace {

constexpr float footSink = 0.06f;
constexpr float outOfSightSeconds = 2;
constexpr float widestShotAngle = 10;
// He stands a little askew, which keeps him inside the angle at which he fires.
constexpr float aimYawOffset = -5;
constexpr float aimTurnRate = 14;

} // namespace

void TopDownHero::SetPositionStart() {
    object().setPosition(_heroSpawm->position());
}

void TopDownHero::takeParts() {
    isInit = true;
    _revolvers.take(object().get<Animator>(), shootingParts.shootPointLeft, shootingParts.shootPointRight);
    _ringHolder = object().child(2);
    targetCircle = _ringHolder->getInChildren<TargetMarkerBeh>();
    // Without a parent the ring stays where showRing puts it, instead of moving and turning with
    // him.
    _ringHolder->setParent({});
    _ringHolder->setActive(false);
    _shootingTimePaused = 1 / fireRate;
    // Shooting may fire as soon as this is no longer above zero, so a negative value leaves no
    // wait before the first shot.
    _shootingTimePausedInner = -1 / fireRate;
}

void TopDownHero::SetStateAndAnim(HeroState state) {
    // Setting the same state again does nothing, so the repeated calls from followJoystick don't
    // cut a kick short.
    if (std::exchange(_heroState, state) == state)
        return;
    _revolvers.steady();
    if (isShooting())
        _revolvers.aim(state == HeroState::shootRun);
    else if (state == HeroState::walk || state == HeroState::intro)
        _revolvers.run();
    else
        _revolvers.stand();
}

// ---- Moving

Vec3 TopDownHero::joystickDirection() const {
    const Ref<ui::Joystick> stick = ui::Joystick::current;
    // Normalising drops how far the stick is pushed, so a slight push moves him at full speed.
    return stick ? normalized(Vec3{stick->horizontal(), 0, stick->vertical()}) * Vec3{1, 1, zMoveMult} : Vec3{};
}

void TopDownHero::followJoystick() {
    if (!_body)
        _body = object().get<Body>();
    Body& body = *_body;
    const float rise = body.velocity().y;
    // Sideways velocity is cleared and a rise is damped, 5 becoming 4, while a fall keeps its
    // speed.
    body.setVelocity(axis::up * (rise > 0 ? rise * 0.8f : rise));

    const Vec3 move = joystickDirection();
    if (move == Vec3{}) {
        SetStateAndAnim(isShooting() ? HeroState::shoot : HeroState::idle);
        return;
    }
    if (!std::exchange(firstMove, true))
        onFirstMove();
    step(body, move);
    if (_heroState == HeroState::shootRun && _targetShooting)
        leanFor(move);
    else
        SetStateAndAnim(_targetShooting && runAndShoot ? HeroState::shootRun : HeroState::walk);
    if (!facesTarget())
        body.moveRotation(lerp(object().rotation(), lookRotation(move), _speedHero * time().physicsStep * 2));
}

void TopDownHero::step(Body& body, Vec3 move) {
    Vec3 next = position() + move * _speedHero * time().physicsStep;
    if (const std::optional<Vec3> ground = navigation::samplePosition(next, 1))
        next.y = ground->y - footSink;
    body.setVelocity({});
    body.movePosition(next);
}

// He runs forwards when he closes in on the target, and backwards when he gives way.
void TopDownHero::leanFor(Vec3 move) {
    const Vec3 target = _targetShooting->position();
    const Vec3 next = position() + normalized(move) * _speedHero * time().physicsStep;
    // With the target 5 away, a step that leaves 4.9 gives 0 and one that leaves 5.1 gives 1.
    const float direction = distance(position(), target) >= distance(next, target) ? 0 : 1;
    if (std::exchange(_lastDiractionShotSpeed, direction) == direction)
        return;
    _directionBlend.stop();
    _directionBlend = startRoutine(SwichRotationShootSpeed(direction));
}

Routine TopDownHero::SwichRotationShootSpeed(float val) {
    auto& animator = object().get<Animator>();
    for (float passed = 0; passed < 0.3f; passed += time().delta) {
        animator.setFloat("direction", moveTowards(animator.getFloat("direction"), val, 3 * time().delta));
        co_await nextFrame();
    }
    // At 3 per second for 0.3 seconds the blend covers only about 0.9, so the last bit to 0 or 1
    // is set here.
    animator.setFloat("direction", val);
}

// ---- Fighting

void TopDownHero::fight() {
    // Read before the search, which may engage: the frame that draws the revolvers doesn't fire
    // them yet.
    const bool wasShooting = isShooting();
    FindEnemyToShot();
    if (wasShooting)
        Shooting();
}

void TopDownHero::engage() {
    const bool walking = _heroState == HeroState::walk;
    if (_heroState != HeroState::idle && !(walking && runAndShoot))
        return;
    ShowPistol();
    SetStateAndAnim(walking ? HeroState::shootRun : HeroState::shoot);
}

void TopDownHero::ShowPistol() {
    _revolverLeft->setActive(true);
    _revolverRight->setActive(true);
    _revolvers.draw();
}

void TopDownHero::showRing(Vec3 at) {
    _ringHolder->setPosition(at);
    _ringHolder->setActive(true);
}

void TopDownHero::dropTarget() {
    _targetShooting = {};
    _ringHolder->setActive(false);
}

void TopDownHero::stopShooting() {
    aimRotation = false;
    aimLoseTimeOut.reset();
    SetStateAndAnim(_heroState == HeroState::shootRun ? HeroState::walk : HeroState::idle);
}

void TopDownHero::Shooting() {
    if (!_targetShooting)
        return stopShooting();
    const bool inSight = keepInSight();
    if (_shootingTimePausedInner > 0) {
        _shootingTimePausedInner -= time().delta;
    } else if (inSight && CheckShotPossibility()) {
        // Has to be read before kick, which passes the turn to the other hand and would give the
        // wrong muzzle.
        const Vec3 firePoint = _revolvers.firePoint();
        _revolvers.kick();
        shoot(firePoint);
    }
    if (_targetShooting && facesTarget())
        turnToTarget();
}

bool TopDownHero::keepInSight() {
    if (CheckShotPossibilityRayCast()) {
        aimRotation = true;
        aimLoseTimeOut.reset();
        return true;
    }
    // The first frame out of sight sets a deadline 2 seconds ahead, and seeing the target again
    // clears it. A target that was never in sight isn't dropped here.
    if (!aimLoseTimeOut) {
        aimLoseTimeOut = time().now + outOfSightSeconds;
    } else if (time().now > *aimLoseTimeOut && aimRotation) {
        dropTarget();
        stopShooting();
    }
    return false;
}

bool TopDownHero::CheckShotPossibility() const {
    const float angle = angleBetween(flat(_targetShooting->position() - position()), object().forward());
    // turnToTarget settles about 5 degrees off the target, between the two limits; at exactly 0 he
    // wouldn't fire.
    return angle > 0 && angle < widestShotAngle;
}

void TopDownHero::turnToTarget() {
    const Quat wanted = lookRotation(flat(_targetShooting->position() - position())) * euler(0, aimYawOffset, 0);
    object().setRotation(slerp(object().rotation(), wanted, time().delta * aimTurnRate));
}

} // namespace dustmark
