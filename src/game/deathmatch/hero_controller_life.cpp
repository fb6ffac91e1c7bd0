/*
 * Takes the hero through his lives: the set-up of the first, healing, damage, death and return. A
 * hit that empties his health credits the shooter, lays him down and starts respawn, which moves
 * him to a random spawn point behind a dark screen and leaves him idle. InitHero has to come
 * first, since it sets the full health that healing restores.
 */
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/core/my_debug.h"
#include "game/deathmatch/camera_follow.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/face_and_cloth.h"
#include "game/deathmatch/force_shield.h"
#include "game/deathmatch/game_manager.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/level_manager.h"
#include "game/deathmatch/main_ui.h"
#include "game/deathmatch/power_ups.h"
#include "game/topdown/health_bar_gr.h"

namespace dustmark::Deathmatch {

namespace {

constexpr float firstShieldSeconds = 2, respawnShieldSeconds = 3.5f;
/// From this difficulty on, his full health is lower by one of his own bullets.
constexpr int frailDifficulty = 4;
constexpr float healEffectSeconds = 4;
/// How far the camera glides before the cut to the spawn point, and after it.
constexpr float glideLength = 10;

} // namespace

void HeroController::InitHero() {
    object().get<Body>().kinematic = false;
    CameraFollow::Instance->SetCameraFollow(true);
    firstMove = false;
    // Once he is set up, a later call repeats just the lines above; health, shield and name are
    // left alone.
    if (isInit)
        return;
    takeParts();
    MainUI::Instance->UpdateMoneyText();
    shield->TurnOnShield(firstShieldSeconds);

    // The first life begins with all of `heroHealth`, even where that is more than he can regain.
    const bool frail = LevelManager::Instance->saveMainGame.difficultyIO >= frailDifficulty;
    // With health 100 and damage 20, the bar starts at 100 of 80 from difficulty 4 on.
    startHealth = frail ? heroHealth - damage : heroHealth;
    healthBar->Show();
    healthBar->UpdateHealthBar(heroHealth, startHealth);
    nameText->text = EnemyManager::Instance->MainPlayer().shownName();
    _hint = startRoutine(showHintAfter(0));
}

void HeroController::HealthPowerUp(float) {
    if (isDead())
        return;
    destroy(instantiate(SuperPowerSpawner::Instance->healthVFXPrefab, position(), {}, object()), healEffectSeconds);
    heroHealth = startHealth;
    healthBar->UpdateHealthBar(heroHealth, startHealth);
    MainUI::Instance->SetLastHPLayer(false);
}

void HeroController::SetDamage(float damageValue, Vec3 damagePoint, EnemyData& _enemyData) {
    // As for the bots: nothing counts after the clock.
    if (!matchIsOn() || isDead() || shield->isShieldOn())
        return;
    heroHealth = std::max(heroHealth - damageValue, 0.f);
    showHit();
    if (heroHealth > 0)
        return;
    _enemyData.creditKill(EnemyManager::Instance->MainPlayer());
    MyDebug::Log("Bot id: {} killed: {}", _enemyData.id, _enemyData.coutnKills);
    dropTarget();
    fall(damagePoint).get<FaceAndClothController>().UpdateSkins();
    _groundMark->setActive(false);
    startRoutine(respawn());
}

// Seconds after the death: the glide starts at 1, the fade at 1.5, the move comes at 2.25 and idle
// at 2.6. The fade is over at 1.75 and the glide at 2, so both are done before he jumps.
Routine HeroController::respawn() {
    co_await seconds(1);
    const Vec3 spawn = EnemyManager::Instance->GetRandomSpawnPoint();
    // The same vector serves both sides of the cut: the camera leaves 10 units towards the spawn
    // point and comes in from 10 units short of it, so its direction does not change.
    const Vec3 glide = normalized(spawn - position()) * glideLength;
    CameraFollow::Instance->MoveCameraToPoint(position() + glide, 1, Ease::InCubic, {}, false);
    co_await seconds(0.5f);
    MainUI::Instance->Fade(1, 0, 0.25f);
    co_await seconds(0.75f);

    object().setPosition(spawn);
    rise();
    _groundMark->setActive(true);
    CameraFollow::Instance->MoveCameraToPoint(spawn, 1, Ease::OutCubic, spawn - glide, true);
    MainUI::Instance->Fade(0, 1, 0.35f);
    shield->TurnOnShield(respawnShieldSeconds);
    co_await seconds(0.35f);
    SetStateAndAnim(HeroState::idle);
}

} // namespace dustmark::Deathmatch
