/*
 * Gathers solid colliders without a body for a bake, and answers the public queries from the
 * latest mesh, or with empty results without one.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene.h"

namespace dustmark {

void NavSurface::onStart() {
    if (bakeOnStart)
        bake();
}

void NavSurface::bake() {
    std::vector<Volume> scenery;
    for (const Collider* collider : findAll<Collider>())
        if (collider->enabled() && !collider->isTrigger && (layers & layerBit(collider->object().layer)) &&
            !collider->body())
            scenery.push_back(collider->volume());
    // The surface holds the owning pointer, `current()` only a weak one.
    NavMesh::current() = *_mesh = std::make_shared<const NavMesh>(*this, std::move(scenery));
}

NavPath navigation::findPath(Vec3 from, Vec3 to) {
    const auto mesh = NavMesh::current().lock();
    return mesh ? mesh->findPath(from, to) : NavPath{};
}

std::optional<Vec3> navigation::samplePosition(Vec3 point, float maxDistance) {
    const auto mesh = NavMesh::current().lock();
    const auto nearest = mesh ? mesh->nearestPoint(point, Vec3{maxDistance}) : std::nullopt;
    // The search covers a box and some slack, so its corners can exceed `maxDistance`.
    return nearest && distance(*nearest, point) <= maxDistance ? nearest : std::nullopt;
}

} // namespace dustmark
