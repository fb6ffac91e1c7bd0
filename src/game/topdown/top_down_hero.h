#pragma once

#include "engine/scene/template.h"
#include "game/topdown/fighter.h"
#include "game/topdown/twin_revolvers.h"

namespace dustmark {

class TargetMarkerBeh;

/// The player's gunman in the shooter and in the deathmatch. The joystick moves him; he turns to his target and fires
/// by himself. A mode says who the target is and what a shot is.
/// Children 0 and 1 are his visible body, and child 2 holds the target ring.
class TopDownHero : public Fighter {
public:
    enum class HeroState { idle, walk, extract, shoot, shootRun, dead, waitInit, intro };

    struct ShootingParts {
        Ref<Object> shootPointLeft, shootPointRight;
        Template bulletPrefab;
        /// Its bones have the names of his own, and its child 1's child 0 takes the kick.
        Template heroRagdollPrefab;
    };

    float _speedHero = 5;
    float heroHealth = 100;
    float damage = 10;
    /// Shots per second.
    float fireRate = 1;
    float critMultiplier = 1;
    float critRate = 0.1f;
    /// A factor on the depth part of his direction.
    float zMoveMult = 1;
    bool runAndShoot = false;
    Ref<Object> _revolverLeft, _revolverRight;
    Ref<Object> _heroSpawm;
    ShootingParts shootingParts;

    HeroState CurrentHeroState() const { return _heroState; }
    float StartHealth() const { return startHealth; }
    float GetHeroSpeed() const { return _speedHero; }
    /// Empty when he has none.
    Ref<Object> Target() const { return _targetShooting; }
    void SetPositionStart();

protected:
    // ---- What a mode decides.

    /// Sets or clears `_targetShooting`, and calls `engage` when there is one.
    virtual void FindEnemyToShot() = 0;
    /// Whether the target is in sight; only asked when there is one.
    virtual bool CheckShotPossibilityRayCast() const = 0;
    /// Whether he is turned to the target.
    virtual bool CheckShotPossibility() const;
    /// The hand has kicked; makes the bullets and sets `_shootingTimePausedInner`.
    virtual void shoot(Vec3 firePoint) = 0;
    /// Whether he turns to the target, and not the way he walks.
    virtual bool facesTarget() const { return aimRotation; }
    /// The first push of the joystick since `firstMove` was cleared.
    virtual void onFirstMove() {}

    // ---- For a mode to call.

    /// Once: takes the animator and the revolvers, sets the ring free, and makes the first shot ready.
    void takeParts();
    /// For every physics step in which he may move.
    void followJoystick();
    /// The joystick's direction on the ground, with its depth scaled; zero when it is at rest.
    Vec3 joystickDirection() const;
    /// For every frame in which he may fight.
    void fight();
    /// Draws the revolvers and begins to shoot, if his state allows it.
    void engage();
    void showRing(Vec3 at);
    void dropTarget();
    bool isShooting() const { return _heroState == HeroState::shoot || _heroState == HeroState::shootRun; }
    void SetStateAndAnim(HeroState state);

    /// The bar, the flash, the shake and the warning at low health, after `heroHealth` has fallen.
    void showHit();
    /// He is dead, and a ragdoll is kicked away from `damagePoint` in his place. Gives the ragdoll.
    Object& fall(Vec3 damagePoint);
    /// Undoes `fall` and refills his health; the state is left to the caller.
    void rise();

    HeroState _heroState = HeroState::intro;
    float startHealth = 0;
    Ref<Object> _targetShooting;
    float _shootingTimePaused = 0.5f;
    /// Seconds left until the next shot may go.
    float _shootingTimePausedInner = 0;
    bool firstMove = false;
    bool isInit = false;
    TwinRevolvers _revolvers;
    Ref<TargetMarkerBeh> targetCircle;

private:
    void step(Body& body, Vec3 move);
    void leanFor(Vec3 move);
    Routine SwichRotationShootSpeed(float val);
    void ShowPistol();
    void Shooting();
    /// False when the target is out of sight; it is dropped after a while of that.
    bool keepInSight();
    void stopShooting();
    void turnToTarget();
    void setBodyPresent(bool present);
    Routine kickRagdoll(Vec3 direction);

    Ref<Object> _ringHolder;
    Ref<Object> ragDoll;
    /// His object's, found again when it has been replaced.
    Ref<Body> _body;
    /// The target has been in sight.
    bool aimRotation = false;
    std::optional<double> aimLoseTimeOut;
    float _lastDiractionShotSpeed = 0;
    RoutineHandle _directionBlend;
};

} // namespace dustmark
