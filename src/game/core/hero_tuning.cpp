/*
 * Supplies the numbers behind skins and rifles, partly from JSON assets and partly from formulas.
 * The load functions read an asset on first request and keep it, so later calls get the same
 * object. Upgrade costs come from fixed tables, while the rifle getters choose by stat id between
 * the asset's values and computed ones. The stored type descriptions list the fields by which
 * these records are read.
 */
#include "game/core/hero_tuning.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/storage/fields.h"
#include "engine/storage/json.h"

#include <array>
#include <map>
#include <span>

namespace dustmark {
namespace {

/// The assets of one kind, by id; each lies in assets/tuning under its resource path.
template <class Asset>
const Asset& loadById(std::string_view pathStart, int id) {
    // Each asset type has its own map, with the id alone as key, so one type must always come with
    // the same path start. A map does not move its elements, so the references handed out stay
    // valid as more assets load.
    static std::map<int, Asset> loaded;
    auto found = loaded.find(id);
    if (found == loaded.end())
        found = loaded.emplace(id, readJsonAsset<Asset>(fmt::format("tuning/{}{}.json", pathStart, id))).first;
    return found->second;
}

int costOfLevel(std::span<const int> costs, int level) {
    // Levels count from 1 and the table from 0: level 1 takes the first entry, and level 9 the
    // last of nine. Level 0 or 10 costs 0, so a caller must not read 0 as a free upgrade.
    return level >= 1 && level <= std::ssize(costs) ? costs[level - 1] : 0;
}

bool isComputed(int statId) {
    return statId >= HeroRiffleData::firstComputedStatId;
}

/// Computed statistics swing with the stat id, so that each new rifle differs from the last.
float phaseOf(int statId) {
    // The first computed id has phase 0, the next 1.2, then 2.4. A full swing takes a little over
    // five ids.
    return 1.2f * static_cast<float>(statId - HeroRiffleData::firstComputedStatId);
}

} // namespace

int ScriptableHeroSkinParams::GetCostGold(int lvl) const {
    // The temporary array lives until the call returns, which is long enough for the span that
    // looks into it.
    return costOfLevel(std::array{1, 2, 4, 8, 16, 32, 64, 128, 256}, lvl);
}

int ScriptableHeroSkinParams::GetCostCard(int lvl) const {
    return costOfLevel(std::array{5, 10, 15, 20, 25, 30, 38, 40, 50}, lvl);
}

const ScriptableHeroSkinParams& ScriptableHeroSkinParams::load(int id) {
    return loadById<ScriptableHeroSkinParams>("ScriptableObjects/HeroSkin/HeroSkin_", id);
}

int ScriptableHeroRiffleParams::GetDamage(int idCurcle) const {
    // Damage alone grows steadily, by 20 for each further id; a computed id of 30 gives 665.
    return isComputed(idCurcle) ? 20 * idCurcle + 65 : StartDamage;
}

int ScriptableHeroRiffleParams::GetCrit(int idCurcle) const {
    // The wave runs between 1 and 10 percent. For the second computed id, 4.5 * sin(1.2) + 5.5 is
    // about 9.7, so 10.
    return isComputed(idCurcle) ? roundToInt(4.5f * std::sin(phaseOf(idCurcle)) + 5.5f) : StartCrit;
}

int ScriptableHeroRiffleParams::GetBullet(int idCurcle) const {
    // Half a turn away from the critical chance, so a rifle strong in one is weak in the other.
    // The result lies between 4 and 6: the second computed id gets about 4.07, so 4 bullets.
    return isComputed(idCurcle) ? roundToInt(std::sin(phaseOf(idCurcle) + pi) + 5) : Bullet;
}

float ScriptableHeroRiffleParams::GetStability(int idCurcle) const {
    return isComputed(idCurcle) ? 1 : StartStability;
}

float ScriptableHeroRiffleParams::GetStabilityInvers(int idCurcle) const {
    // Maps 0.25 to 0 and 1 to 1; 0.625 gives 0.5. Values outside that range are cut to the nearest
    // end, and computed rifles always get 1.
    return clamp01((GetStability(idCurcle) - 0.25f) / 0.75f);
}

// This id picks the asset file. The getters take the stat id instead, so a rifle's caller may need
// both numbers.
const ScriptableHeroRiffleParams& ScriptableHeroRiffleParams::load(int id) {
    return loadById<ScriptableHeroRiffleParams>("ScriptableObjects/riffle/HeroRiffle_", id);
}

const StoredType& PerkData::storedType() {
    static const StoredType type = recordType("PerkData", {
                                                              STORED(PerkData, PerkType),
                                                              STORED(PerkData, Name),
                                                              STORED(PerkData, Icon),
                                                              STORED(PerkData, Desctiption),
                                                              STORED(PerkData, StartValue),
                                                              STORED(PerkData, OnLevelOpening),
                                                          });
    return type;
}

const StoredType& ScriptableHeroSkinParams::storedType() {
    static const StoredType type =
        recordType("ScriptableHeroSkinParams", {
                                                   STORED(ScriptableHeroSkinParams, Id),
                                                   STORED(ScriptableHeroSkinParams, HeroName),
                                                   STORED(ScriptableHeroSkinParams, Icon),
                                                   STORED(ScriptableHeroSkinParams, BackColor),
                                                   STORED(ScriptableHeroSkinParams, SmallCard),
                                                   STORED(ScriptableHeroSkinParams, StartHP),
                                                   STORED(ScriptableHeroSkinParams, HpPerLevel),
                                                   STORED(ScriptableHeroSkinParams, TextureHero),
                                                   STORED(ScriptableHeroSkinParams, Hat),
                                                   STORED(ScriptableHeroSkinParams, CardTypeNeedToUpgrade),
                                                   STORED(ScriptableHeroSkinParams, FirstUpgradeCountCard),
                                                   STORED(ScriptableHeroSkinParams, UpgradeCountCardPerLevel),
                                                   STORED(ScriptableHeroSkinParams, NeedGoldToUpgradeStart),
                                                   STORED(ScriptableHeroSkinParams, NeedGoldToUpgradePerLevel),
                                                   STORED(ScriptableHeroSkinParams, Perks),
                                               });
    return type;
}

const StoredType& ScriptableHeroRiffleParams::storedType() {
    static const StoredType type =
        recordType("ScriptableHeroRiffleParams", {
                                                     STORED(ScriptableHeroRiffleParams, Id),
                                                     STORED(ScriptableHeroRiffleParams, Icon),
                                                     STORED(ScriptableHeroRiffleParams, Gun),
                                                     STORED(ScriptableHeroRiffleParams, StartDamage),
                                                     STORED(ScriptableHeroRiffleParams, Bullet),
                                                     STORED(ScriptableHeroRiffleParams, StartCrit),
                                                     STORED(ScriptableHeroRiffleParams, StartStability),
                                                 });
    return type;
}

} // namespace dustmark
