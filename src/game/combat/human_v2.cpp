// What the special bandits share, and the two that go on foot: the gunman and the grenadier.
#include "game/combat/human_v2.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "game/combat/indicators/floating_markers.h"
#include "game/combat/traps/grenade_logic.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

using enum Human_v2::TypeNewEnemyEnum;

constexpr float deathPollSeconds = 0.4f;

/// 3 for "s3" and 12 for "s12"; nothing for an ordinary point.
std::optional<int> shotsAt(const Object& point) {
    // At most two characters after the "s" are read, so "s120" would count as 12.
    return point.name.starts_with('s') ? parseInt(point.name.substr(1, 2)) : std::nullopt;
}

// False for an empty reference, for an object without a Human and for a dead one, so a figure that
// has nobody to wait for gets past the wait in delayedStart() at once.
bool lives(const Ref<Object>& figure) {
    const Human* human = figure ? figure->find<Human>() : nullptr;
    return human && !human->IsDead;
}

} // namespace

void Human_v2::onCreate() {
    hideWaitBar();
    _grenadeStart = object().findChild("Grenade_start");
    if (isKind(horseMan))
        setUpHorseman();
}

void Human_v2::onStart() {
    Human::onStart();
    if (isKind(sniper))
        setUpSniper();
}

void Human_v2::onUpdate() {
    // The horseman is handled before the halted test because ride() has work to do after his
    // death: it leads the horse away.
    const bool halted = IsDead || checkPause();
    if (isKind(horseMan))
        ride();
    else if (halted)
        return;
    else if (NewLogicEnemy && isKind(sniper))
        sniperStep();
    else if (NewLogicEnemy && IsAttempt)
        walkerStep();
    else
        Human::onUpdate();
}

void Human_v2::attemptStart() {
    // The exchange lets one alarm through and ignores the later ones. waitPack is tested first, so
    // a call that it holds back leaves the flag unset and a later call can still start the figure.
    if (!waitPack && !std::exchange(_attampt_v2, true))
        startRoutine(delayedStart());
}

Routine Human_v2::delayedStart() {
    // Each wait is spent once: a continue that restarts this skips what is over.
    if (isKind(horseMan)) {
        if (_waitAttemtHorsStart > 0)
            co_await seconds(_waitAttemtHorsStart);
        _waitAttemtHorsStart = 0;
        IsAttempt = true;
        co_return;
    }
    // The reference is emptied after the loop, so that a restarted routine does not wait for the
    // same figure again.
    while (lives(deadHumanWait))
        co_await seconds(deathPollSeconds);
    deadHumanWait = {};
    if (waitForStart > 0)
        co_await seconds(waitForStart);
    waitForStart = 0;
    // The figure can be killed during the waits above.
    if (IsDead)
        co_return;

    // Without a path the figure is at its end already.
    _endPosition = !hasAlarmPath();
    // Such a grenadier has nowhere to run, so setting IsAttempt is enough: the last branch of
    // walkerStep() begins its first countdown.
    if (NewLogicEnemy && isKind(grenade) && _endPosition)
        IsAttempt = true;
    else
        Human::attemptStart();
}

void Human_v2::walkerStep() {
    // Set for the whole of grenadeCycle(), countdown and rest after the throw included, so that no
    // second cycle starts on top of the first.
    if (_waitAttackGranade)
        return;
    if (_isShotting) {
        faceHero();
        // The count is run down by shotEnd(). At the end position it no longer matters, and the
        // figure stays where it is.
        if (!_endPosition && _countShotInPoint <= 0)
            runToAlarmPoint();
    } else if (hasAlarmPath()) {
        if (hasArrived(0.4f))
            reachPoint();
    } else if (isKind(grenade)) {
        stopToShoot();
    }
}

