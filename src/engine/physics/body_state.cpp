/*
 * Carries a body's motion between its object's transform and its Bullet rigid body. `adoptPose`
 * takes in moves made through the transform, `beginStep` turns the queued orders into velocities
 * for Bullet, `endStep` reads the outcome back and empties the orders, and `show` places the
 * object between the last two poses. `_shown` and `_shownVersion` tell the body's own writes to
 * the transform from those of others. Both step methods dereference `solid`, so it has to be made
 * before them.
 */
#include "engine/physics/states.h"

namespace dustmark {
namespace {

// Bullet takes a mass of 0 for a body that cannot move, so smaller masses are raised to this.
constexpr float lightestMass = 0.001f;
constexpr float fastestSpin = 20; // radians per second
constexpr float limbAngularDrag = 1.5f;
// A longer move by the transform is a jump, and is not drawn as a movement.
constexpr float longestSmoothMove = 1;
constexpr float samePlace = 0.002f;
constexpr float sameRotation = 0.9999f;
constexpr int longestChain = 32;

// The clamp keeps a strong drag from reversing the motion: a drag of 60 over a step of 0.02 gives
// 1 - 1.2, which becomes 0.
Vec3 dragged(Vec3 velocity, float drag, float step) {
    return velocity * clamp01(1 - drag * step);
}

} // namespace

BodyState::BodyState(Body& body) : body(body), object(body.object()) {}

// The limit on the links ends the walk even when joints hang on each other in a ring.
const BodyState& BodyState::root() const {
    const BodyState* top = this;
    for (int links = 0; top->hangsOn && links < longestChain; ++links)
        top = top->hangsOn;
    return *top;
}

void BodyState::adoptPose(bool smooth) {
    // The first call after `moving` was reset takes the transform as it is, so nothing is blended
    // from an outdated pose.
    if (!std::exchange(moving, true)) {
        previous = current = _wanted = _shown = poseOf(object);
        return;
    }
    if (object.poseVersion() == _shownVersion)
        return;
    const Pose now = poseOf(object);
    if (now == _shown)
        return;
    // Position and rotation are taken over separately. The shown pose may lag behind `current`, so
    // turning an object must not set its simulated position back to the shown one.
    if (now.position != _shown.position) {
        current.position = now.position;
        if (!smooth || distance(previous.position, now.position) > longestSmoothMove)
            previous.position = now.position;
    }
    if (now.rotation != _shown.rotation) {
        current.rotation = now.rotation;
        if (!smooth)
            previous.rotation = now.rotation;
    }
    _shown = now;
    if (solid) {
        solid->moveTo(current);
        solid->rigid->activate();
    }
}

void BodyState::show(float share) {
    Pose wanted = current;
    if (share < 1 && previous.position != current.position)
        wanted.position = lerp(previous.position, current.position, share);
    if (share < 1 && previous.rotation != current.rotation)
        wanted.rotation = lerp(previous.rotation, current.rotation, share);
    if (wanted == _wanted && object.poseVersion() == _shownVersion)
        return;
    object.setPose(wanted.position, wanted.rotation);
    _wanted = wanted;
    // Read back instead of copied from `wanted`, because `adoptPose` compares exactly and would
    // take any rounding on the way through the object for a move by someone else.
    _shown = poseOf(object);
    _shownVersion = object.poseVersion();
}

void BodyState::moveKinematic() {
    if (body._orders->position)
        object.setPosition(*body._orders->position);
    if (body._orders->rotation)
        object.setRotation(*body._orders->rotation);
    *body._orders = {};
    body._velocity = body._angularVelocity = {};
    // Once the body is no longer kinematic, `adoptPose` starts afresh from the transform.
    moving = false;
}

bool BodyState::solidIsCurrent() const {
    if (!solid || solid->mass != std::max(body.mass, lightestMass))
        return false;
    // Offsets are compared in the object's own space, so moving the whole object does not call for
    // a new solid, but shifting a collider within it does. A quaternion and its negative are the
    // same rotation, hence the `abs`; 0.9999 allows a turn of about 1.6 degrees.
    const Pose intoBody = poseOf(object).inverted();
    return std::ranges::equal(solid->parts, solidColliders, [&](const Solid::Part& part, const ColliderState* state) {
        const Pose offset = intoBody * state->volume.pose();
        return part.matches(*state) && distance(offset.position, part.offset.position) < samePlace &&
               std::abs(dot(offset.rotation, part.offset.rotation)) > sameRotation;
    });
}

void BodyState::makeSolid(btDynamicsWorld& world) {
    std::vector<Solid::Part> parts;
    for (ColliderState* state : solidColliders)
        parts.emplace_back(*state, poseOf(object).inverted() * state->volume.pose());
    solid = std::make_unique<Solid>(world, std::move(parts), std::max(body.mass, lightestMass), current, this);
}

void BodyState::beginStep(Vec3 gravity, float step) {
    btRigidBody& rigid = *solid->rigid;
    const Body::Orders& orders = *body._orders;
    // A sleeping body is left alone unless it has orders, its gravity has changed, or it still has
    // a velocity while nothing pulls it.
    const bool ordered = orders.newVelocity || orders.position || orders.rotation || !orders.pushes.empty();
    const btVector3 pull = toBullet(body.useGravity && !body.keepsHeight ? gravity : Vec3{});
    if (ordered || pull != rigid.getGravity() || (pull.isZero() && body._velocity != Vec3{}))
        rigid.activate();
    if (!rigid.isActive())
        return;

    const Vec3 freedom{1, body.keepsHeight ? 0 : 1, 1};
    rigid.setGravity(pull);
    rigid.setLinearFactor(toBullet(freedom));
    rigid.setAngularFactor(body.upright ? 0 : 1);
    if (orders.rotation) {
        current.rotation = *orders.rotation;
        solid->moveTo(current);
    }
    // Pushes come before the drag, so they are damped in the same step, and before the clamp, so
    // they cannot exceed the fastest spin.
    for (const Body::Push& push : orders.pushes)
        applyPush(push, step);
    const float angularDrag = jointed ? std::max(body.angularDrag, limbAngularDrag) : body.angularDrag;
    body._velocity = dragged(body._velocity, body.drag, step) * freedom;
    body._angularVelocity =
        body.upright ? Vec3{} : clampLength(dragged(body._angularVelocity, angularDrag, step), fastestSpin);
    rigid.setAngularVelocity(toBullet(body._angularVelocity));
    steer(step);
}

void BodyState::applyPush(const Body::Push& push, float step) {
    const bool lasting = push.mode == ForceMode::Force || push.mode == ForceMode::Acceleration;
    const bool byMass = push.mode == ForceMode::Force || push.mode == ForceMode::Impulse;
    const float time = lasting ? step : 1;
    // Modes that disregard mass are multiplied by it here, so that one impulse serves both the
    // division below and the twist about `point`. On a mass of 2, a `Force` of 10 over a step of
    // 0.02 gives an impulse of 0.2 and adds 0.1 to the velocity; a `VelocityChange` of 3 gives 6
    // and adds 3.
    const Vec3 impulse = push.force * time * (byMass ? 1 : solid->mass);
    const auto spinFrom = [&](Vec3 twist) {
        return fromBullet(solid->rigid->getInvInertiaTensorWorld() * toBullet(twist));
    };
    body._velocity += impulse / solid->mass;
    body._angularVelocity += byMass ? spinFrom(push.torque * time) : push.torque * time;
    if (push.point)
        body._angularVelocity +=
            spinFrom(cross(*push.point - fromBullet(solid->rigid->getCenterOfMassPosition()), impulse));
}

void BodyState::steer(float step) {
    btRigidBody& rigid = *solid->rigid;
    const Body::Orders& orders = *body._orders;
    if (body.upright && !solid->parts.empty()) {
        // A character must not cling to walls, so it has no friction; its feet brake it when nothing drives it.
        rigid.setFriction(0);
        // A friction of 0.6 under a gravity of 10 takes off 0.12 of sideways speed in a step of
        // 0.02. The vertical speed is left as it is.
        const float braking = solid->parts[0].friction * rigid.getGravity().length() * step;
        if (touching && !orders.newVelocity)
            body._velocity = moveTowards(body._velocity, Vec3{0, body._velocity.y, 0}, braking);
    }
    Vec3 velocity = body._velocity;
    if (orders.position) {
        const Vec3 way = *orders.position - current.position;
        // A way of 0.1 in a step of 0.02 adds a speed of 5. It goes to Bullet alone and not into
        // `_velocity`, so obstacles can stop it and it does not outlast the order.
        velocity += (body.keepsHeight ? flat(way) : way) / step;
    }
    rigid.setLinearVelocity(toBullet(velocity));
}

void BodyState::endStep() {
    const btRigidBody& rigid = *solid->rigid;
    const Body::Orders orders = std::exchange(*body._orders, {});
    const Vec3 velocity = fromBullet(rigid.getLinearVelocity());
    body._angularVelocity = fromBullet(rigid.getAngularVelocity());
    // `current` still holds the place before the step, so this asks whether the order was level.
    // If so, a falling speed of -3 stays and a rising 2 becomes 0; an order that changes the
    // height leaves 0.
    if (orders.position) // the way there leaves no momentum behind, but a fall goes on
        body._velocity.y =
            std::abs(orders.position->y - current.position.y) < samePlace ? std::min(velocity.y, 0.f) : 0;
    else
        body._velocity = velocity;
    if (!rigid.isActive())
        return;
    const Pose reached = solid->pose();
    current.position = body.keepsHeight ? withY(reached.position, current.position.y) : reached.position;
    if (!body.upright)
        current.rotation = reached.rotation;
}

} // namespace dustmark
