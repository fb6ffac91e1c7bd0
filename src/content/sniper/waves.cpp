/*
 * Turns the level's list of waves into WaveManager components, each with its groups of bandits
 * looked up by id. The figures must have been registered in the stage before, since an unknown id
 * stops the build.
 */
#include "content/sniper/waves.h"

#include "game/combat/human.h"
#include "game/combat/wave_manager.h"

#include <nlohmann/json.hpp>

namespace dustmark::sniper {
namespace {

std::vector<WaveManager::PacksGameObj> readGroups(const Stage& stage, Entry& entry) {
    std::vector<WaveManager::PacksGameObj> groups;
    for (const nlohmann::json& ids : entry.raw("groups")) {
        WaveManager::PacksGameObj& group = groups.emplace_back();
        for (const nlohmann::json& id : ids) {
            // The type is tested first, so that get never sees a number or an object. An unknown
            // id already fails inside figure; this message is for figures that have no Human.
            if (!id.is_string() || !stage.figure(id.get<std::string>()).find<Human>())
                fail("groups: {} is not the id of a bandit", id.dump());
            group.emplace_back(stage.figure(id.get<std::string>()));
        }
    }
    return groups;
}

WaveManager& addWave(const Stage& stage, Entry& entry) {
    auto& wave = stage.stuff.addChild("Wave").add<WaveManager>();
    wave.enemyPacks = readGroups(stage, entry);
    if (entry.get("oneByOne", false))
        wave.waveType = WaveManager::WavesTypes::Died_to_died;
    wave.hideEnemy = entry.get("hidden", true);
    entry.read("showFirst", wave.showFirstWave);
    entry.read("byKills", wave.enableByEnemy);
    entry.read("timer", wave.timer);
    return wave;
}

} // namespace

void addWaves(Stage& stage, Entry& level) {
    WaveManager* before = nullptr;
    level.forEach("waves", [&](Entry& entry) {
        WaveManager& wave = addWave(stage, entry);
        if (entry.get("follows", false)) {
            if (!before)
                fail("the first wave has none to follow");
            before->nextWaveManager = wave;
        }
        // Moves on even when this wave follows nothing. With A, B, C and D, of which B and D
        // follow, the links are A to B and C to D.
        before = &wave;
    });
}

} // namespace dustmark::sniper