void Human_v2::reachPoint() {
    keepHeight();
    // With three way-points the index goes from 2 to 3 and back to 0. Without Loop that also sets
    // _endPosition, and the |= keeps it set on later arrivals.
    if (++wayPointBanditInner >= std::ssize(wayPointsBandit)) {
        wayPointBanditInner = 0;
        _endPosition |= !Loop;
    }
    // Read from the target of the walk, because the index has already moved on to the next point.
    const std::optional<int> shots = shotsAt(*_ai->target);
    _countShotInPoint = shots.value_or(0);
    if (shots || _endPosition)
        stopToShoot();
    else
        runToAlarmPoint();
}

void Human_v2::stopToShoot() {
    lookAt();
    setSpeed(0);
    // Once the level has ended a grenadier just stands, as neither branch takes it.
    if (isKind(grenade) && !_gc->LevelEnd()) {
        startRoutine(grenadeCycle());
    } else if (isKind(old_v2)) {
        anim->resetTrigger("attempt");
        openFire();
    }
}

void Human_v2::stopAndShot() {
    _endPosition = true;
    anim->resetTrigger("attempt");
    Human::stopAndShot();
}

void Human_v2::shotEnd() {
    // The count comes first in the test, so it drops on each call. At "s3" the calls leave 2, 1
    // and 0: the first two go on to the base class, the third does not, and walkerStep() then
    // sends the gunman on.
    if (--_countShotInPoint > 0 || _endPosition || !NewLogicEnemy)
        Human::shotEnd();
}

void Human_v2::continueShot() {
    if (IsDead)
        return;
    if (!NewLogicEnemy)
        return Human::continueShot();

    // The dropped routines can no longer reset their own flags, so this is done by hand. A
    // leftover _waitAttackGranade would hold walkerStep() for good.
    dropRoutines();
    _targetInEscape = _waitAttackGranade = _waitLoopPoint = _handCorutineIsActive = false;
    hideWaitBar();
    // The alarm was answered but its waiting had not finished, and that routine has just been
    // dropped.
    if (_attampt_v2 && !IsAttempt)
        startRoutine(delayedStart());
    // A gunman's next shot was one of the routines; a grenadier finds itself at its point again.
    if (std::exchange(_isShotting, false) && isKind(old_v2))
        openFire();
}

void Human_v2::dead() {
    // grenadeCycle() leaves on death without hiding the bar, so it is hidden here.
    hideWaitBar();
    if (scopeEffect)
        destroyNow(scopeEffect->object());
    Human::dead();
}

// ---- The grenadier

Routine Human_v2::grenadeCycle() {
    _waitAttackGranade = true;
    anim->setTrigger("readyGrenade");
    WaitBarAttackObject->Show(WaitAttackTime, WaitAttackTime);
    for (_waitAttackTimeInner = WaitAttackTime; _waitAttackTimeInner > 0; _waitAttackTimeInner -= time().delta) {
        WaitBarAttackObject->UpdateParams(_waitAttackTimeInner, WaitAttackTime);
        co_await nextFrame();
        if (IsDead)
            co_return;
    }

    _isShotting = true;
    hideWaitBar();
    anim->resetTrigger("attempt");
    anim->setTrigger("shot");
    // Both flags fall together after the rest, and the next walkerStep() can then begin another
    // cycle.
    co_await seconds(WaitAfterAttackTime);
    _isShotting = _waitAttackGranade = false;
}

void Human_v2::hideWaitBar() {
    if (WaitBarAttackObject)
        WaitBarAttackObject->Hide();
}

void Human_v2::ThrowGrenade() {
    GrenadeConteyner->setActive(false);
    // A random child is the landing place, so the object needs at least one.
    const Object& landing = PointForTargetGrenade->child(rng().range(0, PointForTargetGrenade->childCount()));
    instantiate(loadTemplate("prebaf/Projectiles/Granade"), _grenadeStart->position(), {}, object().parent())
        .get<GrenadeLogic>()
        .SetData(landing, EaseFly, HeightFly, SpeedFly);
}

void Human_v2::ShowGrenadeConteyner() {
    GrenadeConteyner->setActive(true);
    GrenadeConteyner->setLocalScale(0);
    tween::scale(*GrenadeConteyner, Vec3{1.f}, 1);
}

} // namespace dustmark
