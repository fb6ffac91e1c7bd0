/*
 * Moves the rig after the hero and switches its camera between a close and a far framing. Each
 * late update eases the rig towards `goal` and compares the framing with `wantsFar`;
 * `SetCameraPosition` does both at once without easing.
 */
#include "game/shooter/camera_follow_shooter.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/shooter/hero_controller_shooter.h"

namespace dustmark {

namespace {

constexpr float nearestZ = -28, farthestZ = 300;
constexpr float closeFramingReach = 13;

Vec3 heroPosition() {
    return HeroControllerShooter::instance->object().position();
}

} // namespace

void CameraFollowShooter::onCreate() {
    Instance = *this;
    _startPos = object().localPosition();
    camera = object().getInChildren<Camera>();
}

void CameraFollowShooter::onStart() {
    HeroControllerShooter::instance->SetPositionStart();
}

void CameraFollowShooter::SetCameraFollow(bool state) {
    isCameraFollow = state;
    if (state)
        SetCameraPosition();
}

void CameraFollowShooter::SetCameraPosition() {
    object().setLocalPosition(goal(1));
    // Recorded here so that the next late update sees no change and starts no move.
    camFar = wantsFar();
    tween::kill(camera->object());
    camera->object().setLocalPosition(camFar ? camFarPos : camClosePos);
}

void CameraFollowShooter::onLateUpdate() {
    if (isCameraFollow)
        object().setLocalPosition(lerp(object().localPosition(), goal(0.5f), _speedFollow * time().delta));
    // The framing is checked even while following is off. A move starts only when the answer
    // changes, not on every frame.
    if (camFar == wantsFar())
        return;
    camFar = !camFar;
    tween::kill(camera->object());
    tween::localMove(camera->object(), camFar ? camFarPos : camClosePos, 1);
}

Vec3 CameraFollowShooter::goal(float sideShare) const {
    // For a hero at x 4, a share of 0.5 adds 2 to the offset and a share of 1 adds 4. Only z is
    // clamped.
    const Vec3 wanted = _startPos + heroPosition() * Vec3{sideShare, 1, 1};
    return {wanted.x, wanted.y, std::clamp(wanted.z, nearestZ, farthestZ)};
}

bool CameraFollowShooter::wantsFar() const {
    // With the gates at z 0, a hero at 12.9 is framed closely and one at 13 from afar.
    return heroPosition().z - GatesZPos >= closeFramingReach;
}

} // namespace dustmark
