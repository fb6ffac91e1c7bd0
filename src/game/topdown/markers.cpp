/*
 * Spins a ring, faster for a moment after a change of selection, and turns objects the way a
 * camera is turned.
 */
#include "game/topdown/markers.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace dustmark {

void TargetMarkerBeh::OnSelectionChanged() {
    tween::rewind(*markerBody);
    tween::punchScale(*markerBody, Vec3{0.3f}, 0.3f);
    additionalSpeed = 225;
}

void TargetMarkerBeh::onUpdate() {
    object().rotate(axis::up * (idleRotSpeed + additionalSpeed) * time().delta);
    // 225 falls by 360 a second, so the extra spin is over after 0.625 seconds.
    additionalSpeed = moveTowards(additionalSpeed, 0, 360 * time().delta);
}

void CameraFacingBeh::onUpdate() {
    if (camera)
        object().setRotation(camera->object().rotation());
}

} // namespace dustmark
