/*
 * Keeps the lists of running colliders, bodies and joints, and decides which pairs may push each
 * other. The constructor ties the step to the world's phases. Additions and changes mostly leave
 * marks behind, `stale` or a new `_bodiesVersion`, and volumes, owners and joints catch up when
 * the step or a query next looks. A change that a solid cannot follow drops that solid, and the
 * next step makes another if one is still called for. States point at each other with plain
 * pointers, so removing a collider or body first cuts or outdates the links that lead to it.
 */
#include "engine/physics/physics_scene.h"

#include "engine/scene/world.h"

namespace dustmark {
namespace {

constexpr int solverIterations = 16;

// Works only for objects that a `Solid` has put into the world, as its constructor sets the user
// pointer that `Solid::of` reads.
const Solid& solidOf(const btBroadphaseProxy& proxy) {
    return Solid::of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

/// Limbs of one ragdoll, or a body and one that it carries: they would push each other for ever.
bool belongTogether(const BodyState* a, const BodyState* b) {
    if (!a || !b)
        return false;
    // Carried means that the physics moves just one of the two and one object sits inside the
    // other, such as a loose body parented to a kinematic one.
    const bool carried = a->moving != b->moving && (a->object.isInside(b->object) || b->object.isInside(a->object));
    return carried || &a->root() == &b->root();
}

} // namespace

PhysicsScene& physicsScene() {
    return perLaunch<PhysicsScene>();
}

PhysicsScene::PhysicsScene() {
    _layersMet.fill(allLayers);
    _world.getPairCache()->setOverlapFilterCallback(this);
    // Bullet then renews the boxes of awake objects only. Obstacles count as asleep, which is why
    // `Solid::moveTo` updates its own box.
    _world.setForceUpdateAllAabbs(false);
    // Pairs are handled in sorted order, which keeps the order of Bullet's hash table out of the
    // result.
    _world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    _world.getDispatchInfo().m_allowedCcdPenetration = 0;
    _world.getSolverInfo().m_numIterations = solverIterations;
    // Bullet's own rule, the product, would let nothing bounce on plain ground.
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        // A ball of 0.8 on ground of 0 bounces with 0.8, where the product would give 0. The
        // callback is global to Bullet, not a setting of this world.
        return std::max(a->getRestitution(), b->getRestitution());
    };

