/*
 * Lays weapon pick-ups on free places that are on screen, arms bots that are off screen directly,
 * and flies a touched pick-up to the hero before it takes effect. The spawner marks a place as
 * taken when it fills it; the collected pick-up hands the index back, which starts the delay
 * before the place is free again. The index and the type come from Initialize(), so it has to run
 * before the first touch.
 */
#include "game/deathmatch/power_ups.h"

#include "engine/scene/scene.h"
#include "game/deathmatch/audio_manager.h"
#include "game/deathmatch/camera_follow.h"
#include "game/deathmatch/enemy_bot.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/level_manager.h"

namespace dustmark::Deathmatch {

namespace {

constexpr float emptySeconds = 10;
constexpr float arrivalDistance = 0.5f;

// Goes depth first and leaves out the root, so nested places count too.
void collectDescendants(const Object& parent, Refs<Object>& found) {
    for (Object* child : parent.childrenView()) {
        found.push_back(child);
        collectDescendants(*child, found);
    }
}

void arm(EnemyBot& bot) {
    constexpr int charges = 10, speed = 11;
    constexpr float damageFactor = 1;
    constexpr int burstLength = 5;
    constexpr float burstRate = 4, rateInBurst = 8;
    constexpr float spreadAngle = 10, spreadRate = 2;
    if (rng().chance(0.5f))
        bot.MachinePowerUp(charges, burstLength, speed, damageFactor, burstRate, rateInBurst);
    else
        bot.ShotgunPowerUp(charges, speed, spreadAngle, damageFactor, spreadRate);
}

} // namespace

// ---- The spawner

void SuperPowerSpawner::onStart() {
    collectDescendants(*spawnPointsContainer, spawnPoints);
    isSpawnPointOccupied.assign(spawnPoints.size(), false);
    callEvery(spawnInterval, spawnInterval, &SuperPowerSpawner::placePickUp);
    startRoutine(armBots());
}

void SuperPowerSpawner::placePickUp() {
    // Places off screen are passed over for this round; if none is left, the next try comes after
    // spawnInterval.
    std::vector<int> free;
    for (int index = 0; index < std::ssize(spawnPoints); ++index)
        if (!isSpawnPointOccupied[index] && isOnScreen(spawnPoints[index]->position()))
            free.push_back(index);
    if (free.empty())
        return;
    const int index = rng().pick(free);
    const bool shotgun = rng().chance(0.5f);
    isSpawnPointOccupied[index] = true;
    instantiate(shotgun ? shotgunPowerPrefab : machineGunPowerPrefab, spawnPoints[index]->position() + axis::up, {})
        .get<PowerUpItem>()
        .Initialize(*this, index, shotgun ? PowerUpTypes::ShotgunAmmo : PowerUpTypes::MachineGunAmmo);
}

// Ten seconds after the collection the flag is cleared, and the place then waits for a round of
// placePickUp() that draws it.
void SuperPowerSpawner::FreeSpawnPoint(int index) {
    if (index >= 0 && index < std::ssize(isSpawnPointOccupied))
        callAfter(emptySeconds, [this, index] { isSpawnPointOccupied[index] = false; });
}

Routine SuperPowerSpawner::armBots() {
    while (true) {
        const EnemyData& entry = rng().pick(EnemyManager::Instance->EnemysDataList());
        // A draw that hits the hero, a reserve or a fighter on screen is repeated in the next
        // frame; without that wait the loop would spin inside one frame while nobody qualifies.
        if (entry.isHero || entry.inReserve || isOnScreen(entry.trnsfrm->position())) {
            co_await nextFrame();
        } else {
            arm(*entry.botScript);
            co_await seconds(LevelManager::Instance->GetEnemyPowerUpInterval());
        }
    }
}

bool SuperPowerSpawner::CheckHealthPackDropDelay() {
    // With lastHealthDrop at -20 and a delay of 10, a request at time 0 is granted. After a drop
    // at 12, requests are refused up to and including 22.
    if (time().now <= lastHealthDrop + healthDropDelay)
        return false;
    lastHealthDrop = time().now;
    return true;
}

// ---- A pick-up

void PowerUpItem::Initialize(Ref<SuperPowerSpawner> _spawner, int index, PowerUpTypes _itemType) {
    spawner = _spawner;
    spawnPointIndex = index;
    itemType = _itemType;
}

void PowerUpItem::onTriggerEnter(Collider& other) {
    const auto* hero = other.object().find<HeroController>();
    // The exchange stands last, so a touch by a bot or a dead hero does not use up the pick-up,
    // while the hero's second touch finds it taken.
    if (!hero || hero->isDead() || std::exchange(isCollected, true))
        return;
    if (spawner)
        spawner->FreeSpawnPoint(spawnPointIndex);
    startRoutine(flyTo(other.object()));
}

Routine PowerUpItem::flyTo(Ref<Object> target) {
    while (distance(object().position(), target->position()) > arrivalDistance) {
        // The target's position is read anew each frame, so the pick-up follows a hero who runs.
        object().setPosition(moveTowards(object().position(), target->position(), moveSpeed * time().delta));
        co_await nextFrame();
    }
    AudioManager::play(SoundTypesDeathmatch::Get_Power_Up, *target);
    applyTo(target->get<Gunslinger>());
    destroy(object());
}

void PowerUpItem::applyTo(Gunslinger& collector) const {
    switch (itemType) {
    case PowerUpTypes::ShotgunAmmo:
        return collector.ShotgunPowerUp(bulletsNumber, bulletSpeedHero, angle, damageMultiplyer, fireRate);
    case PowerUpTypes::MachineGunAmmo:
        return collector.MachinePowerUp(bulletsNumber, bulletsNumberInOneShot, static_cast<float>(bulletSpeedHero),
                                        damageMultiplyer, fireRate, fireRateInOneShot);
    case PowerUpTypes::HealthPack: return collector.HealthPowerUp(healthFill);
    case PowerUpTypes::Empty: break;
    }
}

} // namespace dustmark::Deathmatch
