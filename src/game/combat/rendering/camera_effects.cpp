/*
 * Lends a camera its blur settings while the effect is enabled, and makes another camera draw on
 * request.
 */
#include "game/combat/rendering/camera_effects.h"

#include "engine/render/camera.h"

namespace dustmark {

void BlurCameraEffect::onEnable() {
    // The settings are copied, so later changes to the fields need a new enable.
    object().get<Camera>().blur = {blurSizes, resDividerMain, resDividerEffect};
}

void BlurCameraEffect::onDisable() {
    if (auto* camera = object().find<Camera>())
        camera->blur = {};
}

void CameraOrderedRenderBeh::onCreate() {
    object().get<Camera>().setEnabled(false);
}

void CameraOrderedRenderBeh::Render() {
    object().get<Camera>().renderOnce();
}

} // namespace dustmark
