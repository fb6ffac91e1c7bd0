/*
 * Flies thrown things along an arc to the spot where the hero stood, and deals their damage. The
 * launch fixes the arc, physics steps move the object along it, and nearness to the end point
 * triggers onLanded. Dynamite then waits for the rest of its fuse before it blasts everyone in
 * range. A stone hurts the hero only on touch and shatters there or on landing.
 */
#include "game/shooter/thrown.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/layers.h"
#include "game/shooter/audio_manager.h"
#include "game/shooter/emitters.h"
#include "game/shooter/enemy.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/level_manager.h"
#include "game/shooter/target_controller.h"
#include "game/topdown/tags.h"

namespace dustmark {

namespace {

constexpr float landingReach = 0.3f;
constexpr float fastestSpin = 500;

} // namespace

// The velocity must suit the way to the hero's present position, since the landing is detected
// only by coming near that point.
void Thrown::launch(Vec3 velocity) {
    isThrown = true;
    startPoint = object().position();
    endPoint = HeroControllerShooter::instance->object().position();
    throwDirection = velocity;
    rotationSpeed = rng().insideSphere() * fastestSpin;
    callAfter(0.1f, [this] {
        object().setLayerOfTree(layers::Default);
        onClearOfHand();
    });
}

void Thrown::onPhysicsStep() {
    if (!isThrown)
        return;
    _flightTime += time().physicsStep;
    // The place is computed from the start each time, so step errors do not add up. With an upward
    // speed of 5 and a gravity of -10, it is back at launch height after 1 second.
    object().setPosition(startPoint + (throwDirection + physics::gravity() * _flightTime / 2.f) * _flightTime);
    object().rotate(rotationSpeed * time().physicsStep);
    if (distance(object().position(), endPoint) > landingReach)
        return;
    object().setPosition(endPoint);
    // Cleared before onLanded, so landingPlace is already empty there and later steps do nothing.
    isThrown = false;
    onLanded();
}

// ---- Dynamite

void EnemyBomb::onCreate() {
    line->object().setActive(false);
    lineTimer->object().setActive(false);
}

void EnemyBomb::Throw(Vec3 direction, float flightTime) {
    // Must be set before the launch, because both the ring and the landing ask fuseLeft.
    explosionTime = time().now + flightTime;
    launch(direction);
}

float EnemyBomb::fuseLeft() const {
    return std::max(static_cast<float>(explosionTime - time().now), 0.f);
}

void EnemyBomb::onClearOfHand() {
    if (!line) // a very short throw has blown up by now
        return;
    layRing(*line);
    layRing(*lineTimer);
    lineTimer->object().setLocalScale(0);
    tween::scale(lineTimer->object(), Vec3{1}, fuseLeft()).ease(Ease::Linear);
}

void EnemyBomb::layRing(LineRenderer& ring) const {
    // The points begin at 20 degrees and run on to 380, so that the ends meet.
    for (int point = 0; point < segments; ++point) {
        // With 50 segments the step is 7.6 degrees; points 48 and 49 would pass 380 and are held
        // there.
        const float angle = radians(std::min(20 + point * 380.f / segments, 380.f));
        ring.points.push_back({std::sin(angle) * xradius, std::cos(angle) * yradius, 0});
    }
    Object& holder = ring.object();
    // Under the level manager the ring stays flat at the landing point instead of following the
    // bomb, so explode has to destroy it separately.
    holder.setParent(LevelManager::Instance->object());
    holder.setPose(endPoint + axis::up * 0.1f, euler(-90, 0, 0));
    holder.setLocalScale(1);
    holder.setActive(true);
}

void EnemyBomb::onLanded() {
    // A bomb that lands 0.2 seconds early waits that long; one that lands late has 0 left.
    callAfter(fuseLeft(), &EnemyBomb::explode);
}

void EnemyBomb::explode() {
    destroy(line->object());
    destroy(lineTimer->object());

    const Vec3 center = object().position();
    HeroControllerShooter& hero = *HeroControllerShooter::instance;
    if (distance(hero.object().position(), center) < Radius)
        hero.SetDamage(Damage, center);
    // A copy, since those who die leave the list.
    for (const Ref<Enemy>& enemy : Refs<Enemy>{TargetController::Instance->EnemyList()})
        if (const Vec3 away = enemy->object().position() - center; length(away) < Radius)
            enemy->SetDamage(Damage, away);

    AudioManager::play(SoundTypes::Explosions);
    destroy(instantiate(explosionVFX, center, {}, LevelManager::Instance->object()), 2);
    destroy(object().child(0));
    destroy(object(), 2.2f);
}

// ---- Stones

void EnemyStone::onClearOfHand() {
    // A stone that has already shattered has lost child 0.
    if (!stoneDestroyed)
        object().child(0).get<Collider>().setEnabled(true);
}

void EnemyStone::onTriggerEnter(Collider& other) {
    if (!isThrown || stoneDestroyed || other.object().tag != tags::Hero)
        return;
    HeroControllerShooter::instance->SetDamage(Damage, object().position());
    shatter();
}

void EnemyStone::shatter() {
    // After hitting the hero the stone object lives on for a second and may still land, which
    // calls this again.
    if (std::exchange(stoneDestroyed, true))
        return;
    AudioManager::playVaried(SoundTypes::Stone_hit, object());
    DustParticle::Instance->Emmit(object().position());
    destroy(object().child(0));
    destroy(object(), 1);
}

} // namespace dustmark
