/*
 * Registers a collider with the physics scene while it is enabled, and works out the room its
 * shape takes up in the world. A running collider uses the volume kept in its state, which a new
 * shape marks as stale; otherwise the volume is built from the object's pose at each call.
 */
#include "engine/physics/physics_scene.h"

namespace dustmark {

Collider::Collider(Shape shape, Vec3 center) : _shape(std::move(shape)), _center(center) {}

void Collider::onEnable() {
    physicsScene().add(*this);
}

void Collider::onDisable() {
    physicsScene().remove(*this);
}

void Collider::setShape(Shape shape, Vec3 center) {
    _shape = std::move(shape);
    _center = center;
    if (*_state)
        (*_state)->stale = true;
}

Body* Collider::body() const {
    return object().findInParents<Body>();
}

Bounds Collider::bounds() const {
    return volume().bounds();
}

Volume Collider::volume() const {
    if (*_state)
        return physicsScene().refresh(**_state).volume;
    Volume placed;
    placed.place(_shape, {object().pointToWorld(_center), object().rotation()}, object().worldScale());
    return placed;
}

ColliderState::ColliderState(Collider& collider)
    : collider(collider), object(collider.object()), serial(*collider._serial) {}

// Looks only in this collider's own list, not in the other's.
bool ColliderState::ignores(const ColliderState& other) const {
    return std::ranges::find(*collider._ignored, &other.collider, &Ref<Collider>::get) != collider._ignored->end();
}

} // namespace dustmark
