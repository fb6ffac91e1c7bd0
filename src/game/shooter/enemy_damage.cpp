/*
 * Takes an enemy from a hit to his death: SetDamage() lowers his health and shows it, then either
 * starts a knock-back and a chase or hands over to die(), which takes him out of the shared lists,
 * drops coins and lets the body collapse.
 */
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"
#include "game/shooter/emitters.h"
#include "game/shooter/enemy.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/particle_manager.h"
#include "game/shooter/target_controller.h"
#include "game/topdown/health_bar_gr.h"
#include "game/topdown/nav_mesh_path_updater.h"

namespace dustmark {

namespace {

constexpr float barSeconds = 3;
constexpr float knockBackLength = 0.1f, knockBackSeconds = 0.1f;
constexpr int coinsDropped = 3;
constexpr Vec3 pocket{0, 0.5f, 0};

} // namespace

void Enemy::SetDamage(float damageValue, Vec3 bulletDirection) {
    if (enemyState == EnemyStates::Dead)
        return;
    turnAggressive();
    // Stopping at zero is what lets the exact comparison below recognise a death.
    health = std::max(health - damageValue, 0.f);
    healthBar->Show();
    healthBar->UpdateHealthBar(health, maxHealth);
    healthBar->SetHideTimer(barSeconds);
    TargetController::Instance->EnemyHitCheckIfCanHear(position());

    Object& enemyBody = object().child(1);
    // Finishes a punch still under way, so that quick hits do not start from a half-shrunk scale.
    tween::complete(enemyBody);
    tween::punchScale(enemyBody, Vec3{-0.15f}, 0.3f, 15);
    _knockBack.stop();
    if (health == 0)
        return die(bulletDirection); // which takes away the body that a knock-back would move

    LightHitEffect(layers::Human);
    _knockBack = startRoutine(knockBack(normalized(bulletDirection)));
    if (isAtEase())
        chase();
}

Routine Enemy::knockBack(Vec3 direction) {
    hitMoveRb = true;
    const Vec3 from = position();
    for (float passed = 0; passed < knockBackSeconds;) {
        passed += time().physicsStep;
        // Each step is measured from the start and the share is clamped, so he ends exactly at the
        // full length however the steps divide the time. The direction was normalised before being
        // flattened, so a steep hit pushes him less far.
        const float share = eased(Ease::OutCubic, clamp01(passed / knockBackSeconds));
        object().get<Body>().movePosition(from + flat(direction) * knockBackLength * share);
        co_await nextPhysicsStep();
    }
    hitMoveRb = false;
}

void Enemy::die(Vec3 bulletDirection) {
    // Comes first: further damage is now ignored, and a sniper's waiting routine will not return
    // him to Shoot.
    enemyState = EnemyStates::Dead;
    _path->setEnabled(false);
    // Must precede the call to the hero, who starts collecting the loot if he finds this list
    // empty.
    TargetController::Instance->RemoveEnemyFromList(*this);
    hero().RemoveEnemyFromAgrList(*this);
    HideHealthBar();
    if (_aimLine)
        _aimLine->setEnabled(false);
    // The last enemy's coins come out after the hero has been told, which his short delay in
    // collectLoot() allows for.
    ParticleManager::instance->Emit(coinsDropped, position() + pocket, ParticleManager::ParticleTypes::Money, 0.4f);
    collapse(bulletDirection, *enemyParts.headRB, *enemyParts.bodyRB);
}

void Enemy::EmitMoney() {
    for (const Ref<EmitParticleSystem>& emitter : EmitParticleSystem::emitParticleSystems())
        if (emitter->EmitType == EmitParticleSystem::EmitTypes::Money)
            emitter->Emit(position() + pocket);
}

} // namespace dustmark
