/*
 * Bursts barrels and bottles, and spreads a barrel's blast to what lies within its radius. burst()
 * does the visible part for both; a barrel then sweeps a sphere, harming figures, throwing bodies
 * and setting off traps, hands the caught figures to the kill window, and shakes the camera. Other
 * barrels follow after a delay, so a chain runs from one to the next.
 */
#include "game/combat/traps/explosives.h"

#include "engine/particles/particle_system.h"
#include "game/combat/cam_shake.h"
#include "game/combat/human.h"
#include "game/combat/kill_windows_controller.h"
#include "game/combat/sound_controll.h"
#include "game/combat/traps/traps.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

constexpr float chainDelay = 0.5f;
constexpr float effectSeconds = 2;
constexpr float remainsSeconds = 3;

} // namespace

void Breakable::burst() {
    _start = true;
    destroy(object().child("visualObject"));
    Object& effect = object().child("effect");
    // The effect is moved out so that it no longer hangs on this object, and its rotation is
    // cleared so that a toppled barrel still gives an upright one.
    effect.setParent(object().parent());
    effect.setRotation({});
    effect.get<ParticleSystem>().play();
    destroy(effect, effectSeconds);

    object().get<Body>().kinematic = true;
    object().get<Collider>().setEnabled(false);
    SoundControll::sound->playSound(fmt::format("sound/Explosions/explosion-{}", rng().range(1, 4)));
    destroy(object(), remainsSeconds);
}

void Barrel_explosiv::startExolosiv() {
    // Two neighbours may both have timed this barrel; the later call finds it burst and does
    // nothing.
    if (!isWhole())
        return;
    burst();
    EntitiesLocator::Instance().killWindowsController->CheckExplosiv(blast());
    CamShake::Instance->Shake(ShakeType::Explosion, true, object().position());
}

void Barrel_explosiv::startExolosivTime() {
    callAfter(chainDelay, &Barrel_explosiv::startExolosiv);
}

Refs<Object> Barrel_explosiv::blast() {
    Refs<Object> caught;
    const Vec3 centre = object().position();
    for (const Ref<Collider>& collider : physics::overlapSphere(centre, radiusExplosiv, physics::defaultLayers)) {
        if (Body* body = collider->object().find<Body>()) {
            // Comes before the force, because a kinematic body would not react to it.
            hitBody(*body, caught);
            body->addExplosionForce(power, centre, radiusExplosiv, upWards, ForceMode::Impulse);
        } else {
            setOffByBlast(collider->object());
        }
    }
    return caught;
}

void Barrel_explosiv::hitBody(Body& body, Refs<Object>& caught) {
    Object& thing = body.object();
    Human* figure = thing.findInParents<Human>();
    if (thing.tag == "human") {
        // A figure can have several bodies in the sphere; the list lets him be damaged once.
        if (figure && std::ranges::find(caught, Ref{figure->object()}) == caught.end()) {
            caught.emplace_back(figure->object());
            hitFigure(*figure);
        }
    } else if (thing.tag == "explosiv") {
        thing.get<Barrel_explosiv>().startExolosivTime();
    } else if (!thing.findInParents<TrapsActivation>() && !figure) { // a boss who survives keeps his gun
        body.kinematic = false;
    }
}

void Barrel_explosiv::hitFigure(Human& figure) {
    figure.addDamageExplosuv(false, object().position());
    if (GameController& level = *GameController::gameController; level.gameType == GameTypes::SlowBullet)
        level.ChechWinSlowBullet();
}

void BottleTrap::startEffect() {
    if (isWhole())
        burst();
}

} // namespace dustmark
