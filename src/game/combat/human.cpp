// How a figure moves, before the alarm and after it.
#include "game/combat/human.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation.h"
#include "game/combat/wave_manager.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"

namespace dustmark {

using enum Human::HumanBanditType;

void Human::onStart() {
    Init();
}

void Human::onUpdate() {
    if (IsDead || checkPause())
        return;
    if (!IsAttempt)
        relaxedStep();
    else if (is(boss))
        bossStep();
    else
        alarmedStep();
}

void Human::keepHeight() {
    if (!_gc->Is3DWalking)
        resetHeight();
}

void Human::relaxedStep() {
    if (humanType == HumanType::idle || wayPoints.empty() || !hasArrived())
        return;
    keepHeight();
    wayPointInner = (wayPointInner + 1) % static_cast<int>(wayPoints.size());
    headFor(wayPoints[wayPointInner]);
    if (humanType == HumanType::walkAndStop)
        stayFor(stayWaitSecond);
    guardArrival(stayWaitSecond);
}

void Human::stayFor(float duration) {
    if (duration == 0)
        return;
    anim->setTrigger("pointStay");
    _isIdle = true;
    setSpeed(0);
    startRoutine(walkOnAfter(duration));
}

Routine Human::walkOnAfter(float duration) {
    co_await seconds(duration);
    if (!is(idleNOTSHOT) && !_isContinueGame)
        walkOn();
}

void Human::walkOn() {
    _isIdle = false;
    if (IsAttempt && !hasAlarmPath())
        return;
    setSpeed(IsAttempt ? speedWhenGoToShot : speed);
    anim->setTrigger("goToPoing");
}

bool Human::hasAlarmPath() const {
    return !is(idleShot) && !is(idleNOTSHOT) && !wayPointsBandit.empty();
}

void Human::attemptStart() {
    if (IsAttempt || waitPack)
        return;
    IsAttempt = true;

    const bool wasIdle = humanType == HumanType::idle;
    if (is(idleNOTSHOT)) {
        takeAlarmPose();
    } else if (hasAlarmPath()) {
        wayPointBanditInner = 0;
        runToAlarmPoint();
        _startAttenpmForKillWindows = wasIdle;
    } else if (is(idleShot) || is(target) || is(boss)) {
        openFire();
        _killBeforeRun = !wasIdle;
    } else {
        setSpeed(0);
        anim->setTrigger("pointStay");
        _killBeforeRun = !wasIdle;
    }
    startRoutine(clearRunningFlags());
}

void Human::SetWaveManager(WaveManager& w, bool hide) {
    waveManager.emplace_back(w);
    waitPack = true;
    if (hide)
        object().setActive(false);
}

void Human::EnableEnemyFromWaveManager(bool alarm) {
    waitPack = false;
    object().setActive(true);
    if (alarm) {
        Init();
        attemptStart();
    }
}

void Human::dropRoutines() {
    stopRoutines();
    _isSearche = _isSetDamage = _startAttenpmForKillWindows = _killBeforeRun = false;
    if (_isIdle)
        walkOn();
}

// The alarm comes before the first shot's hits are judged; these flags keep what the figure was doing until then.
Routine Human::clearRunningFlags() {
    co_await seconds(0.3f);
    _startAttenpmForKillWindows = false;
    _killBeforeRun = false;
}

bool Human::IsRun() const {
    return (_ai->maxSpeed > 0 && !_startAttenpmForKillWindows) || _killBeforeRun;
}

void Human::runToAlarmPoint() {
    headFor(wayPointsBandit.at(wayPointBanditInner));
    setSpeed(speedWhenGoToShot);
    guardArrival(1);
    _isShotting = false;
    // Left over from the set-up of a figure that a wave has only just brought in.
    anim->resetTrigger("pointStay");
    anim->setTrigger("attempt");
}

void Human::takeAlarmPose() {
    setSpeed(0);
    anim->play(attempIdleType == HumanAttempIdleTypeEnum::aim ? "attempt_aim" : "attempt_behind_shelter");
}

void Human::alarmedStep() {
    if (_isShotting || !hasAlarmPath() || !hasArrived())
        return;
    keepHeight();

    if (contains(lowerCase(wayPointsBandit.at(wayPointBanditInner)->name), "_h")) {
        _isShotting = true;
        takeAlarmPose();
        lookAt();
    } else if (++wayPointBanditInner < std::ssize(wayPointsBandit)) {
        headFor(wayPointsBandit[wayPointBanditInner]);
        if (!is(runNonStop))
            stayFor(stayWaitSecondBandit);
        guardArrival(1);
    } else if (is(civil) || (is(target) && _targetInEscape)) {
        endPathPeacefully();
    } else {
        openFire();
    }
}

void Human::endPathPeacefully() {
    _isShotting = true;
    setSpeed(0);
    anim->setTrigger("targetInEscape");
    anim->setTrigger("pointStay");
}

void Human::bossStep() {
    if (_isShotting) {
        if (isDoneAtBossSpot() && !_waitBoss)
            startRoutine(leaveBossSpot());
        lookAt();
    } else if (hasAlarmPath() && hasArrived(0.4f)) {
        keepHeight();
        wayPointBanditInner = (wayPointBanditInner + 1) % static_cast<int>(wayPointsBandit.size());
        openFire();
    }
}

bool Human::isDoneAtBossSpot() const {
    constexpr int shotsAtEachSpot = 3;
    return is(boss) && hasAlarmPath() && _bossShotCount >= shotsAtEachSpot;
}

Routine Human::leaveBossSpot() {
    _waitBoss = true;
    co_await seconds(1);
    _waitBoss = false;
    _bossShotCount = 0;
    if (!IsDead)
        runToAlarmPoint();
}

void Human::lookAt() {
    faceHero();
    startRoutine(lookAgainNextFrame());
}

Routine Human::lookAgainNextFrame() {
    co_await nextFrame();
    if (!IsDead)
        faceHero();
}

Quat Human::towardsHero() const {
    return lookRotation(_gc->hero->position() - object().position());
}

void Human::setLoseEscape() {
    if (StaticSetting::EscapeLevelEnable)
        _targetInEscape = true;
    else
        startRoutine(turnAndFight());
}

Routine Human::turnAndFight() {
    shotWait = 1.5f;
    _isShotting = true;
    setSpeed(0);
    anim->play("Riffle_Idle_Aim");
    for (float turned = 0; turned < 1; turned += time().delta) {
        object().setRotation(lerp(object().rotation(), towardsHero(), 0.25f));
        co_await nextFrame();
    }
    openFire();
}

void Human::devEscape() {
    _targetInEscape = true;
    endPathPeacefully();
}

} // namespace dustmark
