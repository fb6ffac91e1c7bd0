#pragma once

#include "engine/input/input.h"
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
    /// The drag goes on with that finger, which is down, from where it is now: the press that leaves cover is the
    /// aiming finger whatever else rests on the screen.
    void takeFinger(int finger) { _hold.take(finger); }

protected:
    /// Takes the pivot's present pose as the rest pose.
    void restAt(const Object& pivot);
    /// For every frame: the finger of the drag under way, or one that begins a drag now. Null once the drag's finger
    /// has been lifted; another finger neither ends the drag nor takes it over.
    const dustmark::Touch* aimingFinger() { return _hold.follow(); }
    /// Without taking a finger.
    const dustmark::Touch* heldFinger() const { return _hold.held(); }
    /// Whether the drag's finger, once `aimingFinger` has found it gone, was taken by the system rather than lifted.
    bool fingerCancelled() const { return _hold.cancelled(); }
    /// For every frame in which the finger aims. A finger that is not the drag's begins it afresh.
    void followDrag(const Object& pivot, const dustmark::Touch& finger);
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
    FingerHold _hold;
};

/// A free camera that a drag turns, for looking round a scene.
class CameraController : public AimDrag {
private:
    void onStart() override;
    void onUpdate() override;
};

} // namespace dustmark
