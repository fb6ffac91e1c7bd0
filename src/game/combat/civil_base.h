#pragma once

#include "engine/physics/physics.h"
#include "game/combat/walker.h"

namespace dustmark {

/// An unarmed passer-by, who takes fright at the first shot and dies of one hit. That costs the player nothing.
class CivilBase : public Walker {
public:
    enum class CivilRelaxTypeEnum { civil_idle, civil_walk_and_stop, civil_walk_loop };
    enum class CivilAttemptTypeEnum { idle, run };
    enum class IdleTypeEnum { fan, vote, idle, streeamer, talk };

    CivilRelaxTypeEnum CivilRelaxType = CivilRelaxTypeEnum::civil_idle;
    CivilAttemptTypeEnum CivilAttemptType = CivilAttemptTypeEnum::idle;
    IdleTypeEnum IdleType = IdleTypeEnum::idle;
    Ref<Object> HatToThrow;
    float speedRelax = 1;
    float stayWaitSecond = 2;
    Refs<Object> wayPointsRelax;
    float speedWhenGoToAttempt = 3;
    Refs<Object> wayPointsAttempt;

    void AddDamage(const RayHit& rc, Vec3 gunPos);
    void addDamageExplosuv();
    void AttemptStart();
    /// The event at the end of the fright animation.
    void FearEnd();
    virtual void dead() { _isDead = true; }
    bool isDead() const { return _isDead; }

private:
    void onStart() override;
    void onUpdate() override;

    void strollStep();
    void fleeStep();
    void fall();
    void standStill(std::string_view animation);
    void walkOnTo(Ref<Object> point);
    Routine restAndStartOver();

    std::size_t wayPointRelaxInner = 0;
    std::size_t wayPointAttemptInner = 0;
    bool _isAttempt = false;
    bool _isFleeing = false;
    bool _isDead = false;
};

} // namespace dustmark
