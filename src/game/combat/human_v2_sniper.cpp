// The enemy sniper, who keeps the hero's head down and hits him when he aims for too long.
#include "game/combat/human_v2.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/combat/hero_controller.h"
#include "game/combat/sound_controll.h"
#include "game/combat/tracers.h"
#include "game/core/my_debug.h"

namespace dustmark {
namespace {

/// Runs the timer down. When it has run out it is wound up again, and the result is true.
bool isDue(float& timer, float period) {
    // The timer has to drop below zero, so at exactly 0 it takes one more call. The call that
    // winds it up takes no time off.
    const bool due = timer < 0;
    timer = due ? period : timer - time().delta;
    return due;
}

} // namespace

void Human_v2::setUpSniper() {
    humanType = HumanType::idle;
    humanBanditType = HumanBanditType::idleShot;
    _coverShotInner = coverShot;
    _firstShotInner = firstShot;
    _nextShotInner = nextShot;
    anim->setInteger("idleType", upType ? 1 : 2);
    // Taken once, so aimed tracers go to where this point was at the start, wherever the hero is
    // later.
    _forShot = _hero->object().child("forShot").position();
    faceHero();
}

void Human_v2::sniperStep() {
    faceHero();
    // A harmless shot sets _shotBegan, which holds the timers until sniperShotEnd() clears it.
    if (!IsAttempt || _shotBegan)
        return;

    if (!_hero->OpenForAttackSniper()) {
        // Back in cover, the hero gets the firstShot delay again at his next look out.
        _firstShotEnd = false;
        if (!isDue(_coverShotInner, coverShot))
            return;
        _notDamage = _shotBegan = true;
    } else {
        _notDamage = false;
        if (!(_firstShotEnd ? isDue(_nextShotInner, nextShot) : isDue(_firstShotInner, firstShot)))
            return;
        _procent100 = _firstShotEnd = true;
        // Gives the second aimed shot its full delay, whatever was left on that timer from an
        // earlier exposure. With the defaults the shots are due after about 1 second and then
        // every 2.
        _nextShotInner = nextShot;
    }
    anim->setBool("canShot", true);
}

void Human_v2::sniperShotEffect() {
    SoundControll::sound->playSound(fmt::format("sound/Enemy_riffle/Enemy_rifle_{}", rng().range(1, 3)), 1, 0,
                                    object());
    effectShot->play();

    auto& tracer = instantiate(loadTemplate("VFX/sniper_bullet_trail"), effectShot->object().position(),
                               object().rotation(), object().parent())
                       .get<BulletTrailEffectSniper>();
    const bool aimed = _procent100 && !_notDamage;
    // A shot that is not aimed goes to a picked target, and falls back on _forShot when there is
    // none.
    if (const Ref<Object> wide = aimed ? Ref<Object>{} : pickTargetForShot()) {
        tracer.setVector(*wide);
        MyDebug::Log("111");
    } else {
        tracer.setVector(_forShot);
    }
    if (!_notDamage)
        startRoutine(hitHeroSoon());
}

Routine Human_v2::hitHeroSoon() {
    co_await seconds(0.3f);
    // The hero is tested again because he may be gone after the delay.
    if (_hero)
        _hero->setDamage(10, object().position(), false, true);
}

void Human_v2::sniperShotEnd() {
    _procent100 = _shotBegan = false;
    anim->setBool("canShot", false);
}

} // namespace dustmark
