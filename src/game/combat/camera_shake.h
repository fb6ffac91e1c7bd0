#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// A short random rattle of the main camera, counted in frames: for a blast that does not hurt.
class CameraShake : public Component {
public:
    float shakeDecayStart = 0.002f;
    float shakeIntensityStart = 0.03f;

    /// During a shake it begins anew, about the same origin.
    void Shake();
    /// This shake has no haptics; those go through `CamShake::Vibrate`.
    void vibrate() {}

private:
    void onUpdate() override;

    float shakeDecay = 0;
    float shakeIntensity = 0;
    Vec3 originPosition;
    Quat originRotation;
    bool shaking = false;
};

} // namespace dustmark
