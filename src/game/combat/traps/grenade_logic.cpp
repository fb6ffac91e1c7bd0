/*
 * Flies a grenade along an arc and blows it up, either on landing, which also tells the hero, or
 * when it is shot on the way.
 */
#include "game/combat/traps/grenade_logic.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/combat/hero_controller.h"
#include "game/combat/sound_controll.h"
#include "game/core/game_controller.h"

namespace dustmark {

void GrenadeLogic::SetData(const Object& end, Ease ease, float HeightFly, float speedFly) {
    // Timed by the straight distance: 12 units at a speed of 6 take 2 seconds.
    const float duration = distance(object().position(), end.position()) / speedFly;
    _flight = tween::jump(object(), end.position(), HeightFly, 1, duration).ease(ease).onComplete([this] { land(); });
}

void GrenadeLogic::land() {
    explode({60, 0, 0});
    GameController::gameController->HeroController()->GrenadeBoom(object());
}

void GrenadeLogic::Hit() {
    // Ends the flight first, so that land() does not follow and reach the hero.
    _flight.kill();
    explode({-45, 90, -90});
}

void GrenadeLogic::explode(Vec3 angles) {
    _visual->setActive(false);
    // What is left lies right in front of the hero, and must not catch his next bullet.
    object().get<Collider>().setEnabled(false);
    _effect->object().setAngles(angles);
    _effect->object().setLocalScale(0.8f);
    _effect->play();
    SoundControll::sound->playSound("sound/Explosions/explosion-1", 0.7f);
    destroy(object(), _effect->duration);
}

} // namespace dustmark
