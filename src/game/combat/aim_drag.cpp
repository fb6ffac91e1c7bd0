#include "game/combat/aim_drag.h"

#include "engine/input/input.h"

namespace dustmark {

void AimDrag::restAt(const Object& pivot) {
    _operatorEuler = pivot.localAngles();
    lerpOperator = pivot.localRotation();
}

bool AimDrag::followDrag(const Object& pivot) {
    const dustmark::Touch& finger = input().touches().front();
    if (!touch) {
        touch = true;
        fingerId = finger.finger;
        touchStartPosition = finger.viewport;
        cameraStartRot = pivot.localAngles();
        AddAngle = {};
    }
    touchEndPosition = finger.viewport;
    if (finger.finger != fingerId) {
        touch = false;
        return false;
    }

    const Vec2 turn = (touchEndPosition - touchStartPosition) * cameraSpeed;
    const float restPitch = signedDegrees(_operatorEuler.x);
    const float pitch = signedDegrees(cameraStartRot.x + AddAngle.x - turn.y);
    const float yaw = signedDegrees(cameraStartRot.y + AddAngle.y + turn.x);
    lerpOperator = euler(std::clamp(pitch, restPitch + _limitAngleYMinus, restPitch + _limitAngleYPlus),
                         std::clamp(yaw, _limitAngleXMinus, _limitAngleXPlus), 0);
    return true;
}

void AimDrag::turnTowardsTarget(Object& pivot, float rate) const {
    const float gap = angleBetween(pivot.forward(), lerpOperator * axis::forward);
    pivot.setLocalRotation(lerp(pivot.localRotation(), lerpOperator, time().delta * rate * std::max(gap / 5, 1.f)));
}

void CameraController::onStart() {
    restAt(object());
}

void CameraController::onUpdate() {
    if (!input().pointerDown())
        touch = false;
    else if (!followDrag(object()))
        return;
    turnTowardsTarget(object(), 1);
}

} // namespace dustmark
