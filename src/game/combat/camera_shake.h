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

    float _shakeDecay = 0;
    float _shakeIntensity = 0;
    Vec3 _originPosition;
    Quat _originRotation;
    bool _shaking = false;
};

} // namespace dustmark
