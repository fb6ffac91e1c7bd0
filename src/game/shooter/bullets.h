#pragma once

#include "game/topdown/straight_bullet.h"

namespace dustmark {

/// A bullet of the hero's revolvers, which may hit critically.
class HeroBullet : public StraightBullet {
public:
    Template critTextPrefab;

    HeroBullet() { Speed = 20; }

private:
    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void BulletHit(Object& struck, Vec3 point);
    void showCriticalText();
};

/// An enemy's bullet. It passes through other enemies.
class EnemyBullet : public StraightBullet {
private:
    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    /// False when nothing along the ray stopped it.
    bool hitAlong(Ray ray, float length);
    void BulletHit(Object& struck, Vec3 point, Vec3 normal);
};

} // namespace dustmark
