/*
 * Tracks a health level for each enemy type and uses it to pick the bandits that a level can do
 * without. InitSystem copies the tuning rows into AllTypes once; then GetHP turns a level into
 * health and SetWinLevel raises the level while kills are quick. GetExcessEnemies adds up the hits
 * a level needs from those entries, so InitSystem must have run before it, and outside boss levels
 * HpLevelSystemSetting::Instance must exist too.
 */
#include "game/core/hp_level_system.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/fields.h"
#include "game/combat/human.h"
#include "game/core/my_debug.h"
#include "game/services/ab_config.h"

namespace dustmark {
namespace {

using BanditType = Human::HumanBanditType;
using EnemyType = EnemyDataLevelHpSystem::EnemyType;

constexpr int fewestBandits = 3;
constexpr int removalSeedPerLevel = 238;

/// By importance, the groups in the order in which each value first occurs.
std::vector<std::vector<Human*>> removalGroups(const std::vector<Human*>& humans) {
    std::vector<std::vector<Human*>> groups;
    for (Human* human : humans) {
        if (!human->IsRemovingCandidate)
            continue;
        // A group is created with its first member, so front() is valid. The groups are not
        // sorted: importances 2, 0, 2 give the group of 2 first.
        const auto group = std::ranges::find(groups, human->Importance,
                                             [](const auto& members) { return members.front()->Importance; });
        if (group == groups.end())
            groups.push_back({human});
        else
            group->push_back(human);
    }
    return groups;
}

} // namespace

const StoredType& EnemyHpLevelSystemSetting::storedType() {
    using Row = EnemyHpLevelSystemSetting;
    static const StoredType type = recordType(
        "EnemyHpLevelSystemSetting", {STORED(Row, EnemyType), STORED(Row, StartHp), STORED(Row, AddHpForOneLevel),
                                      STORED(Row, GlobalCoeficent), STORED(Row, MaxDamageToStopLevel)});
    return type;
}

void HpLevelSystemSetting::onCreate() {
    Instance = this;
    keepAcrossScenes(object());
}

int HpLevelSystemSetting::toughShareOf(int bandits) const {
    // At 30 percent, 7 bandits give 2.1 and so 2, while 2 bandits give 0.6 and so 1. Zero bandits
    // also give 1, which GetExcessEnemies leaves unused for want of an ordinary bandit.
    const float share = static_cast<float>(ProcentRandrom) / 100 * static_cast<float>(bandits);
    return share < 1 ? 1 : std::min(static_cast<int>(share), bandits);
}

void LevelHpSystemEnemy::InitSystem(const HpLevelSystemSetting& setting) {
    // A second call must not add the types again or undo the levels already gained.
    if (Init)
        return;
    for (const EnemyHpLevelSystemSetting& row : setting.AllSettingSystem) {
        const bool growsRemotely = row.EnemyType == EnemyType::pitBoss;
        // The level starts at one growth step of the row, not at 0. For the pit boss too this
        // first step is the row's, and only later ones use the remote rate.
        AllTypes.push_back({
            .TypeEnemy = row.EnemyType,
            .CurrLevel = row.GlobalCoeficent,
            .StartHp = row.StartHp,
            .AddHpForOneLevel = row.AddHpForOneLevel,
            .GlobalCoeficent =
                growsRemotely ? ABConfig::GetFloat(ABConfigKeys::pit_boss_growth_rate) : row.GlobalCoeficent,
            .MaxDamageToStopLevel = row.MaxDamageToStopLevel,
        });
    }
    Init = true;
}

int EnemyDataLevelHpSystem::GetHP() const {
    // The fraction is cut off, so small growth shows only after several wins: with StartHp 100 and
    // 20 per level, 2.9 still gives 140.
    const int health = GetHPForLevel(static_cast<int>(CurrLevel));
    log::info("SetHpEnemy {} CurrLevel={} GlobalCoeficent={} StartHp={} AddHpForOneLevel={} _total={}",
              nameOf(TypeEnemy), toText(CurrLevel), toText(GlobalCoeficent), StartHp, AddHpForOneLevel, health);
    return health;
}

int EnemyDataLevelHpSystem::GetHPForLevel(int levelTest) const {
    return StartHp + levelTest * AddHpForOneLevel;
}

void EnemyDataLevelHpSystem::SetWinLevel(int dam) {
    const int health = GetHP();
    // Health 140 against damage 50 is 2.8, so 3 hits; the level then grows if MaxDamageToStopLevel
    // is 4, but not if it is 3.
    const int hitsToKill = ceilToInt(static_cast<float>(health) / static_cast<float>(dam));
    const bool grows = hitsToKill < MaxDamageToStopLevel;
    MyDebug::Log(
        "SetWinLevel dam:{} GetHP:{} _hitsToKill:{} MaxDamageToStopLevel:{} _hitsToKill < MaxDamageToStopLevel:{}", dam,
        health, hitsToKill, MaxDamageToStopLevel, MyDebug::flagText(grows));
    if (grows)
        CurrLevel += GlobalCoeficent;
}

const EnemyDataLevelHpSystem& healthLevelOf(const LevelHpSystemEnemy& hpSystem, EnemyType type) {
    const auto entry = std::ranges::find(hpSystem.AllTypes, type, &EnemyDataLevelHpSystem::TypeEnemy);
    if (entry == hpSystem.AllTypes.end())
        fail("no health level for the enemy type {}", nameOf(type));
    return *entry;
}

bool HpSystemEnemyBalancer::isOrdinary(const Human& human) {
    return human.humanBanditType != BanditType::target && human.humanBanditType != BanditType::boss &&
           human.RandomizerHPSystem != Human::RandomizerHPSystemEnum::byHand;
}

std::vector<Human*> HpSystemEnemyBalancer::GetExcessEnemies(const std::vector<Human*>& humans,
                                                            const LevelHpSystemEnemy& hpSystem, int currentPlayerDamage,
                                                            bool isEscapeLevel, bool isBossLevel, int levelNumber) {
    const auto ordinary = std::ranges::count_if(humans, [](const Human* human) { return isOrdinary(*human); });
    int toughened = isBossLevel ? 0 : HpLevelSystemSetting::Instance->toughShareOf(static_cast<int>(ordinary));

    std::unordered_map<const Human*, int> shotsFor;
    int shots = 0;
    for (const Human* human : humans) {
        EnemyType type = human->TypeLevelHpSystem;
        // The first ordinary bandits in list order count as the tougher type. This affects the
        // estimate alone; the humans themselves are not changed.
        if (toughened > 0 && isOrdinary(*human)) {
            type = EnemyType::standart_v2;
            --toughened;
        }
        const bool countsOnce = human->humanBanditType == BanditType::boss ||
                                (isEscapeLevel && human->humanBanditType == BanditType::target);
        // Whole-number division rounded up: health 140 at damage 50 gives 139 / 50 + 1 = 3, and
        // health 100 gives 2. The damage must be above zero.
        shotsFor[human] = countsOnce ? 1 : (healthLevelOf(hpSystem, type).GetHP() - 1) / currentPlayerDamage + 1;
        shots += shotsFor[human];
    }

    // Seeding by level number makes the shuffles below repeatable for the same level and list.
    const SeededScope seeded{static_cast<std::uint64_t>(levelNumber) * removalSeedPerLevel};
    std::vector<Human*> removed;
    for (std::vector<Human*>& group : removalGroups(humans)) {
        ShuffleList(group);
        for (Human* human : group) {
            // The limit is the original head count and is tested before each removal. Five humans
            // at 2 hits each need 10; two removals bring that to 6, and then the minimum of three
            // ends it although 6 is above 5.
            if (shots <= std::ssize(humans) || std::ssize(humans) - std::ssize(removed) <= fewestBandits)
                return removed;
            shots -= shotsFor[human];
            removed.push_back(human);
        }
    }
    return removed;
}

void HpSystemEnemyBalancer::ShuffleList(std::vector<Human*>& list) {
    const int count = static_cast<int>(list.size());
    // Each place draws from itself and the places after it, which makes all orders equally likely.
    // A list of one or none draws nothing.
    for (int i = 0; i < count - 1; ++i)
        std::swap(list[i], list[rng().range(i, count)]);
}

} // namespace dustmark
