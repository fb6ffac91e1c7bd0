/*
 * Finds what touched what during a step, in two separate ways. Collisions are read from Bullet's
 * manifolds, while overlaps with triggers are tested on the colliders' own volumes. Colliders of
 * swept bodies are also cast along the way from their last centre, which finds triggers that lie
 * between the poses of two steps. `step` calls `beginSweeps` before the simulation,
 * `findCollisions` right after it, and `findOverlaps` once the objects stand at their new poses.
 */
#include "engine/physics/physics_scene.h"

namespace dustmark {
namespace {

using Touch = Contacts::Touch;

constexpr float touchingGap = 0.01f;

struct PenetrationTest : btCollisionWorld::ContactResultCallback {
    bool found = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found = found || point.getDistance() <= 0;
        return 0;
    }
};

// Bullet keeps points whose surfaces are still slightly apart. A gap of 0.03 counts only if the
// point carried an impulse, as when two bodies met and bounced apart within the step.
const btManifoldPoint* firstTouchingPoint(const btPersistentManifold& manifold) {
    for (int at = 0; at < manifold.getNumContacts(); ++at)
        if (const auto& point = manifold.getContactPoint(at);
            point.getDistance() < touchingGap || point.getAppliedImpulse() > 0)
            return &point;
    return nullptr;
}

Vec3 velocityOf(const ColliderState& collider) {
    return collider.body ? collider.body->body.velocity() : Vec3{};
}

bool isSwept(const ColliderState& collider) {
    return collider.body && collider.body->body.swept;
}

} // namespace

bool PhysicsScene::overlap(const Volume& a, const Volume& b) {
    if (!touch(a.bounds(), b.bounds()))
        return false;
    // The ball of inner radius around a volume's centre lies within the volume. If that centre is
    // 0.3 from the other volume and the radius is 0.5, the two overlap, and Bullet need not be
    // asked. A mesh has no inside, so it takes the long way.
    if (!a.isMesh() && !b.isMesh() &&
        (a.distanceTo(b.pose().position) <= b.innerRadius() || b.distanceTo(a.pose().position) <= a.innerRadius()))
        return true;
    // These two never enter the world; the pair test needs only their shapes and transforms.
    btCollisionObject first, second;
    for (const auto& [object, volume] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
        object->setCollisionShape(volume->bulletShape().get());
        object->setWorldTransform(toBullet(volume->pose()));
    }
    PenetrationTest test;
    _world.contactPairTest(&first, &second, test);
    return test.found;
}

std::vector<Touch> PhysicsScene::findCollisions() {
    for (BodyState* state : _moving)
        state->touching = false;
    std::vector<Touch> found;
    for (int at = 0; at < _dispatcher.getNumManifolds(); ++at) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(at);
        const btManifoldPoint* contact = firstTouchingPoint(manifold);
        if (!contact)
            continue;
        const Vec3 point = fromBullet(contact->getPositionWorldOnB());
        // A manifold knows only the two solids, so the collider is picked as the part nearest to
        // the contact point.
        const ColliderState& first = Solid::of(*manifold.getBody0()).partAt(point);
        const ColliderState& second = Solid::of(*manifold.getBody1()).partAt(point);
        Touch& touch = found.emplace_back(first, second);
        touch.point = point;
        // Points from the second collider towards the first. The relative velocity is the second's
        // as seen from the first: a first at 5 along x against a standing second gives -5.
        touch.normal = fromBullet(contact->m_normalWorldOnB);
        touch.relativeVelocity = velocityOf(second) - velocityOf(first);
        for (BodyState* body : {first.body, second.body})
            if (body)
                body->touching = true;
    }
    return found;
}

// A newcomer's way begins where it stands once its maker has placed it.
void PhysicsScene::beginSweeps() {
    // Only an empty `lastCenter` is filled, as `sweep` moves it on afterwards. That lets this run
    // both in the Layout phase and at the start of each step.
    for (const auto& state : _bodies) {
        if (!state->body.swept)
            continue;
        for (const Collider* collider : state->object.allInChildren<Collider>())
            if (ColliderState* part = *collider->_state; part && !part->lastCenter)
                part->lastCenter = refresh(*part).volume.pose().position;
    }
}

void PhysicsScene::sweep(ColliderState& mover, std::vector<Touch>& found) const {
    const Vec3 to = mover.volume.pose().position, from = mover.lastCenter.value_or(to);
    mover.lastCenter = to;
    const Ray way{from, normalized(to - from)};
    // Without any movement there is no way to cast along, and the plain overlap test is enough.
    if (way.direction == Vec3{})
        return;
    const float radius = mover.volume.innerRadius();
    // A way from x = 0 to x = 4 with radius 0.5 gives a box from -0.5 to 4.5 along x.
    const Bounds reach = grown({glm::min(from, to), glm::max(from, to)}, radius);
    // Reads the others' volumes as they are, so `findOverlaps` refreshes all colliders before it
    // sweeps. Pairs without a trigger are left to Bullet.
    for (const auto& other : _colliders)
        if (touch(reach, other->volume.bounds()) && (mover.collider.isTrigger || other->collider.isTrigger) &&
            meet(mover, *other))
            if (const auto hit = other->volume.cast(way, radius, distance(from, to)))
                found.emplace_back(mover, *other).distance = hit->distance;
}

std::vector<Touch> PhysicsScene::findOverlaps() {
    std::vector<Touch> found;
    if (std::ranges::none_of(_colliders, [](const auto& state) { return state->collider.isTrigger; }))
        return found;

    _withBody.clear();
    _triggers.clear();
    for (const auto& state : _colliders) {
        refresh(*state);
        if (state->body)
            _withBody.push_back(state.get());
        if (state->collider.isTrigger)
            _triggers.push_back(state.get());
    }
    for (const auto& state : _colliders)
        if (isSwept(*state))
            sweep(*state, found);

    const auto test = [&](const ColliderState& trigger, const ColliderState& other) {
        if (touch(trigger.volume.bounds(), other.volume.bounds()) && meet(trigger, other) &&
            overlap(trigger.volume, other.volume))
            found.emplace_back(trigger, other);
    };
    for (const ColliderState* trigger : _triggers) {
        for (const ColliderState* other : _withBody)
            test(*trigger, *other);
        // A trigger without a body can only meet something that has one, so the walk over bodiless
        // colliders is kept for triggers that have a body themselves.
        if (trigger->body)
            for (const auto& other : _colliders)
                if (!other->body)
                    test(*trigger, *other);
    }
    return found;
}

} // namespace dustmark
