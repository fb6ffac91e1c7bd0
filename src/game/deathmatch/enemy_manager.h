#pragma once

#include "engine/scene/template.h"
#include "game/deathmatch/enemy_data.h"

namespace dustmark::Deathmatch {

/// The roster of the match. It spawns a bot for every entry in reserve, and walks the zone in which bots wander round
/// the arena.
class EnemyManager : public Component {
public:
    static inline Ref<EnemyManager> Instance;

    /// The number of bots.
    int activePlayers = 5;
    /// Seconds between two attempts to spawn one.
    float spawnDelay = 0.5f;
    /// Its children are the spawn points. The last of several is never drawn.
    Ref<Object> spawnPoints;
    Ref<Object> walkingPointsCenter;
    /// The way-points of the zone.
    Refs<Object> points;
    std::vector<Template> enemyPrefabList;

    /// The bots, then the hero. It is made once, when the scene starts: pointers into it stay good.
    std::vector<EnemyData>& EnemysDataList() { return enemysDataList; }
    EnemyData& MainPlayer() { return enemysDataList.back(); }
    /// Most kills first; equals keep the roster's order.
    std::vector<EnemyData> ranking() const;

    Vec3 WalkingPointsCenter() const { return walkingPointsCenter->position(); }
    float WalkingPointsRadius() const { return walkingPointsRadius; }
    Vec3 GetRandomSpawnPoint() const;
    /// Puts the entry of a dying bot back in reserve.
    void RemoveEnemyFromList(const EnemyBot& enemy);
    void HideHealthBars();

    static Vec3 PredictShootPosition(Vec3 shooterPosition, Vec3 enemyPosition, Vec3 enemyVelocity, float bulletSpeed);

    /// After the hero, who measures the view before he is moved to a spawn point.
    int order() const override { return -10; }

private:
    void onCreate() override { Instance = *this; }
    void onStart() override;
    void onUpdate() override;

    std::string uniqueName() const;
    bool isCrowded(Vec3 point) const;
    void spawn(EnemyData& entry, Vec3 point);
    Routine walkZone();

    std::vector<EnemyData> enemysDataList;
    float walkingPointsRadius = 0;
    double spawnTime = 0;
};

} // namespace dustmark::Deathmatch
