#pragma once

#include "engine/tween/ease.h"
#include "game/combat/human.h"

namespace dustmark {

class GrenadeWaitBar;

/// On a point of a horseman's loop: the seconds that he waits there.
class WaitPointHorse : public Component {
public:
    float Wait = 0;
};

/// The special bandits: the gunman who moves from one shooting point to the next, the grenadier, the sniper and the
/// horseman. An alarm way-point named "s" and a number is a shooting point for that many shots.
class Human_v2 : public Human {
public:
    /// The last two only stand at their shooting points.
    enum class TypeNewEnemyEnum { old_v2, grenade, sniper, horseMan, machinegun, cannon };

    TypeNewEnemyEnum TypeNewEnemy = TypeNewEnemyEnum::old_v2;
    /// It answers the alarm only when this figure is dead, and then after `waitForStart` seconds.
    Ref<Object> deadHumanWait;
    float waitForStart = 0;
    /// Without it the figure is a plain `Human` once it has answered.
    bool NewLogicEnemy = true;
    /// Goes round its alarm way-points for ever.
    bool Loop = false;

    // ---- The grenadier, whose grenades start at its child "Grenade_start".
    Ref<GrenadeWaitBar> WaitBarAttackObject;
    /// The grenade in its hand.
    Ref<Object> GrenadeConteyner;
    /// Its children are where grenades land.
    Ref<Object> PointForTargetGrenade;
    float WaitAttackTime = 2;
    float WaitAfterAttackTime = 2;
    Ease EaseFly = Ease::Linear;
    float HeightFly = 2;
    float SpeedFly = 8;

    // ---- The sniper. The seconds between its shots at the cover, until the first aimed one, and between those.
    float coverShot = 3;
    float firstShot = 1;
    float nextShot = 2;
    /// Stands, rather than kneels.
    bool upType = false;
    Ref<ParticleSystem> scopeEffect;

    // ---- The horseman; the figure's object is the horse. He fires once past a point with "sht" in its name.
    Refs<Object> _wayPointsStart, _wayPointsLoop, _wayPointsDead;
    float _speedStart = 1, _speedLoop = 1, _speedDead = 1;
    float _waitAttemtHorsStart = 1;
    int _shotCountHorse = 5;
    /// The seconds between the shots of a burst, and between bursts.
    float _waitShotSeriaHorse = 1;
    float _waitAfterShotHorse = 1;
    Ref<Animator> _animHorseMan, _animHorseManPistol;

    void attemptStart() override;
    void stopAndShot() override;
    void continueShot() override;
    void shotEnd() override;

    // Animation events.
    void ThrowGrenade();
    void ShowGrenadeConteyner();
    void sniperShotEffect();
    void sniperShotEnd();

protected:
    void onStart() override;
    void onUpdate() override;
    void dead() override;

private:
    // human_v2.cpp
    void onCreate() override;
    bool isKind(TypeNewEnemyEnum kind) const { return TypeNewEnemy == kind; }
    Routine delayedStart();
    void walkerStep();
    void reachPoint();
    void stopToShoot();
    Routine grenadeCycle();
    void hideWaitBar();

    // human_v2_sniper.cpp
    void setUpSniper();
    void sniperStep();
    Routine hitHeroSoon();

    // human_v2_horseman.cpp
    void setUpHorseman();
    void ride();
    void rideLoop();
    /// True when it is there.
    bool rideTo(const Object& point, float pace);
    void passPoint(const Object& point);
    Routine waitAtLoopPoint(float duration);
    void nextLoopPoint();
    void HorseCanShot();
    Routine turnRider(std::string towards, std::string away);
    void fireFromSaddle();
    void aimArm();
    Routine moveArm(bool up);
    float heroSide() const;

    bool _attampt_v2 = false;
    bool _endPosition = false;
    int _countShotInPoint = 0;

    Ref<Object> _grenadeStart;
    bool _waitAttackGranade = false;
    float _waitAttackTimeInner = 0;

    float _coverShotInner = 0, _firstShotInner = 0, _nextShotInner = 0;
    /// The shot under way is aimed at the hero; is harmless; keeps the sniper from minding the hero.
    bool _procent100 = false, _notDamage = false, _shotBegan = false;
    bool _firstShotEnd = false;
    Vec3 _forShot;

    std::size_t _loopMoveInnet = 0;
    bool _waitLoopPoint = false;
    float _lastInnerStoronaHorse = -999;
    bool _canShotHorse = false, _startHorseShot = false, _handCorutineIsActive = false;
    int _shotCountHorseInner = 0;
    float _waitShotSeriaHorseInner = 0, _waitAfterShotHorseInner = 0;
    int _bendLayer = -1;
};

} // namespace dustmark
