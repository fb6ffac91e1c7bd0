/*
 * Shakes an object by running three move axes and three turn axes independently, each swinging
 * between a positive and a negative target that shrinks as its time runs out. ShakeShoot starts
 * axes, and update has to be called every frame to advance them and, once their time is up, to
 * ease the object back to rest.
 */
#include "game/combat/axis_shakes.h"

#include "engine/base/random.h"

namespace dustmark {
namespace {

constexpr float moveReturnRate = 4; // times the axis's speed
constexpr float turnReturnRate = 14;

// Replaces one Euler angle and keeps the other two, so that each turn axis steers its own angle
// only.
Quat withAngle(Quat rotation, int coordinate, float angle) {
    Vec3 angles = eulerAngles(rotation);
    angles[coordinate] = angle;
    return euler(angles);
}

} // namespace

void AxisShakes::ShakeShoot(const ShakeValues& values, bool eitherWay) {
    // Each axis decides for itself: a power of 2 that is half spent counts as 1, so a new 1.5
    // takes over and a new 0.8 is ignored. A power of 0 leaves the axis as it is.
    for (int at = 0; at < 3; ++at)
        if (Axis& axis = _moves[at]; values.power[at] != 0 && values.power[at] > axis.power * axis.shareLeft())
            axis.start(values.power[at], values.speed[at], values.time[at], eitherWay);
    for (int at = 0; at < 3; ++at)
        if (Axis& axis = _turns[at]; values.powerRot[at] != 0 && values.powerRot[at] > axis.target * axis.shareLeft())
            axis.start(values.powerRot[at], values.speedRot[at], values.timeRot[at], eitherWay);
}

void AxisShakes::update(Object& object) {
    Vec3 position = object.localPosition();
    Quat rotation = object.localRotation();
    // The turns are chained: each axis starts from the rotation that the one before it returned.
    for (int at = 0; at < 3; ++at) {
        position[at] = _moves[at].move(position[at], startPos[at]);
        rotation = _turns[at].rotate(rotation, at);
    }
    object.setLocalPosition(position);
    object.setLocalRotation(rotation);
}

void AxisShakes::Axis::start(float newPower, float newSpeed, float newTime, bool eitherWay) {
    power = newPower;
    speed = newSpeed;
    time = newTime;
    target = rng().range(eitherWay ? -power : 0.f, power);
    timeStart = dustmark::time().now;
    factor = 0;
}

bool AxisShakes::Axis::shaking() const {
    return dustmark::time().now < timeStart + time;
}

void AxisShakes::Axis::turnBack() {
    // The sign flips and the size follows the time left: with power 2 and a quarter of the time
    // gone, a positive target becomes -1.5.
    target = (target > 0 ? -power : power) * shareLeft();
    strokeTime = 0;
}

float AxisShakes::Axis::move(float position, float rest) {
    const float delta = dustmark::time().delta;
    // The return scales with the axis's speed, so an axis that was never started, with speed 0,
    // leaves the position alone.
    if (!shaking())
        return lerp(position, rest, moveReturnRate * delta * speed);
    // The frame that ends a stroke only sets up the next one, taking the present position as its
    // start.
    if (strokeTime >= 1) {
        turnBack();
        strokeStartPos = position;
    } else {
        position = lerp(strokeStartPos, target, strokeTime);
        strokeTime += delta * speed;
    }
    // A duration of 0 never reaches this division, because shaking() is false for it.
    factor += delta / time;
    return position;
}

Quat AxisShakes::Axis::rotate(Quat rotation, int coordinate) {
    const float delta = dustmark::time().delta;
    // Unlike a move, the return of a turn doesn't depend on speed, so an axis that was never
    // started also pulls its angle to 0.
    if (!shaking())
        return slerp(rotation, withAngle(rotation, coordinate, 0), delta * turnReturnRate);
    if (strokeTime >= 1) {
        turnBack();
    } else {
        // Blends from the present rotation with a growing share, so a turn needs no stored start
        // of the stroke.
        rotation = slerp(rotation, withAngle(rotation, coordinate, target), strokeTime);
        strokeTime += delta * speed;
    }
    factor += delta / time;
    return rotation;
}

} // namespace dustmark
