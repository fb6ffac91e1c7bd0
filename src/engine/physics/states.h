#pragma once

// What the physics keeps for each running collider, body and joint. The physics scene owns them.
#include "engine/physics/body.h"
#include "engine/physics/bullet.h"

namespace dustmark {

/// One object of Bullet's world: a collider that stands in the way, or a moving body with its solid colliders.
struct Solid {
    /// A collider as it was when the solid was made.
    struct Part {
        ColliderState* collider;
        std::shared_ptr<btCollisionShape> shape;
        /// As the body's object sees it.
        Pose offset;
        int layer;
        float friction, bounciness;

        Part(ColliderState& state, const Pose& offset);
        bool matches(const ColliderState& state) const;
    };

    /// Enters the world. A mass of 0 makes an obstacle.
    Solid(btDynamicsWorld& world, std::vector<Part> parts, float mass, const Pose& pose, const BodyState* owner);
    ~Solid();

    static const Solid& of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }
    /// Of its object.
    Pose pose() const { return fromBullet(rigid->getWorldTransform()) * centerOfMass.inverted(); }
    void moveTo(const Pose& pose);
    Bounds bounds() const;
    ColliderState& partAt(Vec3 point) const;

    btDynamicsWorld& world;
    std::vector<Part> parts;
    float mass;
    Pose centerOfMass;
    std::shared_ptr<btCollisionShape> shape;
    std::optional<btRigidBody> rigid;
};

// Each step reads the states of all colliders, bodies and joints. What it reads of most of them comes first and
// fills a single cache line.

struct alignas(64) ColliderState {
    explicit ColliderState(Collider& collider);

    bool ignores(const ColliderState& other) const;

    Collider& collider;
    Object& object;
    BodyState* body = nullptr;
    /// Only while it is solid, does not move by itself, and has been near something that does.
    std::unique_ptr<Solid> obstacle;
    std::uint32_t poseVersion = 0;
    /// Its shape or its body has changed.
    bool stale = true;
    bool obstacleMoved = true;
    /// Its bounds, which come first, end the first line.
    Volume volume;
    std::uint32_t serial;
    /// For a swept body's collider, where its way began.
    std::optional<Vec3> lastCenter;
};

struct alignas(64) BodyState {
    explicit BodyState(Body& body);

    /// The topmost of the bodies that hang together with this one.
    const BodyState& root() const;
    /// Takes over what the game has done to the object's pose since `show`. A `smooth` change is drawn as a movement.
    void adoptPose(bool smooth);
    /// Puts the object that share of the way from the last step's pose to this one's.
    void show(float share);

    /// Carries out a kinematic body's orders.
    void moveKinematic();
    bool solidIsCurrent() const;
    void makeSolid(btDynamicsWorld& world);
    /// Hands the body's fields and orders to its solid.
    void beginStep(Vec3 gravity, float step);
    void endStep();

    Body& body;
    Object& object;
    std::unique_ptr<Solid> solid;

    // Found anew for each step.
    BodyState* hangsOn = nullptr;
    bool jointed = false;
    bool touching = false;

    /// The physics has charge of the object's pose.
    bool moving = false;
    Pose previous, current;

    /// Found anew for each step.
    std::vector<ColliderState*> solidColliders;

private:
    void applyPush(const Body::Push& push, float step);
    void steer(float step);

    /// What `show` asked for, and what the object made of it.
    Pose _wanted, _shown;
    std::uint32_t _shownVersion = 0;
};

struct alignas(64) JointState {
    explicit JointState(Joint& joint) : joint(joint) {}
    ~JointState() { release(); }

    /// Makes, keeps or drops the constraint, as the two bodies now call for.
    void update();
    void release();
    bool holds(const Solid& solid) const { return _own == &solid || _other == &solid; }

    Joint& joint;
    /// The joint's body and the one that it is connected to, as found for `linkedTo` while the scene's bodies were
    /// those of `linkedWith`.
    BodyState *body = nullptr, *connected = nullptr;
    const Body* linkedTo = nullptr;
    std::uint32_t linkedWith = 0;

private:
    void connect(Solid& own, Solid* other);
    void buckle();

    bool _limp = false;
    // Null while there is no constraint: each step reads these, not the flags of the optionals, which lie far off.
    Solid* _own = nullptr;
    Solid* _other = nullptr;
    Vec3 _lowerLimits, _upperLimits;
    /// Stands in for a connected body that the physics does not move.
    std::optional<btRigidBody> _anchor;
    std::optional<btGeneric6DofSpring2Constraint> _constraint;
};

inline Pose poseOf(const Object& object) {
    return {object.position(), object.rotation()};
}

} // namespace dustmark
