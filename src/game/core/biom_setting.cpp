/*
 * Maps a level number to its biome's settings and to its place among that biome's 15 levels, and
 * answers questions about upgrades and rewards from the two. Levels past StaticSetting::MaxLevel
 * start the biomes over, but without the first one. placeInBiom wraps the plain level number
 * instead, so the two stay in step past MaxLevel as long as that is a multiple of 15.
 */
#include "game/core/biom_setting.h"

#include "engine/storage/fields.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

constexpr int levelsInBiom = BiomSettingScriptableObject::levelCount;
constexpr int placeOfBestReward = 12;

/// Counts from 1 to `period` over and over; what lies below 1 stays as it is.
int wrapped(int number, int period) {
    // With a period of 15, level 15 stays 15, 16 becomes 1 and 30 becomes 15.
    return number > period ? (number - 1) % period + 1 : number;
}

std::vector<StoredField> upgradeFlags() {
    std::vector<StoredField> flags;
    flags.reserve(levelsInBiom);
    // Each accessor captures its own index and casts the untyped record back, so this type must be
    // used with BiomSettingScriptableObject records alone.
    for (int index = 0; index < levelsInBiom; ++index)
        flags.push_back({fmt::format("Level_{}_UpgradeOpen", index + 1), &typeOf<bool>(), [index](void* biom) -> void* {
                             return &static_cast<BiomSettingScriptableObject*>(biom)->UpgradeOpen[index];
                         }});
    return flags;
}

} // namespace

const StoredType& BiomSettingScriptableObject::storedType() {
    static const StoredType type = recordType("BiomSettingScriptableObject", upgradeFlags());
    return type;
}

bool BiomSettingScriptableObject::IsUpgrageLvl(int lvl) const {
    return lvl >= 1 && lvl <= levelCount && UpgradeOpen[lvl - 1];
}

int BiomSettingScriptableObject::GetCountOpenWindows(int currLevel) const {
    // The current level is included: with flags on levels 2, 5 and 9, level 5 gives 2.
    const auto reached = UpgradeOpen.begin() + std::clamp(currLevel, 0, levelCount);
    return static_cast<int>(std::count(UpgradeOpen.begin(), reached, true));
}

void BiomSetting::onCreate() {
    Instanse = this;
    keepAcrossScenes(object());
}

int BiomSetting::placeInBiom(int level) {
    return wrapped(level, levelsInBiom);
}

const BiomSettingScriptableObject& BiomSetting::GetCurrentBiomSetting(int currLvl) const {
    int biom = std::max(wrapped(currLvl, StaticSetting::MaxLevel) - 1, 0) / levelsInBiom;
    // The first biome is for the first pass only.
    if (currLvl > StaticSetting::MaxLevel)
        biom = std::max(biom, 1);
    // Biomes beyond the list share its last entry. An empty list makes at() throw.
    return _settingBioms.at(std::min<std::size_t>(biom, _settingBioms.size() - 1));
}

bool BiomSetting::NeedToShotUpgradeWindows(int currLevel) const {
    return GameController::gameController->gameType != GameTypes::SlowBullet &&
           GetCurrentBiomSetting(currLevel).IsUpgrageLvl(placeInBiom(currLevel));
}

int BiomSetting::GetUpgradeCount(int currLvl) const {
    const int count = GetCurrentBiomSetting(currLvl).GetCountOpenWindows(placeInBiom(currLvl));
    log::info("GetUpgradeCount={}", count);
    return count;
}

std::string BiomSetting::ItsX3_Or_X5_revard(int currLevel) const {
    return fmt::format("x{}", rewardFactor(currLevel));
}

int BiomSetting::rewardFactor(int level) {
    // Levels 12, 27 and 42 all land on place 12 and pay x5.
    return placeInBiom(level) == placeOfBestReward ? 5 : 3;
}

} // namespace dustmark
