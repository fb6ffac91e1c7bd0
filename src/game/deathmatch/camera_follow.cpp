/*
 * Draws the rig towards the hero after each frame's updates and tells whether a point is in view.
 * One flag switches the following, and a glide turns it off until it ends. HeroController's
 * instance has to be set before onStart.
 */
#include "game/deathmatch/camera_follow.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/deathmatch/hero_controller.h"

namespace dustmark::Deathmatch {

namespace {

Vec3 heroPosition() {
    return HeroController::instance->object().position();
}

} // namespace

void CameraFollow::onCreate() {
    Instance = *this;
    camera = object().getInChildren<Camera>();
}

void CameraFollow::onStart() {
    HeroController::instance->SetPositionStart();
}

void CameraFollow::onLateUpdate() {
    // Covers a share of the remaining distance: a tenth in a frame of 0.02 seconds at a speed of
    // 5.
    if (isCameraFollow)
        object().setPosition(lerp(object().position(), heroPosition(), _speedFollow * time().delta));
}

void CameraFollow::SetCameraFollow(bool state) {
    isCameraFollow = state;
    if (state)
        SetCameraPosition();
}

void CameraFollow::SetCameraPosition() {
    object().setPosition(heroPosition());
}

void CameraFollow::MoveCameraToPoint(Vec3 pos, float moveTime, Ease ease, Vec3 startPos, bool moveCameraOnCmplete) {
    if (startPos != Vec3{})
        object().setPosition(startPos);
    // Otherwise onLateUpdate would pull the rig back to the hero during the glide.
    isCameraFollow = false;
    // Sets the flag directly, so the camera eases back to the hero without the snap of
    // SetCameraFollow.
    tween::move(object(), pos, moveTime).ease(ease).onComplete([=, this] { isCameraFollow = moveCameraOnCmplete; });
}

bool isOnScreen(Vec3 point) {
    const Vec3 seen = CameraFollow::Instance->GetCamera()->worldToViewport(point);
    // A point behind the camera can also fall within 0 to 1, so its depth has to be positive.
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

} // namespace dustmark::Deathmatch
