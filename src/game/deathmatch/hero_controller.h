#pragma once

#include "game/deathmatch/enemy_data.h"
#include "game/deathmatch/gunslinger.h"
#include "game/topdown/top_down_hero.h"

#include <array>

namespace dustmark::Deathmatch {

/// The player's gunman in the arena. He fires at the bots in the middle of the picture, and comes back from every death
/// (hero_controller_life.cpp). Child 5 is a mark on the ground that does not turn with him.
class HeroController : public TopDownHero, public Gunslinger {
public:
    /// The child, inside his capsule, that bots' bullets have to hit.
    static constexpr const char* hitTriggerName = "HitTrigger";

    static inline Ref<HeroController> instance;

    /// The coins that have reached him.
    int moneyCollect = 0;

    HeroController() { bulletSpeed = 16; }

    void InitHero();
    /// The match begins.
    void standReady() { _heroState = HeroState::idle; }
    bool isDead() const { return _heroState == HeroState::dead; }

    /// Zero unless he is on the move.
    Vec3 GetHeroVelocity() const;
    /// `damagePoint` is where it came from.
    void SetDamage(float damageValue, Vec3 damagePoint, EnemyData& _enemyData);
    /// Any pack heals him fully.
    void HealthPowerUp(float healthFill) override;

    /// After the camera, which puts him in the middle of the picture.
    int order() const override { return -20; }

private:
    void onCreate() override { instance = *this; }
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;

    void measureView();
    bool isInView(Vec3 point) const;
    void findBotsInView();
    Ref<EnemyBot> GetClosestTarget() const;
    bool hasLineOfFire(float height) const;
    Shot aimFrom(Vec3 firePoint) const;

    void FindEnemyToShot() override;
    bool CheckShotPossibilityRayCast() const override;
    bool CheckShotPossibility() const override;
    bool facesTarget() const override { return isShooting(); }
    void shoot(Vec3 firePoint) override;
    StraightBullet& launch(Shot shot, bool isPellet) override;
    std::optional<Shot> continueBurst() override;
    void onFired() override { _shootingTimePausedInner = firePause(fireRate); }

    void watchTouches();
    Routine showHintAfter(float delay);
    Routine respawn();

    /// The corners of the ground in which he picks his targets, from the camera rig.
    std::array<Vec3, 4> trapezoidPoints;
    Refs<EnemyBot> enemysInTrapezoid;
    Ref<Object> _groundMark;
    RoutineHandle _hint;
    bool isScreenTouched = false;
};

} // namespace dustmark::Deathmatch
