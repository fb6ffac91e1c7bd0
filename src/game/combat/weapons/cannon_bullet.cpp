/*
 * Moves a ball forward one physics step at a time and sets off a blast where its path is blocked.
 * `onPhysicsStep` looks ahead before it moves; `explode` then gathers the colliders in range and
 * passes those with a body to `blast`, which hurts, ignites or frees them and pushes them away.
 * Bandits are collected on the way, so that the kill check runs once for the whole blast.
 */
#include "game/combat/weapons/cannon_bullet.h"

#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/combat/cam_shake.h"
#include "game/combat/civil_base.h"
#include "game/combat/human.h"
#include "game/combat/kill_windows_controller.h"
#include "game/combat/shot_filter.h"
#include "game/combat/sound_controll.h"
#include "game/combat/traps/explosives.h"
#include "game/combat/traps/traps.h"
#include "game/core/entities_locator.h"

namespace dustmark {
namespace {

constexpr float lifeSeconds = 2;
constexpr float ballRadius = 0.2f;

/// A boss who survives keeps his gun, and a passer-by, whom blasts spare, stays in one piece.
bool isCarried(const Object& object) {
    const Human* owner = object.findInParents<Human>();
    return (owner && !owner->IsDead) || object.findInParents<CivilBase>();
}

bool isBullet(const Object& object) {
    // Goes by the object's name, so a projectile must keep "Bullet" in it to be passed through and
    // spared.
    return contains(object.name, "Bullet");
}

} // namespace

void CannonBullet::onStart() {
    // Covers a ball that meets nothing. One that has burst also stays, hidden, until this time is
    // up.
    destroy(object(), lifeSeconds);
}

void CannonBullet::onPhysicsStep() {
    if (isHit)
        return;
    const Ray way{object().position(), object().forward()};
    const float step = speed * time().physicsStep;
    // The whole step is swept before the move, so a fast ball cannot jump a thin wall: at a speed
    // of 50 and a step of 0.02 s it covers 1 unit at once.
    for (const RayHit& hit : physics::sphereCastAll(way, ballRadius, step))
        if (!shotIgnores(*hit.object) && !isBullet(*hit.object)) {
            explode(hit);
            return;
        }
    object().setPosition(way.at(step));
}

void CannonBullet::explode(const RayHit& hit) {
    // Stops the later steps, since the object outlives its blast.
    isHit = true;
    object().child(0).setActive(false);
    Object& effect = instantiate(explosionVFX, object().position(), lookRotation(hit.normal));
    effect.child(0).get<ParticleSystem>().play();
    destroy(effect, lifeSeconds);
    SoundControll::sound->playSound(fmt::format("sound/Explosions/explosion-{}", rng().range(1, 4)));

    Refs<Object> caught;
    for (const Ref<Collider>& collider : physics::overlapSphere(hit.point, radiusExplosiv, physics::defaultLayers)) {
        if (!collider)
            continue;
        const Object& thing = collider->object();
        Body* body = thing.find<Body>();
        // Things without a body cannot be pushed, so they are only told of the blast.
        if (!body)
            setOffByBlast(thing);
        else if (!isBullet(thing))
            blast(*body, hit.point, caught);
    }
    EntitiesLocator::Instance().killWindowsController->CheckExplosiv(caught);
    CamShake::Instance->Shake(ShakeType::Explosion, true, object().position());
}

void CannonBullet::blast(Body& body, Vec3 centre, Refs<Object>& caught) const {
    const Object& thing = body.object();
    Human* bandit = Human::owning(thing);
    if (bandit) {
        // A bandit may have several bodies in range. He is damaged once, but each body gets the
        // push below.
        if (std::ranges::find(caught, Ref{bandit->object()}) == caught.end()) {
            caught.emplace_back(bandit->object());
            bandit->addDamageExplosuv(false, centre);
        }
    } else if (thing.tag == "explosiv") {
        thing.get<Barrel_explosiv>().startExolosivTime();
    } else if (!thing.findInParents<TrapsActivation>() && !isCarried(thing)) {
        // Must come before the push, as a kinematic body does not answer to forces.
        body.kinematic = false;
    }
    body.addExplosionForce(power, centre, radiusExplosiv, upWards, ForceMode::Impulse);
}

} // namespace dustmark
