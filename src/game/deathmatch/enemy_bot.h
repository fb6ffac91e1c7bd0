#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/template.h"
#include "game/deathmatch/enemy_data.h"
#include "game/deathmatch/gunslinger.h"
#include "game/topdown/fighter.h"
#include "game/topdown/twin_revolvers.h"

namespace dustmark::Deathmatch {

/// One life of a rival in the arena. It wanders in the fight zone (enemy_bot_walking.cpp) and fires at the nearest
/// fighter that it sees (enemy_bot_fighting.cpp). The match's hunter also chases other bots, to stay ahead of the hero.
class EnemyBot : public Fighter, public Gunslinger {
public:
    enum class EnemyStates { Idle, Walk, Hunter, Dead };

    struct EnemyParts {
        Ref<Object> shootPointLeft, shootPointRight;
        Ref<Body> bodyRB, headRB;
        Template healthPackPrefab;
    };

    float walkSpeed = 1;
    /// It wanders no nearer than this to the middle of the zone, and looks for room in steps of this length.
    float minMoveRadius = 5;
    /// It starts with one of the hero's bullets more, or one less.
    float health = 100;
    float damage = 10;
    /// Its pauses last from half of this to all of it.
    float waitTimeout = 2;
    /// Shots per second.
    float fireRate = 1;
    float rotationSpeed = 5;
    /// Anyone nearer crowds it.
    float stopRadius = 2;
    /// Half the side of the square in which it shoots, and of that in which it sees.
    float shootSqr = 6, sensSqr = 7;
    float stopChaseRadius = 4;
    EnemyParts enemyParts;

    /// The hero sets it. A bot that he can fire at sees any distance, so that he cannot pick it off.
    bool isInHeroTrapezoid = false;

    EnemyBot() { bulletSpeed = 20; }

    // Both before it starts.
    void UpdateEnemyData(EnemyData& entry);
    void SetHunter(int leadValue);

    /// `_enemyData` is the attacker's.
    void SetDamage(float damageValue, Vec3 bulletDirection, EnemyData& _enemyData);
    void HealthPowerUp(float healthFill) override;

    EnemyStates EnemyState() const { return enemyState; }
    bool isDead() const { return enemyState == EnemyStates::Dead; }
    /// It is the hunter and short of its lead, so it hits other bots harder.
    bool IsHunterDoubleDamage() const { return isHunterDoubleDamage; }
    Vec3 GetEnemyVelocity() const;
    /// Where its feet will be when a bullet from there arrives.
    Vec3 whereToAim(Vec3 firePoint, float speed) const;

private:
    struct TargetStruct {
        Ref<Object> targetTransform;
        /// Empty for the hero.
        Ref<EnemyBot> targetScript;
        /// Empty for a bot.
        Ref<HeroController> heroScript;

        explicit operator bool() const { return static_cast<bool>(targetTransform); }
    };

    void onStart() override;
    void onPhysicsStep() override;
    void SetMoveState(bool run);
    void flinch();
    void dropHealthPack();
    void die(Vec3 bulletDirection);

    // ---- Walking.
    float pauseLength() const;
    void pause();
    void stopSomeTime();
    std::vector<Vec3> crowd() const;
    void decideMove();
    bool planEscape(const std::vector<Vec3>& others);
    bool planStroll();
    bool planPathTo(Vec3 goal);
    void avoidCrowd();
    Vec3 wayToCorner() const;
    void walk();
    void hunt();
    void turn();

    // ---- Fighting.
    bool sees(const Object& other, float halfSide) const;
    bool notices(const Object& other) const;
    TargetStruct findTarget(float within) const;
    static bool isLiving(const TargetStruct& target);
    void checkTarget();
    void takeTarget(TargetStruct target);
    /// False once it has been out of sight for that long.
    bool keepsTrackOf(const Object& other, float patience);
    void ClearEnemyTarget(bool clearChase);
    void shootIfReady();
    Shot kickAt(Vec3 feet);
    StraightBullet& launch(Shot shot, bool isPellet) override;
    std::optional<Shot> continueBurst() override;
    void onFired() override { lastFireTime = time().now; }

    /// Its object's, which it steers in every physics step.
    Ref<Body> _body;
    EnemyStates enemyState = EnemyStates::Idle;
    EnemyData* enemyData = nullptr;
    float maxHealth = 0;
    Vec3 startScaleSize;
    TwinRevolvers _revolvers;
    double lastFireTime = 0;

    NavPath path;
    /// The corner that it walks to.
    std::size_t pointId = 0;
    bool isRunning = false;
    double stopTime = 0;
    /// Until then a crowd does not change its way.
    double skipNewPathTime = 0;

    TargetStruct enemyTarget;
    /// Shared by the target and the chase.
    std::optional<double> aimLoseTimeOut;

    bool hunter = false;
    int hunterLeadPoints = 0;
    bool isHunterDoubleDamage = false;
    Ref<EnemyBot> chaseEnemy;
    double lastChaseNavCheck = 0;
};

} // namespace dustmark::Deathmatch
