#pragma once

#include "engine/physics/physics.h"
#include "game/combat/walker.h"
#include "game/core/equipment_records.h"
#include "game/core/progress_records.h"

#include <optional>

namespace dustmark {

class HealthBar2;
class HeroController;
class MeshRenderer;
class ParticleSystem;
class PitBossArrowBeh;
class WaveManager;

/// A bandit, the marked target, the boss, or a civilian whom the hero must spare. It goes about its business until the
/// first shot, then runs to its post and fires back.
class Human : public Walker {
public:
    /// What it does after the alarm.
    enum class HumanBanditType { idleShot, runNonStop, runAndStop, civil, target, boss, idleNOTSHOT };
    /// What it does before the alarm.
    enum class HumanType { idle, walkNonStop, walkAndStop, runLoop };
    enum class HumanRelaxIdleTypeEnum { standart, behindShelter, aim };
    enum class HumanAttempIdleTypeEnum { behindShelter, aim };
    enum class RandomizerHPSystemEnum { randomSystem, byHand };

    struct TargetMeshData {
        Ref<Object> hat;
        Ref<MeshRenderer> body;
    };

    // ---- Before the alarm.
    HumanType humanType = HumanType::idle;
    HumanRelaxIdleTypeEnum relaxIdleType = HumanRelaxIdleTypeEnum::standart;
    float speed = 1;
    float stayWaitSecond = 2;
    Refs<Object> wayPoints;

    // ---- After it. A way-point whose name contains "_h" is a post where the figure stays and fires.
    HumanBanditType humanBanditType = HumanBanditType::idleShot;
    HumanAttempIdleTypeEnum attempIdleType = HumanAttempIdleTypeEnum::aim;
    float speedWhenGoToShot = 3;
    float stayWaitSecondBandit = 2;
    float shotWait = 1;
    Refs<Object> wayPointsBandit;
    /// The muzzle flash, whose parent is the weapon. A name with "Riffle" in it makes the figure reload.
    Ref<ParticleSystem> effectShot;
    bool IsAttempt = false;
    /// Held by a wave, and so deaf to the alarm.
    bool waitPack = false;

    // ---- Health and looks.
    EnemyDataLevelHpSystem::EnemyType TypeLevelHpSystem{};
    RandomizerHPSystemEnum RandomizerHPSystem = RandomizerHPSystemEnum::randomSystem;
    bool IsRemovingCandidate = false;
    int Importance = 10;
    int MaxHP = 100;
    int CurrHP = 1;
    bool IsDead = false;
    /// Shielded: no head shots, and a part named "brake" that takes the first hit.
    bool DefenseEnable = false;
    bool _randomMesh = true;
    /// The hat; for the target and the boss, the holder of the hats of which one is worn.
    Ref<Object> hatObj;
    Ref<HealthBar2> _healthBarNew;

    /// The figure that a part tagged "human" belongs to; null for a passer-by's and for anything else.
    static Human* owning(const Object& part) { return part.tag == "human" ? part.findInParents<Human>() : nullptr; }

    /// Sets the figure up, once.
    void Init();
    /// The alarm.
    virtual void attemptStart();
    virtual void stopAndShot();
    /// The player has continued a lost level.
    virtual void continueShot();
    // Events of the shot animations.
    void effectShotPlay();
    virtual void shotEnd();

    void SetWaveManager(WaveManager& w, bool hide);
    void EnableEnemyFromWaveManager(bool alarm);

    /// Faces the hero, now and in the next frame.
    void lookAt();
    /// Whether a kill now would count as that of a running man.
    bool IsRun() const;
    void setLoseEscape();
    void devEscape();
    /// A civilian, or a bandit who only takes a pose.
    bool isPeaceful() const { return is(HumanBanditType::civil) || is(HumanBanditType::idleNOTSHOT); }
    bool TargetInEscape() const { return _targetInEscape; }

    /// An empty `rc` is a blast, which counts as a body hit.
    void addDamage(const RayHit& rc, Vec3 gunPos, int damage);
    /// Kills at once; the boss only loses health, unless `skip` is set.
    void addDamageExplosuv(bool skip, std::optional<Vec3> fromPoint = {});
    bool IsHeadShotHit(const RayHit& hit) const;
    void ThrowHat();