    // The last phase before the steps, and the first after them.
    world().onPhase(Phase::Interface, [this] { showBodies(1); });
    world().onPhase(Phase::Physics, [this] { step(); });
    // A share of 0.25 draws a body a quarter of the way from its previous pose to its current one.
    // The call with 1 before the next steps puts it back on the current pose.
    world().onPhase(Phase::Navigation, [this] { showBodies(world().physicsStepShare()); });
    world().onPhase(Phase::Layout, [this] { beginSweeps(); });
}

// A serial of 0 means never added before. A collider that returns keeps its old serial and so its
// old place: 2 goes back between 1 and 3. `remove` relies on this order for its binary search.
void PhysicsScene::add(Collider& collider) {
    if (*collider._serial == 0)
        *collider._serial = ++_lastSerial;
    const auto place = std::ranges::lower_bound(_colliders, *collider._serial, {}, &ColliderState::serial);
    *collider._state = _colliders.insert(place, std::make_unique<ColliderState>(collider))->get();
}

void PhysicsScene::remove(Collider& collider) {
    // The state must live until its solids are gone and the contacts have forgotten it, so it is
    // erased last.
    ColliderState& state = *std::exchange(*collider._state, nullptr);
    dropSolidsOf(state);
    _contacts.forget(state);
    _colliders.erase(std::ranges::lower_bound(_colliders, state.serial, {}, &ColliderState::serial));
}

void PhysicsScene::add(Body& body) {
    ++_bodiesVersion;
    _bodyByObject[&body.object()] = _bodies.emplace_back(std::make_unique<BodyState>(body)).get();
    markCollidersBelow(body);
}

void PhysicsScene::remove(Body& body) {
    const auto place = std::ranges::find_if(_bodies, [&](const auto& state) { return &state->body == &body; });
    BodyState* leaving = place->get();
    // Goes first, while the body's state is whole: it also makes joints let go of the solid and
    // wakes sleeping neighbours.
    dropSolid(leaving->solid);
    for (const auto& collider : _colliders)
        if (collider->body == leaving) {
            // Being stale, the collider looks for the next body further up when it is refreshed.
            collider->body = nullptr;
            collider->stale = true;
        }
    for (const auto& other : _bodies)
        if (other->hangsOn == leaving)
            other->hangsOn = nullptr;
    // `showBodies` walks this list between steps, before `step` builds it anew.
    std::erase(_moving, leaving);
    ++_bodiesVersion;
    _bodyByObject.erase(&body.object());
    _bodies.erase(place);
}

void PhysicsScene::add(Joint& joint) {
    _joints.push_back(std::make_unique<JointState>(joint));
}

void PhysicsScene::remove(Joint& joint) {
    std::erase_if(_joints, [&](const auto& state) { return &state->joint == &joint; });
}

BodyState* PhysicsScene::bodyOn(const Object& object) const {
    const auto found = _bodyByObject.find(&object);
    return found == _bodyByObject.end() ? nullptr : found->second;
}

void PhysicsScene::markCollidersBelow(const Body& body) {
    for (const Collider* collider : body.object().allInChildren<Collider>())
        if (ColliderState* state = *collider->_state)
            state->stale = true;
}

ColliderState& PhysicsScene::refresh(ColliderState& state) {
    const Object& object = state.object;
    const std::uint32_t version = object.poseVersion();
    if (version == state.poseVersion && !state.stale)
        return state;
    state.volume.place(state.collider._shape, {object.pointToWorld(state.collider._center), object.rotation()},
                       object.worldScale());
    // The nearest body upwards wins. A body on the collider's own object stays the nearest
    // whatever the parent, so that case needs no search.
    if (state.stale || !state.body || &state.body->object != &object) { // it may have a new parent
        state.body = nullptr;
        for (const Object* holder = &object; holder && !state.body; holder = holder->parent())
            state.body = bodyOn(*holder);
    }
    state.poseVersion = version;
    state.stale = false;
    state.obstacleMoved = true;
    return state;
}

void PhysicsScene::setLayersCollide(int layerA, int layerB, bool collide) {
    if (((_layersMet.at(layerA) & layerBit(layerB)) != 0) == collide)
        return;
    _layersMet.at(layerA) ^= layerBit(layerB);
    // For a layer with itself, a second flip would undo the first.
    if (layerA != layerB)
        _layersMet.at(layerB) ^= layerBit(layerA);
    for (BodyState* body : _moving) // Bullet asks about a pair only when it first comes close
        dropSolid(body->solid);
}

void PhysicsScene::ignoreCollision(Collider& a, Collider& b) {
    for (const auto& [own, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        std::erase(*own->_ignored, Ref<Collider>{});
        own->_ignored->push_back(other);
    }
    // Dropping one side is enough, since Bullet's pair goes when either of its solids leaves the
    // world.
    if (*a._state)
        dropSolidsOf(**a._state);
}

// Two colliders without a body have equal null bodies, so they never meet. The layer table is kept
// symmetric, so one lookup serves both directions.
bool PhysicsScene::meet(const ColliderState& a, const ColliderState& b) const {
    return a.body != b.body && (_layersMet[a.object.layer] & layerBit(b.object.layer)) && !a.ignores(b);
}

bool PhysicsScene::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Solid &first = solidOf(*a), &second = solidOf(*b);
    if (first.mass == 0 && second.mass == 0)
        return false;
    // One pair of parts that may meet lets in the two solids whole. A solid without parts collides
    // with nothing.
    for (const Solid::Part& one : first.parts)
        for (const Solid::Part& other : second.parts)
            if (meet(*one.collider, *other.collider) && !belongTogether(one.collider->body, other.collider->body))
                return true;
    return false;
}

void PhysicsScene::dropSolid(std::unique_ptr<Solid>& solid) {
    if (!solid)
        return;
    if (solid->mass > 0)
        for (const auto& joint : _joints)
            if (joint->holds(*solid))
                joint->release();
    // Must come before the reset, as the bounds are read from the solid's broadphase proxy.
    // Whatever slept against the solid has to notice that it is gone.
    wakeBodiesIn(solid->bounds());
    solid.reset();
}

void PhysicsScene::dropSolidsOf(ColliderState& state) {
    dropSolid(state.obstacle);
    for (BodyState* body : _moving)
        if (body->solid && std::ranges::count(body->solid->parts, &state, &Solid::Part::collider) > 0)
            dropSolid(body->solid);
}

void PhysicsScene::wakeBodiesIn(const Bounds& bounds) {
    for (BodyState* body : _moving)
        if (body->solid && !body->solid->rigid->isActive() && touch(bounds, body->solid->bounds()))
            body->solid->rigid->activate();
}

} // namespace dustmark
