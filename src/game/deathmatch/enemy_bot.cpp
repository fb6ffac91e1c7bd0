/*
 * Drives a bot from its first appearance to its death. onStart settles its health and looks, each
 * physics step picks a target, moves, turns and shoots according to enemyState, and SetDamage
 * leads to a flinch or to die. SetHunter has to be called before onStart, which fixes the maximum
 * health and skips the random change for hunters.
 */
#include "game/deathmatch/enemy_bot.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/core/layers.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/face_and_cloth.h"
#include "game/deathmatch/force_shield.h"
#include "game/deathmatch/game_manager.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/power_ups.h"
#include "game/topdown/health_bar_gr.h"

namespace dustmark::Deathmatch {

namespace {

constexpr float shieldSeconds = 2;
constexpr float grownScale = 0.9f, growSeconds = 0.15f;
constexpr float hunterDamageFactor = 1.1f;
constexpr float lowestHeight = -1;
/// Bots leave health packs only to a hero who has less than this share of his health.
constexpr float needyHealthShare = 0.5f;
constexpr float packFill = 0.1f;

} // namespace

// Only the address is kept, so the entry has to outlive the bot's use of it.
void EnemyBot::UpdateEnemyData(EnemyData& entry) {
    enemyData = &entry;
    nameText->text = entry.shownName();
}

void EnemyBot::SetHunter(int leadValue) {
    hunter = true;
    hunterLeadPoints = leadValue;
    // A damage of 10 becomes 11, and the health grows by the hero's damage value.
    damage *= hunterDamageFactor;
    health += HeroController::instance->damage;
}

void EnemyBot::onStart() {
    object().name = fmt::format("EnemyBot {}", rng().range(0, 500));
    shield->TurnOnShield(shieldSeconds);
    _body = object().get<Body>();
    _revolvers.take(object().get<Animator>(), enemyParts.shootPointLeft, enemyParts.shootPointRight);
    _revolvers.draw();
    SetMoveState(false);
    SetKinematic(true);

    // Half of the ordinary bots gain the hero's damage value as health and half lose it: 100 with
    // a damage of 20 becomes 120 or 80.
    if (!hunter)
        health += HeroController::instance->damage * (rng().value() > 0.5f ? -1 : 1);
    // Taken after the change, so that the bot starts with full health.
    maxHealth = health;
    healthBar->Show();

    // Has to be read before the scale drops to 0 for the growth; SetDamage returns to it.
    startScaleSize = object().localScale();
    object().setLocalScale(0);
    tween::scale(object(), Vec3{grownScale}, growSeconds);
    object().get<FaceAndClothController>().UpdateSkins();
}

void EnemyBot::onPhysicsStep() {
    if (isDead())
        return;
    if (!matchIsOn()) {
        // The exchange makes the bot stop once, in the first step after the match goes off, and
        // not again in each later one.
        if (std::exchange(enemyState, EnemyStates::Idle) != EnemyStates::Idle)
            SetMoveState(false);
        return;
    }
    // A bot that falls out of the arena dies without a kill being credited to anyone.
    if (position().y < lowestHeight)
        return die({});
    if (enemyState != EnemyStates::Idle)
        _body->setVelocity({});

    // The state is tested anew before each stage below, because a stage can change it for the
    // next.
    checkTarget();
    if (enemyState == EnemyStates::Idle)
        decideMove();
    if (isRunning && enemyState != EnemyStates::Idle)
        walk();
    if (enemyState == EnemyStates::Hunter)
        hunt();
    if (enemyState != EnemyStates::Hunter)
        avoidCrowd();
    turn();
    if (enemyTarget)
        shootIfReady();
}

void EnemyBot::SetMoveState(bool run) {
    isRunning = run;
    // With a target the revolvers stay aimed, and running only changes the aiming pose.
    if (enemyTarget)
        return _revolvers.aim(run);
    _revolvers.steady();
    if (run)
        _revolvers.run();
    else
        _revolvers.stand();
}

// ---- Health

void EnemyBot::HealthPowerUp(float healthFill) {
    // The fill is a share of the maximum: 0.1 of 80 adds 8, and never beyond the maximum.
    health = std::min(health + maxHealth * healthFill, maxHealth);
    healthBar->UpdateHealthBar(health, maxHealth);
}

void EnemyBot::SetDamage(float damageValue, Vec3 bulletDirection, EnemyData& _enemyData) {
    // Once the clock has run out, a bullet still in the air hurts nobody: the results have counted the kills.
    if (!matchIsOn() || isDead() || shield->isShieldOn())
        return;
    health = std::max(health - damageValue, 0.f);
    healthBar->UpdateHealthBar(health, maxHealth);
    // Ends a growth or punch still under way and restores the size, so that a new punch does not
    // start from a distorted scale.
    tween::kill(object());
    object().setLocalScale(startScaleSize);
    if (health > 0)
        return flinch();

    _enemyData.creditKill(*enemyData);
    const Ref<HeroController> hero = _enemyData.heroScript;
    // The drop delay is asked last, only when the shooter is a hero below half of his starting
    // health.
    if (hero && hero->heroHealth < hero->StartHealth() * needyHealthShare &&
        SuperPowerSpawner::Instance->CheckHealthPackDropDelay())
        dropHealthPack();
    die(bulletDirection);
}

void EnemyBot::flinch() {
    LightHitEffect(layers::Human);
    tween::punchScale(object(), Vec3{-0.09f}, 0.3f, 15);
}

void EnemyBot::dropHealthPack() {
    auto& pack = instantiate(enemyParts.healthPackPrefab, position() + axis::up, {}).get<PowerUpItem>();
    pack.Initialize({}, 0, PowerUpTypes::HealthPack);
    pack.healthFill = packFill;
}

void EnemyBot::die(Vec3 bulletDirection) {
    enemyState = EnemyStates::Dead;
    EnemyManager::Instance->RemoveEnemyFromList(*this);
    HideHealthBar();
    collapse(bulletDirection, *enemyParts.headRB, *enemyParts.bodyRB);
}

} // namespace dustmark::Deathmatch
