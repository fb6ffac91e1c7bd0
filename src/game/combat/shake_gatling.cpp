/*
 * Rolls an object on a sine wave for `shakeTime` while a tween widens the view and narrows it
 * again, then eases the roll back to the angles read at the start.
 */
#include "game/combat/shake_gatling.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace dustmark {

Routine ShakeGatling::Shake() {
    // Read once, so that a pulse begun while another has the view widened does not take the wide
    // angle as its rest.
    if (startFov == 0)
        startFov = mainCamera->fieldOfView;
    tween::sequence(*mainCamera)
        .append(tween::fieldOfView(*mainCamera, startFov + fov, shakeTime / 2).ease(Ease::Linear))
        .append(tween::fieldOfView(*mainCamera, startFov, shakeTime / 2).ease(Ease::Linear));

    for (float elapsed = 0; elapsed < shakeTime; elapsed += time().delta) {
        const float roll = shakeMagnitude * static_cast<float>(std::sin(time().now * shakeFrequency));
        transf->setLocalAngles(initialRotation + axis::forward * roll);
        co_await nextFrame();
    }
    tween::localRotate(*transf, euler(initialRotation), shakeTime);
}

} // namespace dustmark
