#pragma once

#include "engine/physics/physics.h"
#include "game/core/layers.h"

// What the rays of all the hero's weapons have in common.
namespace dustmark {

inline constexpr float shotRange = 150;

inline constexpr LayerMask shotLayers = ~layerBit(layers::ForNotBULLET);
inline constexpr const char* impactEffectPath = "prebaf/VFX/Bullet_Explosion_Fire";
inline constexpr const char* bulletMarkPath = "prebaf/VFX/Bullet_Mark";

/// Helper volumes, guns and loose hats, which a shot passes as if they were not there.
bool shotIgnores(const Object& object);
/// Figures, explosives and traps are hit, and let the bullet go on.
bool shotPierces(const Object& object);
bool isShieldPart(const Object& object);

/// The body that the hit collider belongs to; null for scenery and for an empty hit.
Body* bodyOf(const RayHit& hit);
/// Leaves a hole for a while where a bullet has hit scenery.
void markScenery(const RayHit& hit, float seconds = 20);
/// The puff of a bullet, which is gone after a second.
Object& spawnImpact(Vec3 point, Quat rotation, Ref<Object> parent);

} // namespace dustmark
