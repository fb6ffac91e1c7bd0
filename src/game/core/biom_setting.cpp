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
    return number > period ? (number - 1) % period + 1 : number;
}

} // namespace

const StoredType& BiomSettingScriptableObject::storedType() {
    static const StoredType type =
        recordType("BiomSettingScriptableObject", {STORED(BiomSettingScriptableObject, UpgradeOpenAfter)});
    return type;
}

bool BiomSettingScriptableObject::IsUpgrageLvl(int lvl) const {
    return std::ranges::find(UpgradeOpenAfter, lvl) != UpgradeOpenAfter.end();
}

int BiomSettingScriptableObject::GetCountOpenWindows(int currLevel) const {
    return static_cast<int>(std::ranges::count_if(UpgradeOpenAfter, [=](int place) { return place <= currLevel; }));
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
    return settingBioms.at(std::min<std::size_t>(biom, settingBioms.size() - 1));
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
    return placeInBiom(currLevel) == placeOfBestReward ? "x5" : "x3";
}

} // namespace dustmark
