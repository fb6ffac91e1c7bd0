// A figure's fire, which runs from one animation event to the next.
#include "game/combat/human.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "game/combat/hero_controller.h"
#include "game/combat/sound_controll.h"
#include "game/combat/tracers.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"

namespace dustmark {
namespace {

constexpr float bulletFlightSeconds = 0.3f;

} // namespace

void Human::openFire() {
    _isShotting = true;
    setSpeed(0);
    anim->setTrigger("shot");
    lookAt();
}

void Human::stopAndShot() {
    if (_isShotting)
        return;
    disableAgent();
    openFire();
}

void Human::continueShot() {
    // A figure that a wave still hides has not been set up.
    if (IsDead || !isInit || isPeaceful())
        return;
    _targetInEscape = false;
    lookAt();
    triggerNextShot();
    setSpeed(0);
    _isShotting = true;
    _isContinueGame = true;
}

Ref<Object> Human::pickTargetForShot() const {
    return _idForShot.empty() ? Ref<Object>{} : Ref{_targetForShotContayner->child(rng().pick(_idForShot))};
}

void Human::effectShotPlay() {
    if (!_gc->SlowBulletStart) {
        const bool hasRifle = is(HumanBanditType::boss) || contains(name(), "rifl");
        const std::string prefix = hasRifle ? "sound/Enemy_riffle/Enemy_rifle_" : "sound/Enemy_pistol/Enemy_revolver_";
        const float pitch = _gc->SlowBulletBonusLevelStart ? 0.6f : 1;
        SoundControll::sound->playSound(prefix + toText(rng().range(1, 3)), 0.66f, 0, &object(), pitch, true);
    }
    effectShot->play();
    ++_bossShotCount;

    const Vec3 muzzle = effectShot->object().position();
    Object& tracer = instantiate(loadTemplate(tracerPath), muzzle, object().rotation(), object().parent());
    tracer.get<BulletTrailEffect>().setVector(*pickTargetForShot());
    startRoutine(hitHero(tracer, muzzle));
}

Routine Human::hitHero(Ref<Object> tracer, Vec3 muzzle) {
    const float timer = _hero->TimerToDamageHeroInner;
    if (_hero->CanAddDamage()) {
        destroy(tracer);
    } else if (timer > 0 && timer <= bulletFlightSeconds) {
        MyDebug::Log("BUGGGG _hero.TimerToDamageHeroInner={}", timer);
        co_return;
    } else {
        co_await seconds(bulletFlightSeconds);
    }
    _hero->setDamage(0, muzzle, false, false);
}

void Human::shotEnd() {
    if (!_gc->LevelEnd() && !isDoneAtBossSpot())
        startRoutine(nextShotAfter(shotWait + rng().range(-1.f, 1.f) * 0.15f * shotWait));
}

Routine Human::nextShotAfter(float delay) {
    co_await seconds(delay);
    if (!IsDead)
        triggerNextShot();
}

void Human::triggerNextShot() {
    const bool reloads = _shotToReloadRiflInner >= _shotToReloadRifl && contains(effectShot->name(), "Riffle");
    _shotToReloadRiflInner = reloads ? 0 : _shotToReloadRiflInner + 1;
    anim->setTrigger(reloads ? "reload" : "shot");
}

} // namespace dustmark
