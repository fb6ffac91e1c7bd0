#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// Turns a pivot by dragging a finger, within limits and with inertia: what every aiming camera is built on.
class AimDrag : public Component {
public:
    /// Degrees of turn for a drag across the whole screen.
    float cameraSpeed = 5;
    // The yaw limits are absolute; the pitch limits count from the pivot's pitch at the start.
    float _limitAngleXPlus = 32;
    float _limitAngleXMinus = -32;
    float _limitAngleYPlus = 65;
    float _limitAngleYMinus = -10;

    /// The local rotation that the pivot is turning towards.
    Quat lerpOperator;
    /// Added to the drag's angles; zero whenever a drag begins.
    Vec3 AddAngle;

    /// A drag is under way.
    bool Touch() const { return touch; }

protected:
    /// Takes the pivot's present pose as the rest pose.
    void restAt(const Object& pivot);
    /// For every frame in which the pointer is down. False, with the drag ended, when its finger has left.
    bool followDrag(const Object& pivot);
    /// Eases in at `rate` within 5 degrees of the target, and is faster in proportion beyond.
    void turnTowardsTarget(Object& pivot, float rate) const;

    bool touch = false;
    int fingerId = 0;
    Vec2 touchStartPosition;
    Vec2 touchEndPosition;
    /// The pivot's angles when the drag began.
    Vec3 cameraStartRot;

private:
    Vec3 _operatorEuler;
};

/// A free camera that a drag turns, for looking round a scene.
class CameraController : public AimDrag {
private:
    void onStart() override;
    void onUpdate() override;
};

} // namespace dustmark
