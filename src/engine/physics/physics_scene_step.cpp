/*
 * Carries out one physics step. Kinematic bodies move first; the others are listed by depth, take
 * over the poses that the game gave them, and get their joints and solids before Bullet runs.
 * Obstacles enter Bullet's world only where a moving body could get to them within the step.
 * Afterwards the objects are put at their new poses, and overlaps and collisions are reported.
 * `_moving`, rebuilt here each time, is the list that nearly all of these stages share.
 */
#include "engine/physics/physics_scene.h"

namespace dustmark {
namespace {

// How much faster than its whole ragdoll a limb may fly.
constexpr float fastestLimb = 7;
// Room for what a collision adds to a body's way within a step.
constexpr float reachMargin = 0.5f;

int depthOf(const Object& object) {
    return object.parent() ? 1 + depthOf(*object.parent()) : 0;
}

/// Boxes around everywhere that the bodies can get to in a step; neighbours in the list share one.
std::vector<Bounds> reachesOf(const std::vector<BodyState*>& bodies, float step) {
    std::vector<Bounds> reaches;
    reaches.reserve(bodies.size());
    for (const BodyState* body : bodies) {
        const Solid& solid = *body->solid;
        if (solid.parts.empty())
            continue;
        // At a speed of 10 and a step of 0.02 the box grows by 0.2 + 0.5 = 0.7 on its sides.
        const Bounds reach = grown(solid.bounds(), solid.rigid->getLinearVelocity().length() * step + reachMargin);
        // Only the first box that touches is widened. Boxes may still overlap each other, which
        // does no harm, as they only answer whether something is in reach.
        const auto near = std::ranges::find_if(reaches, [&](const Bounds& other) { return touch(reach, other); });
        if (near == reaches.end())
            reaches.push_back(reach);
        else
            *near = joined(*near, reach);
    }
    return reaches;
}

} // namespace

void PhysicsScene::step() {
    for (const auto& state : _bodies)
        if (state->body.kinematic) {
            // Matters for a body that has just become kinematic: it gives up its solid, and its
            // colliders can then stand as obstacles.
            dropSolid(state->solid);
            state->moveKinematic();
        }
    // Each depth is found once, not at every comparison; each body goes after those no deeper, as in a stable sort.
    _movingByDepth.clear();
    for (const auto& state : _bodies)
        if (!state->body.kinematic) {
            const int depth = depthOf(state->object);
            _movingByDepth.insert(
                std::ranges::upper_bound(_movingByDepth, depth, {}, &std::pair<int, BodyState*>::first),
                {depth, state.get()});
        }
    // With parents first, placing a parent cannot carry off a child that has already been put at
    // its own pose.
    _moving.clear();
    for (const auto& [depth, state] : _movingByDepth)
        _moving.push_back(state);

    std::vector<Contacts::Touch> collisions;
    beginSweeps();
    if (!_moving.empty()) {
        simulate(time().delta);
        // Runs before `endStep`, so that `touching` is already set for this step when a body ends
        // it.
        collisions = findCollisions();
        for (BodyState* state : _moving) {
            state->endStep();
            state->show(1);
        }
    }
    // The overlaps are tested on volumes refreshed from the objects, so the objects must have been
    // shown at their final poses by now.
    _contacts.reportOverlaps(findOverlaps());
    _contacts.reportCollisions(std::move(collisions));
}

void PhysicsScene::adoptPoses(bool smooth) {
    for (BodyState* state : _moving)
        state->adoptPose(smooth);
}

void PhysicsScene::showBodies(float share) {
    // Comes first, or `show` would overwrite what the game has done to the objects since they were
    // last shown.
    adoptPoses(false);
    // A body may have turned kinematic since `step` made the list.
    for (BodyState* state : _moving)
        if (!state->body.kinematic)
            state->show(share);
}

void PhysicsScene::simulate(float step) {
    // Must precede `adoptPoses`: a pose that the game has set then lies between `previous` and
    // `current` and is drawn as a movement.
    for (BodyState* state : _moving)
        state->previous = state->current;
    adoptPoses(true);
    // Has to come before the solids, because a jointed body's solid is made with a larger inertia.
    // The joints update only after that, when the solids that they hold exist.
    linkJoints();
    updateSolids();
    for (const auto& joint : _joints)
        joint->update();
    for (BodyState* state : _moving)
        state->beginStep(gravity, step);
    // Follows `beginStep`, which hands over the pushes, and precedes the obstacles, whose reach
    // depends on the bodies' speed.
    holdRagdollsTogether();
    updateObstacles(step);
    // With 0 substeps Bullet advances by exactly this step, without splitting or interpolating it.
    _world.stepSimulation(step, 0);
    for (const auto& state : _colliders)
        if (state->obstacle && state->volume.isMesh())
            keepOutOf(*state);
}

// Triangles have no thickness: a flat, tumbling thing can work its way through them in spite of the sweep.
void PhysicsScene::keepOutOf(const ColliderState& mesh) {
    for (const BodyState* state : _moving) {
        Solid& solid = *state->solid;
        btRigidBody& rigid = *solid.rigid;
        if (!rigid.isActive() || solid.parts.empty() || !meet(*solid.parts[0].collider, mesh))
            continue;
        // `current` still holds the pose from before the simulation, as `endStep` has not run yet.
        const Vec3 from = state->current.toWorld(solid.centerOfMass.position);
        const Vec3 to = fromBullet(rigid.getCenterOfMassPosition()), way = normalized(to - from);
        const float radius = solid.parts[0].collider->volume.innerRadius();
        // Looks half a radius beyond the new centre: for a radius of 0.2 and a way of 0.1, the ray
        // is 0.2 long. On a hit the centre is set 0.2 off the surface, and the part of the
        // velocity along the normal is removed.
        if (const auto hit = mesh.volume.cast({from, way}, 0, distance(from, to) + radius / 2)) {
            rigid.translate(toBullet(hit->point + hit->normal * radius - to));
            rigid.setLinearVelocity(toBullet(projectOnPlane(fromBullet(rigid.getLinearVelocity()), hit->normal)));
        }
    }
}

void PhysicsScene::linkJoints() {
    for (const auto& state : _bodies) {
        state->hangsOn = nullptr;
        state->jointed = false;
    }
    for (const auto& state : _joints) {
        // Comparing pointers alone is not enough, since a new body may get the address of one that
        // has gone; the version tells them apart.
        if (const Body* connected = state->joint.connectedTo.get();
            connected != state->linkedTo || state->linkedWith != _bodiesVersion) {
            state->body = bodyOn(state->joint.object());
            state->connected = connected ? bodyOn(connected->object()) : nullptr;
            state->linkedTo = connected;
            state->linkedWith = _bodiesVersion;
        }
        BodyState* other = state->connected;
        // A joint to nothing, or to its own body, links no bodies. If a body has several joints,
        // the last one in the list decides what it hangs on.
        if (state->body && other && other != state->body) {
            state->body->hangsOn = other;
            state->body->jointed = other->jointed = true;
        }
    }
}

void PhysicsScene::updateSolids() {
    for (BodyState* state : _moving)
        state->solidColliders.clear();
    for (const auto& state : _colliders) {
        refresh(*state);
        const bool carried = state->body && state->body->moving;
        // An obstacle has exactly one part. It is given up when its collider comes under a moving
        // body, turns into a trigger, or differs from that part in shape, layer, friction or
        // bounciness.
        if (carried || state->collider.isTrigger || (state->obstacle && !state->obstacle->parts[0].matches(*state)))
            dropSolid(state->obstacle);
        if (carried && !state->collider.isTrigger && !state->volume.isMesh())
            state->body->solidColliders.push_back(state.get());
    }
    // Needs the finished lists of solid colliders, hence a loop of its own.
    for (BodyState* state : _moving)
        if (!state->solidIsCurrent()) {
            dropSolid(state->solid);
            state->makeSolid(_world);
        }
}

// A bullet's whole push lands on one light limb, which would tear out of its socket. The excess goes to the whole
// figure instead, whose momentum stays the same.
void PhysicsScene::holdRagdollsTogether() {
    const auto velocityOf = [](const BodyState* limb) { return fromBullet(limb->solid->rigid->getLinearVelocity()); };
    std::vector<BodyState*> limbs;
    for (const BodyState* top : _moving) {
        // Leaves one body per figure: the one that others hang on and that hangs on nothing
        // itself.
        if (!top->jointed || top->hangsOn)
            continue;
        limbs.clear();
        limbs.reserve(_moving.size()); // at once, for every figure
        std::ranges::copy_if(_moving, std::back_inserter(limbs), [top](auto* limb) { return &limb->root() == top; });
        Vec3 momentum;
        float mass = 0, fastest = 0;
        for (const BodyState* limb : limbs) {
            momentum += velocityOf(limb) * limb->solid->mass;
            mass += limb->solid->mass;
        }
        const Vec3 common = momentum / mass;
        for (const BodyState* limb : limbs)
            fastest = std::max(fastest, distance(velocityOf(limb), common));
        if (fastest <= fastestLimb)
            continue;
        for (const BodyState* limb : limbs) {
            // Differences from the common velocity, weighted by mass, add up to zero, so shrinking
            // them all by one factor keeps the momentum. Masses 1 and 9 at speeds 20 and 0 have 2
            // in common; the factor 7 / 18 makes the speeds 9 and about 1.22, and the momentum is
            // still 20.
            limb->solid->rigid->setLinearVelocity(toBullet(lerp(common, velocityOf(limb), fastestLimb / fastest)));
            // Setting a velocity does not wake a sleeping body.
            limb->solid->rigid->activate();
        }
    }
}

void PhysicsScene::updateObstacles(float step) {
    const std::vector<Bounds> reaches = reachesOf(_moving, step);
    const auto inReach = [&](const Bounds& bounds) {
        return std::ranges::any_of(reaches, [&](const Bounds& reach) { return touch(reach, bounds); });
    };
    for (const auto& state : _colliders) {
        std::unique_ptr<Solid>& obstacle = state->obstacle;
        // An obstacle that has not moved stays in the world even when no body is near any more.
        // Reach is tested for those that moved and for colliders that have no obstacle yet.
        if ((obstacle && !state->obstacleMoved) || state->collider.isTrigger || (state->body && state->body->moving))
            continue;
        if (!inReach(state->volume.bounds())) {
            dropSolid(obstacle);
            continue;
        }
        if (obstacle) {
            // Covers the old place and the new one: bodies that rested on the obstacle lose their
            // hold, and others may now be struck by it.
            wakeBodiesIn(joined(obstacle->bounds(), state->volume.bounds()));
            obstacle->moveTo(state->volume.pose());
        } else {
            wakeBodiesIn(state->volume.bounds());
            obstacle =
                std::make_unique<Solid>(_world, std::vector{Solid::Part{*state, {}}}, 0, state->volume.pose(), nullptr);
        }
        state->obstacleMoved = false;
    }
}

} // namespace dustmark