    Collider* GetHead();
    Ref<HealthBar2> GetHealthBar() const { return _healthBarNew; }
    TargetMeshData getTargetMeshData();
    int GoldPart() const { return _goldPart; }
    void SetGoldParticle(int val) { _goldPart += val; }
    void SetCartParticle(CardsData::CardTypeEnum type, int val);

protected:
    void onStart() override;
    void onUpdate() override;
    virtual void dead();

    bool is(HumanBanditType type) const { return humanBanditType == type; }
    bool hasAlarmPath() const;
    void faceHero() { object().setRotation(towardsHero()); }
    /// Stops all routines, and undoes what they would have undone.
    void dropRoutines();
    /// On flat levels, puts the figure back at the height where it began.
    void keepHeight();
    /// Runs to the alarm way-point of the present index.
    void runToAlarmPoint();
    /// Stands, faces the hero and begins a shot.
    void openFire();
    /// One of the points around the hero that bullets fly to; empty when the level has none.
    Ref<Object> pickTargetForShot() const;

    Ref<HeroController> _hero;
    int wayPointBanditInner = 0;
    bool _isShotting = false;
    bool _isSetDamage = false;
    bool _targetInEscape = false;
    bool _isContinueGame = false;
    bool _waitBoss = false;

private:
    // human.cpp
    bool isDoneAtBossSpot() const;
    Quat towardsHero() const;
    void relaxedStep();
    void alarmedStep();
    void bossStep();
    void takeAlarmPose();
    void endPathPeacefully();
    void stayFor(float duration);
    Routine walkOnAfter(float duration);
    void walkOn();
    Routine leaveBossSpot();
    Routine lookAgainNextFrame();
    Routine clearRunningFlags();
    Routine turnAndFight();

    // human_fire.cpp
    void triggerNextShot();
    Routine nextShotAfter(float delay);
    Routine hitHero(Ref<Object> tracer, Vec3 muzzle);

    // human_setup.cpp
    void setHpEnemy();
    /// Gives the level that is left.
    int lowerToOneHit(const EnemyDataLevelHpSystem& entry, std::string_view startLine, std::string_view endLine);
    void setMesh();
    void addEscapeArrow();
    MeshRenderer& bodyRenderer() const;
    bool isLeader() const { return is(HumanBanditType::target) || is(HumanBanditType::boss); }

    // human_damage.cpp
    // These two give the damage to show.
    int takeHeadShot(const RayHit& rc, int damage, bool critical);
    int takeBodyHit(int damage);
    void dieOfHit(const RayHit& rc, Vec3 gunPos);
    void surviveHit(const RayHit& rc, Vec3 gunPos);
    void knock(const RayHit& rc, Vec3 gunPos, float lift) const;
    void tossHat();
    void DropLootSystem(bool isHeadShot, const RayHit& rc) const;
    void dropGoldAndCards(const RayHit& rc, std::optional<Vec3> fromPoint) const;
    void reportDeath();
    void leaveRemains();
    void showDamage(int damage, bool critical);
    void playImpactSounds() const;
    Routine lockDamage();
    Routine wobble();

    float _power = 10;
    bool isInit = false;
    bool _arrowAdded = false;
    bool _startAttenpmForKillWindows = false;
    bool _killBeforeRun = false;
    int wayPointInner = 0;
    int _shotToReloadRifl = 4;
    int _shotToReloadRiflInner = 0;
    int _bossShotCount = 0;
    /// Holds the points around the hero, and his cover, which `_idForShot` leaves out.
    Ref<Object> _targetForShotContayner;
    std::vector<int> _idForShot;
    Refs<WaveManager> waveManager;
    Ref<PitBossArrowBeh> _arrowPitBoss;
    Ref<Object> _weapon;
    Ref<Object> hatToThrow;
    Ref<Collider> head;
    int _goldPart = 0;
    CardsData _cardDrop;
    CardsData::CardTypeEnum _cardTypeDrop = CardsData::CardTypeEnum::blue;
};

} // namespace dustmark
