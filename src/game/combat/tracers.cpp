/*
 * Moves the visible bullets by an impulse in each physics step and ends them in a burst with a
 * wall sound. A tracer gets no push until a setVector call gives it a direction. The ordinary one
 * waits to enter a trigger whose name contains "collider"; the sniper's casts a ray ahead, or in
 * its old mode measures the distance to its target. Timed removal clears up those that hit
 * nothing.
 */
#include "game/combat/tracers.h"

#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "game/combat/shot_filter.h"
#include "game/combat/sound_controll.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

bool stopsTracers(const Object& object) {
    return contains(object.name, "collider");
}

std::string wallImpactSound() {
    // Gives 1 to 4, as the upper bound is left out.
    return fmt::format("sound/Impact_walls/bullet_impact_{}", rng().range(1, 5));
}

} // namespace

void BulletTrailEffect::onStart() {
    destroy(object(), 3);
}

void BulletTrailEffect::setVector(const Object& target) {
    flyTo(target.position());
}

void BulletTrailEffect::setVector(Vec3 target) {
    Speed = 3;
    object().setLocalScale(2);
    flyTo(target);
    destroy(object(), 2);
}

void BulletTrailEffect::flyTo(Vec3 target) {
    isStart = true;
    _targetForEffect = target;
    _vec = target - object().position();
}

void BulletTrailEffect::onPhysicsStep() {
    // The vector keeps its length, so a farther target gives a harder push: at Speed 2, one 10
    // units away gives 20 a step.
    if (isStart)
        object().get<Body>().addForce(Speed * _vec, ForceMode::Impulse);
}

void BulletTrailEffect::onTriggerEnter(Collider& other) {
    if (!stopsTracers(other.object()))
        return;
    const bool slowed = GameController::gameController->SlowBulletBonusLevelStart;
    SoundControll::sound->playSound(wallImpactSound(), slowed ? 0.25f : 1, 0, {}, slowed ? 0.4f : 1);
    spawnImpact(_targetForEffect, {}, object().parent());
    destroy(object());
}

void BulletTrailEffectSniper::setVector(Object& target) {
    _target = target;
    _isCollTocka = contains(target.name, "col");
    flyTo(target.position());
}

void BulletTrailEffectSniper::setVector(Vec3 target) {
    constexpr float spread = 1.5f;
    flyTo(target + Vec3{rng().range(-spread, spread), rng().range(-spread, spread), 0});
}

void BulletTrailEffectSniper::flyTo(Vec3 target) {
    isStart = true;
    _vec = target - object().position();
    destroy(object(), 1);
}

void BulletTrailEffectSniper::onPhysicsStep() {
    if (isStart && !_oldLogic)
        burstOnWallAhead();
    // Tested again, because burstOnWallAhead() may have just cleared it, and a push would then set
    // the halted body moving.
    if (isStart) {
        object().get<Body>().addForce(Speed * normalized(_vec), ForceMode::Impulse);
        if (_oldLogic && _isCollTocka && distance(object().position(), _target->position()) < 7)
            hitOnWall(_target->position());
    }
    // Holds the tracer in place for the 0.2 seconds until it is removed.
    if (_onHitWall)
        object().setPosition(_hitWallPos);
}

void BulletTrailEffectSniper::burstOnWallAhead() {
    for (const RayHit& hit : physics::raycastAll({object().position(), normalized(_vec)}, 10, allLayers))
        if (stopsTracers(*hit.object)) {
            hitOnWall(hit.point);
            return;
        }
}

void BulletTrailEffectSniper::hitOnWall(Vec3 pos) {
    SoundControll::sound->playSound(wallImpactSound(), 1, 0, {}, 1, true);
    isStart = false;
    _onHitWall = true;
    object().get<Body>().setVelocity({});
    // Stops just short of the hit: with the wall 10 units away, it moves 9.5.
    _hitWallPos = lerp(object().position(), pos, 0.95f);
    object().setPosition(_hitWallPos);

    Object& burst = instantiate(loadTemplate("VFX/Enem_bull_exp/B_enemy"), pos, {}, object().parent());
    burst.getInChildren<ParticleSystem>().play();
    destroy(burst, 1);
    destroy(object(), 0.2f);
}

} // namespace dustmark
