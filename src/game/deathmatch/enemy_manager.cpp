/*
 * Builds the roster, keeps it filled with living bots and moves the fight zone from way-point to
 * way-point. An entry leaves the reserve in spawn() and returns to it through
 * RemoveEnemyFromList(), and onUpdate() serves whatever it finds there, so first spawns and
 * respawns take the same path. The roster must not grow after onStart(), because bots and bullets
 * hold pointers to its entries.
 */
#include "game/deathmatch/enemy_manager.h"

#include "engine/scene/scene.h"
#include "game/deathmatch/enemy_bot.h"
#include "game/deathmatch/hero_controller.h"
#include "game/deathmatch/level_manager.h"
#include "game/leaderboard/league_controller.h"
#include "game/leaderboard/nickname_generator.h"

namespace dustmark::Deathmatch {

namespace {

constexpr float spawnClearance = 5;
constexpr float zoneSpeed = 5, zonePause = 15, zoneArrival = 0.1f;
constexpr int hunterId = 0;

std::string leagueNickname() {
    LeagueController& leagues = *LeagueController::Instance;
    leagues.LoadLeaderboardData();
    const std::string& stored = leagues.GetLeaderboardData().playerName;
    return stored.empty() ? NicknameGenerator::defaultName() : stored;
}

} // namespace

void EnemyManager::onStart() {
    // The bots come first and the hero last, as MainPlayer() returns the last entry. With 5 bots
    // they have the ids 0 to 4, and he has 5.
    for (int id = 0; id < activePlayers; ++id)
        enemysDataList.push_back({.id = id, .playerName = uniqueName()});
    HeroController& hero = *HeroController::instance;
    enemysDataList.push_back({.id = activePlayers,
                              .playerName = leagueNickname(),
                              .trnsfrm = hero.object(),
                              .heroScript = hero,
                              .isHero = true,
                              .inReserve = false});
    hero.object().setPosition(GetRandomSpawnPoint());

    walkingPointsCenter->setPosition(rng().pick(points)->position());
    startRoutine(walkZone());
}

std::string EnemyManager::uniqueName() const {
    // This ends only if the generator can produce a name that no entry has yet.
    while (true)
        if (std::string name = NicknameGenerator::GenerateName();
            std::ranges::count(enemysDataList, name, &EnemyData::playerName) == 0)
            return name;
}

std::vector<EnemyData> EnemyManager::ranking() const {
    // A copy is sorted, since reordering the roster itself would put other fighters behind the
    // pointers into it.
    std::vector<EnemyData> ranked = enemysDataList;
    std::ranges::stable_sort(ranked, std::greater{}, &EnemyData::coutnKills);
    return ranked;
}

void EnemyManager::HideHealthBars() {
    HeroController::instance->HideHealthBar();
    for (const EnemyData& entry : enemysDataList)
        if (entry.botScript)
            entry.botScript->HideHealthBar();
}

Vec3 EnemyManager::PredictShootPosition(Vec3 shooterPosition, Vec3 enemyPosition, Vec3 enemyVelocity,
                                        float bulletSpeed) {
    // The flight time is that to the enemy's present place. At 10 units and a bullet speed of 20
    // it is 0.5 s, so an enemy with a speed of 1 is led by 0.5. The bullet speed must not be zero.
    return enemyPosition + enemyVelocity * (distance(enemyPosition, shooterPosition) / bulletSpeed);
}

// ---- Spawning

void EnemyManager::onUpdate() {
    const auto waiting = std::ranges::find_if(enemysDataList, &EnemyData::inReserve);
    if (waiting == enemysDataList.end() || time().now <= spawnTime + spawnDelay)
        return;
    // The clock restarts before the point is tested, so a crowded point costs a full spawnDelay,
    // after which another is drawn.
    spawnTime = time().now;
    if (const Vec3 point = GetRandomSpawnPoint(); !isCrowded(point))
        spawn(*waiting, point);
}

Vec3 EnemyManager::GetRandomSpawnPoint() const {
    return spawnPoints->child(rng().range(0, spawnPoints->childCount() - 1)).position();
}

bool EnemyManager::isCrowded(Vec3 point) const {
    return std::ranges::any_of(enemysDataList, [point](const EnemyData& entry) {
        // A corpse still counts, although its entry is back in reserve; an entry without an object
        // does not.
        return entry.trnsfrm && distance(entry.trnsfrm->position(), point) < spawnClearance;
    });
}

void EnemyManager::spawn(EnemyData& entry, Vec3 point) {
    auto& bot = instantiate(rng().pick(enemyPrefabList), point, {}, object()).get<EnemyBot>();
    entry.trnsfrm = bot.object();
    entry.botScript = bot;
    entry.inReserve = false;
    // The entry is complete before the bot gets it, and both calls have to come before the bot
    // starts.
    bot.UpdateEnemyData(entry);
    // The hunter is tied to the entry, not to one life, so each bot spawned for id 0 takes the
    // part again.
    if (const int lead = LevelManager::Instance->GetHunterLead();
        entry.id == hunterId && lead != LevelManager::noHunter)
        bot.SetHunter(lead);
}

void EnemyManager::RemoveEnemyFromList(const EnemyBot& enemy) {
    // Only the flag changes, and the links to the corpse stay. The comparison is by script, so an
    // entry that already has a new bot is left alone.
    for (EnemyData& entry : enemysDataList)
        if (entry.botScript.get() == &enemy)
            entry.inReserve = true;
}

// ---- The fight zone

Routine EnemyManager::walkZone() {
    // The walk goes round the points without end and needs at least one. The radius is read anew
    // for each leg, so a change shows when the next begins. A leg of 30 units takes about 6
    // seconds, followed by 15 of rest.
    for (std::size_t next = 0;; next = (next + 1) % points.size()) {
        walkingPointsRadius = LevelManager::Instance->GetFightRadiusSize();
        const Vec3 goal = points[next]->position();
        while (distance(WalkingPointsCenter(), goal) > zoneArrival) {
            walkingPointsCenter->setPosition(moveTowards(WalkingPointsCenter(), goal, zoneSpeed * time().delta));
            co_await nextFrame();
        }
        co_await seconds(zonePause);
    }
}

} // namespace dustmark::Deathmatch
