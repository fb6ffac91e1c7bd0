#pragma once

#include "engine/scene/object.h"

// The visible bullets. They do no damage: whoever fires one decides what it hits.
namespace dustmark {

inline constexpr const char* tracerPath = "prebaf/VFX/Bullet";

/// The tracer of the bandits and the bonus weapons, which bursts on entering an object named "collider".
class BulletTrailEffect : public Component {
public:
    float Speed = 2;

    void setVector(const Object& target);
    /// Bigger, faster and gone sooner.
    void setVector(Vec3 target);

    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
    void onPhysicsStep() override;
    void flyTo(Vec3 target);

    bool isStart = false;
    Vec3 _vec;
    Vec3 _targetForEffect;
};

/// The tracer of the enemy snipers, so fast that it looks ahead for walls.
class BulletTrailEffectSniper : public Component {
public:
    float Speed = 20;
    /// Bursts near a target named "col", instead of on the wall ahead.
    bool _oldLogic = false;

    void setVector(Object& target);
    /// Lands up to 1.5 units off.
    void setVector(Vec3 target);
    void hitOnWall(Vec3 pos);

private:
    void onPhysicsStep() override;
    void flyTo(Vec3 target);
    void burstOnWallAhead();

    bool isStart = false;
    bool _isCollTocka = false;
    bool _onHitWall = false;
    Ref<Object> _target;
    Vec3 _vec;
    Vec3 _hitWallPos;
};

} // namespace dustmark
