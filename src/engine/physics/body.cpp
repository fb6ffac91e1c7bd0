/*
 * Most of what gameplay asks of a body is queued in `_orders` until the next physics step carries
 * it out. A velocity is written at once, so it can be read back directly, and is only flagged
 * there. Disabling takes the body off the scene and drops whatever is still queued.
 */
#include "engine/physics/physics_scene.h"

namespace dustmark {

void Body::onEnable() {
    physicsScene().add(*this);
}

void Body::onDisable() {
    physicsScene().remove(*this);
    *_orders = {};
}

Vec3 Body::velocity() const {
    return _velocity;
}

void Body::setVelocity(Vec3 velocity) {
    _velocity = velocity;
    // The flag wakes a sleeping body, and spares an upright one the braking of its feet in that
    // step.
    _orders->newVelocity = true;
}

Vec3 Body::angularVelocity() const {
    return _angularVelocity;
}

void Body::setAngularVelocity(Vec3 radiansPerSecond) {
    _angularVelocity = radiansPerSecond;
    _orders->newVelocity = true;
}

void Body::addForce(Vec3 force, ForceMode mode) {
    _orders->pushes.push_back({.force = force, .mode = mode});
}

void Body::addForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    _orders->pushes.push_back({.force = force, .point = point, .mode = mode});
}

void Body::addTorque(Vec3 torque, ForceMode mode) {
    _orders->pushes.push_back({.torque = torque, .mode = mode});
}

void Body::addExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    Bounds extent;
    for (const Collider* collider : object().allInChildren<Collider>())
        if (collider->enabled() && !collider->isTrigger && collider->body() == this)
            extent = joined(extent, collider->bounds());
    if (extent.empty())
        extent.include(object().position());

    const Vec3 nearest = glm::clamp(origin, extent.min, extent.max);
    // With a radius of 4 and the nearest point 1 away, the share is 1 - 1/4 = 0.75; from 4 onwards
    // nothing is pushed.
    const float share = radius > 0 ? 1 - distance(origin, nearest) / radius : 1;
    if (share <= 0)
        return;
    // `lift` lowers the origin for the direction only; the fall-off above counts from the real
    // one.
    const Vec3 away = normalized(extent.center() - (origin - axis::up * lift));
    addForceAt((away == Vec3{} ? axis::up : away) * force * share, nearest, mode);
}

void Body::movePosition(Vec3 position) {
    _orders->position = position;
}

void Body::moveRotation(Quat rotation) {
    _orders->rotation = glm::normalize(rotation);
}

} // namespace dustmark
