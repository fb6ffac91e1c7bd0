#pragma once

#include "engine/scene/template.h"
#include "game/deathmatch/gunslinger.h"

namespace dustmark::Deathmatch {

/// Lays weapons out where the player can see them, arms bots where he cannot, and rations the health packs.
class SuperPowerSpawner : public Component {
public:
    static inline Ref<SuperPowerSpawner> Instance;

    /// Each has a `PowerUpItem`.
    Template shotgunPowerPrefab, machineGunPowerPrefab;
    Template healthVFXPrefab;
    /// Everything below it is a place for a weapon.
    Ref<Object> spawnPointsContainer;
    float spawnInterval = 5;
    /// The least seconds between two health packs.
    float healthDropDelay = 10;

    /// The place stays empty for a while yet.
    void FreeSpawnPoint(int index);
    /// Whether a pack may drop now; if so, it counts as dropped.
    bool CheckHealthPackDropDelay();

private:
    void onCreate() override { Instance = *this; }
    void onStart() override;
    void placePickUp();
    Routine armBots();

    Refs<Object> spawnPoints;
    std::vector<bool> isSpawnPointOccupied;
    double lastHealthDrop = -20;
};

/// A pick-up. When the hero touches it, it flies to him and takes effect.
class PowerUpItem : public Component {
public:
    float moveSpeed = 10;
    /// The share of his health that a pack offers.
    float healthFill = 0.1f;
    /// Spreads or bursts.
    int bulletsNumber = 3;
    int bulletsNumberInOneShot = 4;
    int bulletSpeedHero = 30;
    /// Of a spread, in degrees.
    float angle = 10;
    float damageMultiplyer = 1.3f;
    /// Spreads or bursts per second, and bullets per second within a burst.
    float fireRate = 1, fireRateInOneShot = 1;

    /// A dropped pack has no spawner.
    void Initialize(Ref<SuperPowerSpawner> _spawner, int index, PowerUpTypes _itemType);
    PowerUpTypes ItemType() const { return itemType; }

private:
    void onTriggerEnter(Collider& other) override;
    Routine flyTo(Ref<Object> target);
    void applyTo(Gunslinger& collector) const;

    Ref<SuperPowerSpawner> spawner;
    int spawnPointIndex = 0;
    PowerUpTypes itemType = PowerUpTypes::Empty;
    bool isCollected = false;
};

} // namespace dustmark::Deathmatch
