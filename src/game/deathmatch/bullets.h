#pragma once

#include "game/deathmatch/enemy_data.h"
#include "game/topdown/straight_bullet.h"

namespace dustmark::Deathmatch {

/// A bullet of the hero's. It never hits critically.
class HeroBullet : public StraightBullet {
public:
    static constexpr const char* templatePath = "Bullets/Hero/Hero bullet";
    static constexpr const char* pelletPath = "Bullets/Hero/Hero bullet shotgun";

    /// The shooter, whose own parts it does not touch.
    Ref<Object> Parent;

    HeroBullet() { Speed = 20; }

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void BulletHit(Object& struck, Vec3 point, Vec3 normal);
};

/// A bot's bullet, which hits other bots as well as the hero.
class EnemyBullet : public StraightBullet {
public:
    static constexpr const char* templatePath = "Bullets/Enemy/Enemy bullet";
    static constexpr const char* pelletPath = "Bullets/Enemy/Enemy bullet shotgun";

    /// The shooter's, who is credited with the kill even if he has died meanwhile.
    EnemyData* enemyData = nullptr;

private:
    void onStart() override;
    void onPhysicsStep() override;
    void BulletHit(const RayHit& hit);
    float damageToBots() const;
};

} // namespace dustmark::Deathmatch
