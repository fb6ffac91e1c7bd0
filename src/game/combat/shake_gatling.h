#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class Camera;

/// The roll and the field-of-view pulse that go with each shot of the gatling gun and the revolvers.
class ShakeGatling : public Component {
public:
    static inline Ref<ShakeGatling> instance;

    /// Degrees of roll.
    float shakeMagnitude = 0.1f;
    /// Radians a second.
    float shakeFrequency = 10;
    float shakeTime = 1;
    /// Degrees by which the view widens.
    float fov = 0;
    /// The object that rolls.
    Ref<Object> transf;
    Ref<Camera> mainCamera;

    /// One pulse; several may run side by side: `startRoutine(ShakeGatling::instance->Shake())`.
    Routine Shake();

private:
    void onCreate() override { instance = this; }
    void onStart() override { initialRotation = transf->localAngles(); }

    float startFov = 0;
    Vec3 initialRotation;
};

} // namespace dustmark
