/*
 * Walks a passer-by along one list of points in peace and along another once he is alarmed.
 * `onUpdate` acts only when he has arrived somewhere, and picks the next point or stops him. The
 * alarm goes through two steps: `AttemptStart` halts him and starts the fright animation, and
 * `FearEnd`, called by that animation, sets him cowering or running. Either kind of damage ends in
 * `fall`, after which `onUpdate` does nothing more.
 */
#include "game/combat/civil_base.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "game/combat/camera_shake.h"
#include "game/combat/ragdoll_controller.h"
#include "game/combat/shot_filter.h"
#include "game/core/game_controller.h"

namespace dustmark {

void CivilBase::onStart() {
    findParts();
    _gc->OnAttemptEvent.subscribe(*this, &CivilBase::AttemptStart);
    // Without points to walk to, he stands still whatever his type says.
    const bool strolls = CivilRelaxType != CivilRelaxTypeEnum::civil_idle && !wayPointsRelax.empty();
    setSpeed(strolls ? speedRelax : 0);
    if (strolls)
        headFor(wayPointsRelax.front());
}

void CivilBase::onUpdate() {
    if (_isDead || checkPause() || !hasArrived())
        return;
    // Between the alarm and the end of the fright animation neither step runs, so he stays where
    // he stopped.
    if (!_isAttempt)
        strollStep();
    else if (_isFleeing)
        fleeStep();
}

void CivilBase::strollStep() {
    resetHeight();
    // The index names the point just reached. With three points the arrivals raise it to 1, 2 and
    // then 3, which ends the round.
    if (++wayPointRelaxInner < wayPointsRelax.size()) {
        walkOnTo(wayPointsRelax[wayPointRelaxInner]);
        return;
    }
    standStill("idle");
    if (CivilRelaxType == CivilRelaxTypeEnum::civil_walk_loop)
        startRoutine(restAndStartOver());
}

Routine CivilBase::restAndStartOver() {
    wayPointRelaxInner = 0;
    co_await seconds(stayWaitSecond);
    // He may have been shot or alarmed while he rested, and walking on would undo that state.
    if (_isDead || _isAttempt)
        co_return;
    setSpeed(speedRelax);
    _isIdle = false;
    anim->play("Walk");
    walkOnTo(wayPointsRelax.front());
}

void CivilBase::fleeStep() {
    resetHeight();
    if (++wayPointAttemptInner < wayPointsAttempt.size())
        walkOnTo(wayPointsAttempt[wayPointAttemptInner]);
    else
        standStill("fear");
}

void CivilBase::standStill(std::string_view animation) {
    _isIdle = true;
    anim->play(animation);
    setSpeed(0);
}

void CivilBase::walkOnTo(Ref<Object> point) {
    headFor(point);
    guardArrival(stayWaitSecond);
}

void CivilBase::AttemptStart() {
    // Only the first alarm counts; a second would halt him in the middle of his flight.
    if (std::exchange(_isAttempt, true))
        return;
    _gc->OnAttemptEvent.unsubscribe(*this);
    anim->setTrigger("attempt");
    setSpeed(0);
}

void CivilBase::FearEnd() {
    if (CivilAttemptType == CivilAttemptTypeEnum::idle) {
        setSpeed(0);
        anim->setTrigger("fear");
    } else if (!wayPointsAttempt.empty()) {
        _isFleeing = true;
        // One who was resting at the alarm must still notice his arrivals.
        _isIdle = false;
        wayPointAttemptInner = 0;
        headFor(wayPointsAttempt.front());
        anim->setTrigger("run");
        setSpeed(speedWhenGoToAttempt);
        guardArrival(1);
    }
}

void CivilBase::AddDamage(const RayHit& rc, Vec3 gunPos) {
    if (_isDead)
        return;
    const Vec3 where = rc.object->position();
    if (rc.object->name == "head" || contains(lowerCase(rc.object->name), "hat"))
        _gc->sheadShot(where + Vec3{0, 2, 0}, true);
    // The ragdoll's physics has to be on before the push below.
    fall();

    // The hat leaves the figure's hierarchy to drop by itself, whichever part was hit, so
    // `HatToThrow` must be set.
    HatToThrow->setParent(object().parent());
    HatToThrow->tag = "Untagged";
    HatToThrow->getInChildren<Body>().kinematic = false;
    // The push grows with the distance of the shot: from 30 units away it is 300 along the shot,
    // plus 250 upwards.
    if (Body* body = bodyOf(rc))
        body->addForce((where - gunPos) * 10.f + Vec3{0, 250, 0}, ForceMode::Impulse);
    if (auto* shake = Camera::main()->object().find<CameraShake>())
        shake->vibrate();
}

void CivilBase::addDamageExplosuv() {
    fall();
}

void CivilBase::fall() {
    // This call is virtual, so a derived figure's own handling of death runs before the ragdoll
    // starts.
    dead();
    object().get<RagdollController>().EnablePhysics();
    disableAgent();
}

} // namespace dustmark
