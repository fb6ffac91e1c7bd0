// The horseman: his ride, his bursts of fire, and the horse's way out without him.
#include "game/combat/human_v2.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/combat/hero_controller.h"

namespace dustmark {
namespace {

constexpr float arrivalDistance = 0.5f;
constexpr float turnDegreesPerSecond = 420;

// The rider's layers fade in steps.
constexpr float fadeSeconds = 0.2f, fadeStep = 0.016f;
/// The aiming poses turn by one degree in this much of their time.
constexpr float poseSecondsPerDegree = 0.0166f;

// The clamp lets a fade take more steps than it needs. A fade runs 13 steps of 0.016 s, so changes
// of 0.1 reach the full weight after ten and the other three alter nothing.
void addWeight(Animator& animator, int layer, float change) {
    animator.setLayerWeight(layer, clamp01(animator.layerWeight(layer) + change));
}

} // namespace

void Human_v2::setUpHorseman() {
    _randomMesh = Loop = false;
    NewLogicEnemy = true;
    // The counters start full, and the first one runs down only after a firing point has been
    // passed. The first burst therefore comes at least _waitAfterShotHorse seconds after that
    // point.
    _waitAfterShotHorseInner = _waitAfterShotHorse;
    _waitShotSeriaHorseInner = _waitShotSeriaHorse;
    _shotCountHorseInner = _shotCountHorse;
    _bendLayer = _animHorseMan->layerIndex("Bend");
}

void Human_v2::ride() {
    if (!IsAttempt)
        return;
    // Cleared on each update and set again by rideTo() while there is ground to cover, so the
    // horse stops galloping when it waits at a point.
    anim->setBool("gallop", false);
    // The dead rider's way-points are used up one by one, and the update after the last of them
    // removes the horse. An empty list removes it at once.
    if (IsDead) {
        if (_wayPointsDead.empty())
            destroy(object());
        else if (rideTo(*_wayPointsDead.front(), _speedDead))
            _wayPointsDead.erase(_wayPointsDead.begin());
        return;
    }

    fireFromSaddle();
    if (_wayPointsStart.empty()) {
        rideLoop();
    } else if (rideTo(*_wayPointsStart.front(), _speedStart)) {
        // Must come before the erase, after which front() would be the next point, or nothing at
        // all.
        passPoint(*_wayPointsStart.front());
        _wayPointsStart.erase(_wayPointsStart.begin());
    }
}

void Human_v2::rideLoop() {
    if (_wayPointsLoop.empty())
        return;
    const Object& point = *_wayPointsLoop[_loopMoveInnet];
    if (!rideTo(point, _speedLoop))
        return;
    passPoint(point);
    // During a halt rideTo() goes on reporting arrival on each update. Without this test each of
    // them would start another wait, and each wait would later skip a point.
    if (_waitLoopPoint)
        return;
    if (const auto* halt = point.find<WaitPointHorse>(); halt && halt->Wait > 0)
        startRoutine(waitAtLoopPoint(halt->Wait));
    else
        nextLoopPoint();
}

bool Human_v2::rideTo(const Object& point, float pace) {
    Object& horse = object();
    // The direction ignores height, so the horse does not pitch on a slope, while the move below
    // does follow the point's height. The length test keeps a zero vector out of lookRotation().
    if (const Vec3 way = flat(point.position() - horse.position()); length(way) > 0.01f) {
        horse.setRotation(rotateTowards(horse.rotation(), lookRotation(way), turnDegreesPerSecond * time().delta));
        anim->setBool("gallop", true);
    }
    horse.setPosition(moveTowards(horse.position(), point.position(), pace * time().delta));
    return distance(horse.position(), point.position()) < arrivalDistance;
}

void Human_v2::passPoint(const Object& point) {
    if (contains(lowerCase(point.name), "sht"))
        HorseCanShot();
}

Routine Human_v2::waitAtLoopPoint(float duration) {
    _waitLoopPoint = true;
    co_await seconds(duration);
    _waitLoopPoint = false;
    nextLoopPoint();
}

void Human_v2::nextLoopPoint() {
    // Needs a loop that is not empty, which rideLoop() has checked. With three points, 2 is
    // followed by 0.
    _loopMoveInnet = (_loopMoveInnet + 1) % _wayPointsLoop.size();
}

float Human_v2::heroSide() const {
    // Measured in the horse's own space: below zero the hero is on the left.
    return object().pointToLocal(_hero->object().position()).x;
}

void Human_v2::HorseCanShot() {
    // Nothing clears this again, so one such point allows bursts for the rest of the ride.
    _canShotHorse = true;
    const float side = heroSide();
    // Compares the exact offset and not just its sign, so the turn is skipped when nothing has
    // moved since the last call, as on repeated calls during a halt. The starting value of -999
    // makes the first call turn the rider.
    if (std::exchange(_lastInnerStoronaHorse, side) == side)
        return;
    constexpr const char *left = "Horseman_Run_L", *right = "Horseman_Run_R";
    startRoutine(side < 0 ? turnRider(left, right) : turnRider(right, left));
}

Routine Human_v2::turnRider(std::string towards, std::string away) {
    for (float spent = 0; spent < fadeSeconds && !IsDead; spent += fadeStep) {
        addWeight(*_animHorseMan, _animHorseMan->layerIndex(towards), 0.1f);
        addWeight(*_animHorseMan, _animHorseMan->layerIndex(away), -0.1f);
        co_await seconds(fadeStep);
    }
    if (!IsDead) {
        // Sets the exact end weights, whatever the steps have added up to.
        _animHorseMan->setLayerWeight(towards, 1);
        _animHorseMan->setLayerWeight(away, 0);
    }
}

void Human_v2::fireFromSaddle() {
    if (!_canShotHorse)
        return;
    // Between bursts: the pause runs down, then the arm goes up. moveArm(true) sets
    // _startHorseShot when it has finished, and _handCorutineIsActive keeps the updates until then
    // from raising the arm again.
    if (!_startHorseShot) {
        if (_waitAfterShotHorseInner > 0) {
            _waitAfterShotHorseInner -= time().delta;
        } else if (!_handCorutineIsActive) {
            aimArm();
            startRoutine(moveArm(true));
        }
        return;
    }

    aimArm();
    // The wait comes before each shot, the first included. With the defaults of 5 shots and 1
    // second a burst takes about 5 seconds, and the arm then goes down.
    if (_waitShotSeriaHorseInner > 0) {
        _waitShotSeriaHorseInner -= time().delta;
        return;
    }
    _animHorseManPistol->playFrom("Pistol_shoot", 0);
    effectShotPlay();
    _waitShotSeriaHorseInner = _waitShotSeriaHorse;
    if (--_shotCountHorseInner > 0)
        return;
    _startHorseShot = false;
    _shotCountHorseInner = _shotCountHorse;
    _waitAfterShotHorseInner = _waitAfterShotHorse;
    startRoutine(moveArm(false));
}

void Human_v2::aimArm() {
    const float angle = signedAngle(object().forward(), flat(_hero->object().position() - object().position()));
    const std::string_view pose = heroSide() < 0 ? "Horseman_pose_sh_L" : "Horseman_pose_sh_R";
    _animHorseMan->play(pose);
    const float poseSeconds = _animHorseMan->stateClip(_bendLayer)->length;
    // The angle picks the moment of the pose, as a share of its clip. At 30 degrees that is 30 *
    // 0.0166 = 0.498 seconds, or nearly half of a clip one second long.
    _animHorseMan->playFrom(pose, std::abs(angle) * poseSecondsPerDegree / poseSeconds, _bendLayer);
}

Routine Human_v2::moveArm(bool up) {
    _handCorutineIsActive = true;
    for (float spent = 0; spent < fadeSeconds && !IsDead; spent += fadeStep) {
        addWeight(*_animHorseMan, _bendLayer, up ? 0.08f : -0.08f);
        co_await seconds(fadeStep);
    }
    if (!IsDead)
        _animHorseMan->setLayerWeight(_bendLayer, up ? 1.f : 0.f);
    _handCorutineIsActive = false;
    // Set last, so that the burst begins with the arm fully raised.
    _startHorseShot = up;
}

} // namespace dustmark
