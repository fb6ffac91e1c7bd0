#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace dustmark {

struct BodyState;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets the physics move its object, with the colliders on and below it. Setting the object's pose teleports it.
/// During a physics step the object is where the body is; for the rest of the tick it is between the last two steps.
class Body : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only through its transform; it pushes others and sets off triggers.
    bool kinematic = false;
    /// The physics never turns it: for characters.
    bool upright = false;
    /// The physics never changes its height.
    bool keepsHeight = false;
    /// Small and fast: triggers and solids are tested along its whole way.
    bool swept = false;

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 radiansPerSecond);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Falls off to nothing at `radius` (0: no fall-off); `lift` pushes as if the blast were that much lower.
    void addExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// Goes there in the next step, sliding along whatever is in the way.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);

private:
    friend struct BodyState;
    friend class PhysicsScene;

    struct Push {
        Vec3 force, torque;
        std::optional<Vec3> point;
        ForceMode mode;
    };
    /// What the next step is to carry out.
    struct Orders {
        std::vector<Push> pushes;
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        bool newVelocity = false;
    };

    void onEnable() override;
    void onDisable() override;

    Vec3 _velocity, _angularVelocity;
    Transient<Orders> _orders;
};

/// Hangs its object's body on another, like a shoulder or a knee. The limits count from the pose that the two have
/// when the joint is first enabled; it holds while its body is not kinematic. Bodies that hang together pass through
/// each other.
class Joint : public Component {
public:
    Ref<Body> connectedTo;
    /// Degrees about the object's own x, y and z.
    Vec3 lowerLimits{-30.f};
    Vec3 upperLimits{30.f};

private:
    friend struct JointState;

    void onEnable() override;
    void onStart() override { rememberRest(); }
    void onDisable() override;
    void rememberRest();

    /// The object's rotation as the connected body sees it.
    std::optional<Quat> _rest;
};

} // namespace dustmark
