#include "game/combat/camera_shake.h"

#include "engine/base/random.h"

namespace dustmark {
namespace {

constexpr float turnShare = 0.2f;

} // namespace

void CameraShake::Shake() {
    if (!std::exchange(_shaking, true)) {
        _originPosition = object().localPosition();
        _originRotation = object().localRotation();
    }
    _shakeIntensity = shakeIntensityStart;
    _shakeDecay = shakeDecayStart;
    vibrate();
}

void CameraShake::onUpdate() {
    if (!_shaking)
        return;
    Vec3 position = _originPosition;
    Quat rotation = _originRotation;
    _shaking = _shakeIntensity > 0;
    if (_shaking) {
        position += rng().insideSphere() * _shakeIntensity;
        for (float* component : {&rotation.x, &rotation.y, &rotation.z, &rotation.w})
            *component += turnShare * rng().range(-_shakeIntensity, _shakeIntensity);
        _shakeIntensity -= _shakeDecay;
    }
    object().setLocalPosition(position);
    object().setLocalRotation(glm::normalize(rotation));
}

} // namespace dustmark
