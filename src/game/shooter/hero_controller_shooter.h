#pragma once

#include "game/topdown/top_down_hero.h"

namespace dustmark {

class Enemy;

/// The hero of a contract. His health carries over from level to level; only a revival refills it.
class HeroControllerShooter : public TopDownHero {
public:
    static inline Ref<HeroControllerShooter> instance;

    /// How near an enemy must be to become his target unprovoked.
    float _shootingRaduisFind = 7;
    float _soundValueStep = 0.3f;

    /// Arms him for a level; nobody fights until the joystick is pushed again.
    void InitHero();
    void SetIntroWalk(bool walk);
    /// If it kills him, he is thrown away from `damagePoint`.
    void SetDamage(float damageValue, Vec3 damagePoint);
    void Revive();

    /// An enemy has noticed him.
    void AddEnemyToAgrList(Enemy& _enemy);
    /// An enemy is dying, and has already left the registry.
    void RemoveEnemyFromAgrList(Enemy& _enemy);

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

    void FindEnemyToShot() override;
    bool CheckShotPossibilityRayCast() const override;
    void shoot(Vec3 firePoint) override;
    void onFirstMove() override;

    bool isInPlay() const;
    void preferIfNearer(Ref<Object> candidate);
    void BulletShot(Vec3 firePoint, Vec3 direction);
    void HeroKilled(Vec3 damagePoint);
    void EnemyKilled(Object& enemy);
    Routine collectLoot();
    Routine footstep();
    void leaveLevel();

    Refs<Enemy> agrEnemiesList;
    RoutineHandle _footstep;
};

} // namespace dustmark
