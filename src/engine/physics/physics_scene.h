#pragma once

#include "engine/physics/contacts.h"

#include <array>
#include <unordered_map>

namespace dustmark {

/// All running colliders, bodies and joints of a launch, and the step that moves them. Rays and triggers work on the
/// colliders' volumes; Bullet's world holds only the moving bodies and what has come near them, so that animated
/// figures and far scenery cost it nothing.
class PhysicsScene : private btOverlapFilterCallback {
public:
    PhysicsScene();

    Vec3 gravity{0, -9.81f, 0};

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Body& body);
    void remove(Body& body);
    void add(Joint& joint);
    void remove(Joint& joint);

    void setLayersCollide(int layerA, int layerB, bool collide);
    void ignoreCollision(Collider& a, Collider& b);

    /// In order of their serials. Refresh one before reading its volume or body.
    const std::vector<std::unique_ptr<ColliderState>>& colliders() const { return _colliders; }
    ColliderState& refresh(ColliderState& state);
    bool overlap(const Volume& a, const Volume& b);

private:
    BodyState* bodyOn(const Object& object) const;
    void markCollidersBelow(const Body& body);
    bool meet(const ColliderState& a, const ColliderState& b) const;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void dropSolid(std::unique_ptr<Solid>& solid);
    void dropSolidsOf(ColliderState& state);
    void wakeBodiesIn(const Bounds& bounds);

    // physics_scene_step.cpp
    void step();
    void showBodies(float share);
    void adoptPoses(bool smooth);
    void simulate(float step);
    void linkJoints();
    void updateSolids();
    void holdRagdollsTogether();
    void updateObstacles(float step);
    void keepOutOf(const ColliderState& mesh);

    // physics_scene_contacts.cpp
    void beginSweeps();
    std::vector<Contacts::Touch> findCollisions();
    std::vector<Contacts::Touch> findOverlaps();
    void sweep(ColliderState& mover, std::vector<Contacts::Touch>& found) const;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::vector<std::unique_ptr<ColliderState>> _colliders;
    std::vector<std::unique_ptr<BodyState>> _bodies;
    std::vector<std::unique_ptr<JointState>> _joints;
    std::unordered_map<const Object*, BodyState*> _bodyByObject;
    /// Changes whenever a body comes or goes. It starts above the 0 that a new joint's state holds, so that each new
    /// joint finds its bodies.
    std::uint32_t _bodiesVersion = 1;
    /// The bodies that are not kinematic, parents before their children.
    std::vector<BodyState*> _moving;
    std::vector<std::pair<int, BodyState*>> _movingByDepth;
    // For finding overlaps.
    std::vector<const ColliderState*> _withBody, _triggers;
    std::array<LayerMask, 32> _layersMet;
    std::uint32_t _lastSerial = 0;
    Contacts _contacts;
};

PhysicsScene& physicsScene();

} // namespace dustmark
