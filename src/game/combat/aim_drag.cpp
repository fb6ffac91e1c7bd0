/*
 * Converts the distance that a finger has travelled on the screen into a target rotation, and
 * eases the pivot towards it frame by frame. restAt has to run before the first drag, because the
 * pitch limits count from the pose that it stores. followDrag only moves the target; the pivot
 * itself turns in turnTowardsTarget, which therefore has to run in frames without a finger too, or
 * the view would stop dead on release.
 */
#include "game/combat/aim_drag.h"

#include "engine/input/input.h"

namespace dustmark {

void AimDrag::restAt(const Object& pivot) {
    _operatorEuler = pivot.localAngles();
    lerpOperator = pivot.localRotation();
}

void AimDrag::followDrag(const Object& pivot, const dustmark::Touch& finger) {
    // Anchoring at the present angles makes the first frame's drag zero, so the view doesn't jump
    // to the new finger, and a turn still left over from the last drag is dropped.
    if (!touch || finger.finger != fingerId) {
        touch = true;
        fingerId = finger.finger;
        touchStartPosition = finger.viewport;
        cameraStartRot = pivot.localAngles();
        AddAngle = {};
    }
    touchEndPosition = finger.viewport;

    const Vec2 turn = (touchEndPosition - touchStartPosition) * cameraSpeed;
    // With the default limits a rest pitch of 10 allows 0 to 75, while yaw stays within -32 to 32
    // whatever the rest yaw.
    const float restPitch = signedDegrees(_operatorEuler.x);
    const float pitch = signedDegrees(cameraStartRot.x + AddAngle.x - turn.y);
    const float yaw = signedDegrees(cameraStartRot.y + AddAngle.y + turn.x);
    lerpOperator = euler(std::clamp(pitch, restPitch + _limitAngleYMinus, restPitch + _limitAngleYPlus),
                         std::clamp(yaw, _limitAngleXMinus, _limitAngleXPlus), 0);
}

void AimDrag::turnTowardsTarget(Object& pivot, float rate) const {
    const float gap = angleBetween(pivot.forward(), lerpOperator * axis::forward);
    // A gap of 20 degrees gives a factor of 4; from 5 degrees down the factor stays at 1.
    pivot.setLocalRotation(lerp(pivot.localRotation(), lerpOperator, time().delta * rate * std::max(gap / 5, 1.f)));
}

void CameraController::onStart() {
    restAt(object());
}

void CameraController::onUpdate() {
    if (const dustmark::Touch* finger = aimingFinger())
        followDrag(object(), *finger);
    else
        touch = false;
    turnTowardsTarget(object(), 1);
}

} // namespace dustmark
