/*
 * Rattles its object about a remembered local pose: `Shake` stores the pose and the strength, and
 * `onUpdate` picks a new random offset from that pose each frame until the strength is used up.
 */
#include "game/combat/camera_shake.h"

#include "engine/base/random.h"

namespace dustmark {
namespace {

constexpr float turnShare = 0.2f;

} // namespace

void CameraShake::Shake() {
    // Only the first call stores the pose. A call during a shake would otherwise take a displaced
    // pose for the resting one.
    if (!std::exchange(shaking, true)) {
        originPosition = object().localPosition();
        originRotation = object().localRotation();
    }
    shakeIntensity = shakeIntensityStart;
    shakeDecay = shakeDecayStart;
    vibrate();
}

void CameraShake::onUpdate() {
    if (!shaking)
        return;
    Vec3 position = originPosition;
    Quat rotation = originRotation;
    // The frame that finds no strength left writes the stored pose unshifted, which ends the shake
    // exactly where it began. From 0.03 in steps of 0.002 that takes about 15 frames.
    shaking = shakeIntensity > 0;
    if (shaking) {
        position += rng().insideSphere() * shakeIntensity;
        for (float* component : {&rotation.x, &rotation.y, &rotation.z, &rotation.w})
            *component += turnShare * rng().range(-shakeIntensity, shakeIntensity);
        shakeIntensity -= shakeDecay;
    }
    object().setLocalPosition(position);
    object().setLocalRotation(glm::normalize(rotation));
}

} // namespace dustmark
