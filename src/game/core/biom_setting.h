#pragma once

#include "engine/scene/component.h"
#include "engine/storage/record.h"

#include <array>
#include <vector>

namespace dustmark {

/// The tuning of one biome: after which of its levels the upgrade window opens.
struct BiomSettingScriptableObject {
    static constexpr int levelCount = 15;

    /// Stored as "Level_1_UpgradeOpen" to "Level_15_UpgradeOpen".
    std::array<bool, levelCount> UpgradeOpen{};

    bool IsUpgrageLvl(int lvl) const;
    int GetCountOpenWindows(int currLevel) const;

    static const StoredType& storedType();
};

/// Answers what the victory window asks about a level's place in its biome.
class BiomSetting : public Component {
public:
    static inline Ref<BiomSetting> Instanse;

    /// At least one.
    std::vector<BiomSettingScriptableObject> _settingBioms;

    const BiomSettingScriptableObject& GetCurrentBiomSetting(int currLvl) const;
    bool NeedToShotUpgradeWindows(int currLevel) const;
    int GetUpgradeCount(int currLvl) const;
    /// "x3" or "x5".
    std::string ItsX3_Or_X5_revard(int currLevel) const;
    /// The same as a number.
    static int rewardFactor(int level);

    /// From 1 to 15.
    static int placeInBiom(int level);

private:
    void onCreate() override;
};

} // namespace dustmark
