#pragma once

#include "engine/scene/component.h"
#include "game/core/progress_records.h"

namespace dustmark {

class Human;

/// How the health of one enemy type starts and grows.
struct EnemyHpLevelSystemSetting {
    EnemyDataLevelHpSystem::EnemyType EnemyType = EnemyDataLevelHpSystem::EnemyType::standart_v1;
    int StartHp = 0;
    int AddHpForOneLevel = 0;
    float GlobalCoeficent = 0;
    int MaxDamageToStopLevel = 0;

    static const StoredType& storedType();
};

/// The tuning of enemy health. The level controller makes it when there is none.
class HpLevelSystemSetting : public Component {
public:
    static inline Ref<HpLevelSystemSetting> Instance;

    /// The percentage of a sniper level's ordinary bandits that become the tougher standard type.
    int ProcentRandrom = 30;
    float GrowthRate = 0.264045f;
    std::vector<EnemyHpLevelSystemSetting> AllSettingSystem;

    /// That share of so many bandits, and never less than one.
    int toughShareOf(int bandits) const;

private:
    void onCreate() override;
};

/// The entry of that type; an engine error when there is none.
const EnemyDataLevelHpSystem& healthLevelOf(const LevelHpSystemEnemy& hpSystem, EnemyDataLevelHpSystem::EnemyType type);

/// Thins a sniper level out until it needs no more hits than it had bandits.
namespace HpSystemEnemyBalancer {

/// Neither a target nor a boss, and with a health type that is left to chance.
bool isOrdinary(const Human& human);
std::vector<Human*> GetExcessEnemies(const std::vector<Human*>& humans, const LevelHpSystemEnemy& hpSystem,
                                     int currentPlayerDamage, bool isEscapeLevel, bool isBossLevel, int levelNumber);
void ShuffleList(std::vector<Human*>& list);

} // namespace HpSystemEnemyBalancer
} // namespace dustmark
