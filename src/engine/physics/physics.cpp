/*
 * Answers ray, sphere and overlap queries by going through the scene's colliders, and passes
 * settings on to the scene. The casts share one helper: a ray is a sphere of radius 0, and a line
 * is a ray as long as the gap between its ends. Layers and triggers are sorted out before a
 * collider is brought up to date, and its bounds are tried before its exact shape.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_scene.h"

namespace dustmark::physics {
namespace {

/// Calls `visit` with each collider that a query is to consider, brought up to date.
template <class Visit>
void forEachCollider(LayerMask layers, Triggers triggers, Visit visit) {
    PhysicsScene& scene = physicsScene();
    for (const auto& state : scene.colliders())
        if ((layers & layerBit(state->object.layer)) && (triggers == Triggers::Hit || !state->collider.isTrigger))
            visit(scene.refresh(*state));
}

/// Calls `report` with each hit that is no farther than `maxDistance`, which it may shorten.
template <class Report>
void cast(Ray ray, float radius, const float& maxDistance, LayerMask layers, Triggers triggers, Report report) {
    ray.direction = normalized(ray.direction);
    // A ray without a direction hits nothing, and neither does a line between two equal points.
    if (ray.direction == Vec3{})
        return;
    // An infinite distance times a direction component of 0 would give NaN and spoil the box; the
    // cap keeps the end finite.
    constexpr float farthest = 1e6f;
    const Vec3 end = ray.at(std::min(maxDistance, farthest));
    const Bounds reach = grown({glm::min(ray.origin, end), glm::max(ray.origin, end)}, radius);
    // `reach` keeps its full length, but `maxDistance` is read anew for each collider, so a report
    // that shortens it spares the later ones.
    forEachCollider(layers, triggers, [&](const ColliderState& state) {
        if (touch(reach, state.volume.bounds()))
            if (const auto hit = state.volume.cast(ray, radius, maxDistance))
                report(RayHit{state.collider, state.object, hit->point, hit->normal, hit->distance});
    });
}

} // namespace

Vec3 gravity() {
    return physicsScene().gravity;
}

void setGravity(Vec3 gravity) {
    physicsScene().gravity = gravity;
}

void setLayersCollide(int layerA, int layerB, bool collide) {
    physicsScene().setLayersCollide(layerA, layerB, collide);
}

void ignoreCollision(Collider& a, Collider& b) {
    physicsScene().ignoreCollision(a, b);
}

std::optional<RayHit> raycast(Ray ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return sphereCast(ray, 0, maxDistance, layers, triggers);
}

std::vector<RayHit> raycastAll(Ray ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return sphereCastAll(ray, 0, maxDistance, layers, triggers);
}

std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return raycast({from, to - from}, distance(from, to), layers, triggers);
}

std::optional<RayHit> sphereCast(Ray ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
    std::optional<RayHit> nearest;
    cast(ray, radius, maxDistance, layers, triggers, [&](const RayHit& hit) {
        if (!nearest || hit.distance < nearest->distance)
            nearest = hit;
        // This is the very variable that `cast` refers to. After a hit at 8 and one at 5, a
        // collider at 7 is out of range.
        maxDistance = nearest->distance;
    });
    return nearest;
}

std::vector<RayHit> sphereCastAll(Ray ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
    std::vector<RayHit> hits;
    cast(ray, radius, maxDistance, layers, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    // Hits at the same distance stay in the order in which the scene lists their colliders.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

Refs<Collider> overlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    // The sphere is a bare volume that never joins the scene, so it cannot find itself or set off
    // triggers.
    Volume sphere;
    sphere.place(SphereShape{radius}, {center}, Vec3{1.f});
    Refs<Collider> found;
    forEachCollider(layers, triggers, [&](const ColliderState& state) {
        if (physicsScene().overlap(sphere, state.volume))
            found.push_back(state.collider);
    });
    return found;
}

} // namespace dustmark::physics
