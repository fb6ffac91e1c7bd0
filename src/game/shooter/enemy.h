#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/shooter/enemy_settings.h"
#include "game/topdown/fighter.h"

namespace dustmark {

class HeroControllerShooter;
class LineRenderer;
class NavMeshPathUpdater;

/// Every enemy of the shooter. He idles or wanders until he notices the hero, then chases and attacks him.
///
/// Child 1 is his visible body; a sniper's child 2 is the aim line, along its own x. His animator has the triggers
/// "Idle", "Move", "Aim" and "Fire" and the number "Speed", and every clip of "Fire" ends with `shotEnd`.
class Enemy : public Fighter, public EnemySettings {
public:
    enum class EnemyStates { Idle, Walk, FollowHero, Aim, AimSniper, AxeHit, Shoot, Dead };

    struct EnemyParts {
        /// A bullet, or what he holds to throw.
        Template bulletPrefab;
        /// The muzzle with its flash, or the hand whose first child he throws.
        Ref<Object> shootPoint;
        Ref<Body> bodyRB, headRB;
    };

    EnemyParts enemyParts;
    /// Until it is set he only wanders.
    bool HeroFirstMove = false;

    explicit Enemy(const EnemySettings& settings = {}) : EnemySettings(settings) {}

    EnemyStates EnemyState() const { return enemyState; }
    void SetDamage(float damageValue, Vec3 bulletDirection);

    // From the registry.
    void CheckIfCanHear();
    void EnemyHitCheckIfCanHear(Vec3 hitEnemyPos);
    void CheckPackToAtackHero(int _packNumber);
    /// The hero has been revived.
    void Revive();

    // Animation events.
    /// The bullet leaves, or the hand lets go.
    void effectShotPlay();
    void shotEnd() { isShootInProcess = false; }
    /// The axe lands.
    void ExtractEndAnim();
    void AxeHitEnd();
    void WalkIfIdle();
    void EmitMoney();

private:
    // ---- Senses and movement: enemy.cpp
    void onCreate() override;
    void onPhysicsStep() override;
    bool isAtEase() const { return enemyState == EnemyStates::Idle || enemyState == EnemyStates::Walk; }
    float reach() const { return enemyType == EnemyTypes::Axe ? hitAxeRadius : attackRadius; }
    static HeroControllerShooter& hero();
    Vec3 toHero() const;
    /// Sets him idle when the hero is dead.
    bool heroLives();
    void lookOut();
    void listen(bool hears, float reactionDelay);
    void react();
    void turnAggressive();

    void setIdle();
    void chase();
    void chaseIfOutOfReach();
    void wander();
    void drawWalkPoint();
    /// False when no complete path leads there.
    bool findWayTo(Vec3 goal);
    void moveOn(float speed);
    void follow();
    void trigger(const char* name);
    /// 0 stands, 1 walks and 2 runs.
    void ChangeSpeed(float newValue);

    // ---- Attacks: enemy_attack.cpp
    bool isSniper() const { return shotType == ShotTypes::SingleSniper; }
    void turnToHero();
    void aim();
    void attack();
    Routine aimAsSniper();
    void showAimLine();
    void fireVolley();
    void fireBullet(Vec3 direction);
    void countBurst();
    void throwProjectile();

    // ---- Being hit: enemy_damage.cpp
    Routine knockBack(Vec3 direction);
    void die(Vec3 bulletDirection);

    EnemyStates enemyState = EnemyStates::Idle;
    float maxHealth = 0;
    bool isAgress = false;
    /// Stays set, so that he is roused by ear only once.
    bool isReactionDelayOn = false;
    bool hitMoveRb = false;
    RoutineHandle _knockBack;

    Ref<NavMeshPathUpdater> _path;
    Vec3 startPosition;
    std::optional<Vec3> walkPoint;
    double timeGetToPoint = 0;
    float currentSpeed = 0;
    Tween speedChaneSequence;

    float firePause = 1;
    double lastFireTime = 0;
    int countThreeInARow = 0;
    bool firstShoot = true;
    bool isShootInProcess = false;
    bool waitForAxeHit = false;
    double axeHitStopTime = 0;
    bool waitForSniperShot = false;
    Vec3 sniperShootHeroPos;
    Ref<LineRenderer> _aimLine;
};

} // namespace dustmark
