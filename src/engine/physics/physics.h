#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

#include <optional>

namespace dustmark {

struct RayHit {
    Ref<Collider> collider;
    /// The collider's own object, not its body's.
    Ref<Object> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Hit, Ignore };

/// Queries see every object where it is now, also between physics steps.
namespace physics {

inline constexpr LayerMask defaultLayers = allLayers & ~layerBit(2);

/// Outlives a scene.
Vec3 gravity();
void setGravity(Vec3 gravity);
/// Every layer meets every other until told otherwise.
void setLayersCollide(int layerA, int layerB, bool collide);
void ignoreCollision(Collider& a, Collider& b);

/// A ray ignores a collider that it starts inside.
std::optional<RayHit> raycast(Ray ray, float maxDistance = infinity, LayerMask layers = defaultLayers,
                              Triggers triggers = Triggers::Hit);
/// One hit per collider, nearest first.
std::vector<RayHit> raycastAll(Ray ray, float maxDistance = infinity, LayerMask layers = defaultLayers,
                               Triggers triggers = Triggers::Hit);
std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask layers = defaultLayers, Triggers triggers = Triggers::Hit);
std::optional<RayHit> sphereCast(Ray ray, float radius, float maxDistance = infinity, LayerMask layers = defaultLayers,
                                 Triggers triggers = Triggers::Hit);
std::vector<RayHit> sphereCastAll(Ray ray, float radius, float maxDistance = infinity, LayerMask layers = defaultLayers,
                                  Triggers triggers = Triggers::Hit);
/// In the order in which the colliders were first enabled.
Refs<Collider> overlapSphere(Vec3 center, float radius, LayerMask layers = allLayers,
                             Triggers triggers = Triggers::Hit);

} // namespace physics
} // namespace dustmark
