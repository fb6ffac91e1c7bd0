#include "engine/physics/physics_scene.h"

namespace dustmark {
namespace {

// The middle one of three Euler angles cannot reach a right angle.
constexpr float widestMiddleAngle = 80;
// The share by which a pose beyond the limits is put right in a step: an animation may well end in one.
constexpr float limitStiffness = 0.15f;
constexpr float socketStiffness = 0.6f;
// The torque, per unit of the limb's mass, with which a joint resists; it lets a fallen figure come to rest.
constexpr float jointFriction = 0.12f;
constexpr float buckleRate = 5;
constexpr int firstAngularAxis = 3;

int narrowestAxis(Vec3 lower, Vec3 upper) {
    const Vec3 reach = glm::max(glm::abs(lower), glm::abs(upper));
    if (reach.y <= reach.x && reach.y <= reach.z)
        return 1;
    return reach.z <= reach.x ? 2 : 0;
}

} // namespace

void Joint::onEnable() {
    rememberRest();
    physicsScene().add(*this);
}

void Joint::onDisable() {
    physicsScene().remove(*this);
}

void Joint::rememberRest() {
    if (!_rest && connectedTo)
        _rest = inverse(connectedTo->object().rotation()) * object().rotation();
}

void JointState::update() {
    if (!body || !body->solid || !body->hangsOn) {
        release();
        _limp = false;
        return;
    }
    Solid* other = body->hangsOn->solid.get();
    if (_own != body->solid.get() || _other != other || _lowerLimits != joint.lowerLimits ||
        _upperLimits != joint.upperLimits)
        connect(*body->solid, other);
    if (!std::exchange(_limp, true))
        buckle();
    if (!_other) { // hung on an anchor
        _anchor->setWorldTransform(toBullet(poseOf(body->hangsOn->object)));
        _own->rigid->activate();
    }
}

void JointState::connect(Solid& own, Solid* other) {
    release();
    joint.rememberRest();
    _own = &own;
    _other = other;
    _lowerLimits = joint.lowerLimits;
    _upperLimits = joint.upperLimits;

    const Pose socket{poseOf(body->hangsOn->object).toLocal(body->object.position()), *joint._rest};
    const int middle = narrowestAxis(_lowerLimits, _upperLimits);
    constexpr std::array orderWithMiddle{RO_YXZ, RO_XYZ, RO_XZY};
    _constraint.emplace(*own.rigid, other ? *other->rigid : _anchor.emplace(0.f, nullptr, nullptr),
                        toBullet(own.centerOfMass.inverted()),
                        toBullet(other ? other->centerOfMass.inverted() * socket : socket), orderWithMiddle[middle]);
    for (int side = 0; side < 3; ++side) {
        const float widest = side == middle ? widestMiddleAngle : 180;
        const int turn = firstAngularAxis + side;
        _constraint->setParam(BT_CONSTRAINT_STOP_ERP, socketStiffness, side);
        _constraint->setParam(BT_CONSTRAINT_STOP_ERP, limitStiffness, turn);
        _constraint->setLimit(turn, radians(std::max(_lowerLimits[side], -widest)),
                              radians(std::min(_upperLimits[side], widest)));
        _constraint->enableMotor(turn, true);
        _constraint->setMaxMotorForce(turn, jointFriction * own.mass);
    }
    own.world.addConstraint(&*_constraint);
}

// A figure that nothing pushes would go on standing on its straight legs.
void JointState::buckle() {
    const Vec3 towardsMiddle = body->object.rotation() * radians(_lowerLimits + _upperLimits) / 2.f;
    body->body.addTorque(towardsMiddle * buckleRate, ForceMode::VelocityChange);
}

void JointState::release() {
    if (!_own)
        return;
    _own->world.removeConstraint(&*_constraint);
    _own->rigid->activate();
    _constraint.reset();
    _anchor.reset();
    _own = _other = nullptr;
}

} // namespace dustmark
