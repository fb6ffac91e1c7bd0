/*
 * Creates a straight bullet and gives its subclasses the rays, the step and the impact they build
 * a flight from.
 */
#include "game/topdown/straight_bullet.h"

#include "engine/scene/scene.h"
#include "game/combat/shot_filter.h"
#include "game/topdown/markers.h"
#include "game/topdown/mode_manager.h"

namespace dustmark {

StraightBullet& StraightBullet::launch(const Template& prefab, Vec3 muzzle, Vec3 direction) {
    return instantiate(prefab, muzzle, lookRotation(direction), ModeManager::current->object()).get<StraightBullet>();
}

Ray StraightBullet::muzzleRay() const {
    // The ray starts 1.5 behind the bullet, so with a length of 1.6 it ends 0.1 in front of it.
    return {stepRay().at(-1.5f), object().forward()};
}

Ray StraightBullet::stepRay() const {
    return {object().position(), object().forward()};
}

float StraightBullet::stepLength() const {
    return Speed * time().physicsStep;
}

void StraightBullet::advance() {
    object().translate(object().forward() * stepLength());
}

void StraightBullet::face(Ref<Camera> camera) {
    object().getInChildren<CameraFacingBeh>().SetCamera(camera);
}

void StraightBullet::burst(Vec3 point, Vec3 normal) {
    // The bullet stays in the scene for another 0.1 seconds, so this flag is what tells a spent
    // one from one in flight.
    isHit = true;
    Object& impact =
        instantiate(loadTemplate(impactEffectPath), point, lookRotation(normal), ModeManager::current->object());
    impact.setLocalScale(0.6f); // made for a rifle, it would hide whoever is under rapid fire
    destroy(impact, 1);
    destroy(object(), 0.1f);
}

} // namespace dustmark
