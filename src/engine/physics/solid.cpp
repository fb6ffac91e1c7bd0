#include "engine/physics/states.h"

namespace dustmark {
namespace {

// Thin limbs that spin as easily as real ones make a chain of joints shiver.
constexpr float limbInertiaFactor = 4;
constexpr float leastInertiaPerMass = 0.002f;
// Below these, in units and radians per second, a body falls asleep.
constexpr float restingSpeed = 0.25f;
constexpr float restingSpin = 0.8f;
// The share of a body's inner radius that is swept along its way, so that its centre never crosses a surface.
constexpr float sweptCore = 0.6f;

std::shared_ptr<btCollisionShape> combine(const std::vector<Solid::Part>& parts, Pose& centerOfMass) {
    if (parts.empty())
        return std::make_shared<btEmptyShape>();
    if (parts.size() == 1) {
        centerOfMass = parts[0].offset;
        return parts[0].shape;
    }
    for (const Solid::Part& part : parts)
        centerOfMass.position += part.offset.position / static_cast<float>(parts.size());
    const auto compound = std::make_shared<btCompoundShape>(false);
    for (const Solid::Part& part : parts)
        compound->addChildShape(toBullet(centerOfMass.inverted() * part.offset), part.shape.get());
    return compound;
}

} // namespace

Solid::Part::Part(ColliderState& state, const Pose& offset)
    : collider(&state), shape(state.volume.bulletShape()), offset(offset), layer(state.object.layer),
      friction(state.collider.friction), bounciness(state.collider.bounciness) {}

bool Solid::Part::matches(const ColliderState& state) const {
    return collider == &state && layer == state.object.layer && friction == state.collider.friction &&
           bounciness == state.collider.bounciness && shape == state.volume.bulletShape();
}

Solid::Solid(btDynamicsWorld& world, std::vector<Part> ownParts, float mass, const Pose& pose, const BodyState* owner)
    : world(world), parts(std::move(ownParts)), mass(mass), shape(combine(parts, centerOfMass)) {
    btVector3 inertia{0, 0, 0};
    if (mass > 0 && !parts.empty())
        shape->calculateLocalInertia(mass, inertia);
    inertia.setMax(toBullet(Vec3{mass * leastInertiaPerMass}));
    if (owner && owner->jointed)
        inertia *= limbInertiaFactor;

    btRigidBody::btRigidBodyConstructionInfo recipe{mass, nullptr, shape.get(), inertia};
    recipe.m_startWorldTransform = toBullet(pose * centerOfMass);
    recipe.m_linearSleepingThreshold = restingSpeed;
    recipe.m_angularSleepingThreshold = restingSpin;
    rigid.emplace(recipe);
    rigid->setUserPointer(this);
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (!parts.empty()) {
        // Bullet multiplies the frictions of a pair; the roots make that their mean.
        rigid->setFriction(std::sqrt(parts[0].friction));
        rigid->setRestitution(parts[0].bounciness);
        const float radius = parts[0].collider->volume.innerRadius();
        rigid->setCcdMotionThreshold(radius * (1 - sweptCore));
        rigid->setCcdSweptSphereRadius(radius * sweptCore);
    }
    world.addRigidBody(&*rigid);
}

Solid::~Solid() {
    world.removeRigidBody(&*rigid);
}

void Solid::moveTo(const Pose& pose) {
    rigid->setCenterOfMassTransform(toBullet(pose * centerOfMass));
    world.updateSingleAabb(&*rigid);
}

Bounds Solid::bounds() const {
    const btBroadphaseProxy& proxy = *rigid->getBroadphaseHandle();
    return {fromBullet(proxy.m_aabbMin), fromBullet(proxy.m_aabbMax)};
}

ColliderState& Solid::partAt(Vec3 point) const {
    const auto gap = [point](const Part& part) { return part.collider->volume.distanceTo(point); };
    return *std::ranges::min_element(parts, {}, gap)->collider;
}

} // namespace dustmark
