// How the enemies' health keeps pace with the hero's damage.
#include "game/core/game_controller.h"

#include "engine/base/text.h"
#include "game/combat/human.h"
#include "game/core/biom_setting.h"
#include "game/core/hp_level_system.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

using EnemyType = EnemyDataLevelHpSystem::EnemyType;

/// The standard types gain a level for every upgrade beyond the first.
constexpr int damageAfterFirstUpgrade = 95, damagePerUpgrade = 15;
// Spreads neighbouring scene numbers far apart as seeds: scene 7 gives 86688. Another value
// changes which bandits are toughened in every numbered scene.
constexpr int toughSeedPerScene = 12384;

/// From the last two characters of a name such as "level_7" or "level_23(b)".
std::optional<int> sceneNumber() {
    const std::string name = StaticSetting::eventLevelName();
    // "level_7" ends in "_7", which becomes 7 once the underscore is gone. The min keeps the start
    // of the cut from wrapping below zero for names shorter than two characters.
    return parseInt(replaceAll(name.substr(name.size() - std::min<std::size_t>(name.size(), 2)), "_", ""));
}

// A saved state may predate a type that the settings now list. A missing entry or a StartHp of
// zero or less makes CheckLevelHpSystem build the state anew.
bool coversEveryType(const LevelHpSystemEnemy& state) {
    return std::ranges::all_of(HpLevelSystemSetting::Instance->AllSettingSystem, [&](const auto& row) {
        const auto entry = std::ranges::find(state.AllTypes, row.EnemyType, &EnemyDataLevelHpSystem::TypeEnemy);
        return entry != state.AllTypes.end() && entry->StartHp > 0;
    });
}

// A scene always toughens the same bandits.
void toughenSome(std::vector<Human*> candidates) {
    // Kept outside the if so that the seed holds for all the picks below. Without a scene number
    // it stays empty and the picks are not tied to the scene.
    std::optional<SeededScope> seeded;
    if (const auto number = sceneNumber())
        seeded.emplace(*number * toughSeedPerScene);

    int left = HpLevelSystemSetting::Instance->toughShareOf(static_cast<int>(candidates.size()));
    for (; left > 0 && !candidates.empty(); --left) {
        Human* picked = rng().pick(candidates);
        picked->TypeLevelHpSystem = EnemyType::standart_v2;
        // Removed from the candidates so that no bandit is picked twice and each pass toughens a
        // different one.
        std::erase(candidates, picked);
    }
}

} // namespace

void GameController::CheckBiomSetting() {
    if (!BiomSetting::Instanse)
        instantiate(loadTemplate("prebaf/BiomSetting/BiomSetting"), object());
}

void GameController::CheckLevelHpSystem() {
    auto& state = _saveGame.LevelHpSystem;
    // The settings must exist before the check below, because coversEveryType and InitSystem both
    // read them. A saved state is first brought up to the hero's present damage.
    if (!HpLevelSystemSetting::Instance) {
        instantiate(loadTemplate("prebaf/HPSystem/HpLevelSystem"), object());
        if (state)
            CheckAndSetEnemyNormalLevel();
    }
    // The tests run from left to right, so the state is not read when there is none. Rebuilding
    // drops the saved levels, and CheckAndSetEnemyNormalLevel then lifts the fresh ones to match
    // the hero.
    if (!state || !state->Init || !coversEveryType(*state)) {
        state = LevelHpSystemEnemy{};
        state->InitSystem(*HpLevelSystemSetting::Instance);
        CheckAndSetEnemyNormalLevel();
        saveGame();
    }
}

// Turns the hero's damage into whole upgrades and those into a level. Damage of 125 gives (125 -
// 95) / 15 = 2 upgrades; at a pace of 1 the normal level is 1.5.
void GameController::CheckAndSetEnemyNormalLevel() {
    const int upgrades = (StaticSetting::GetFullDamage() - damageAfterFirstUpgrade) / damagePerUpgrade;
    for (EnemyDataLevelHpSystem& entry : LevelHpSystem().AllTypes) {
        // Relies on the order of the enum: types declared after pitBoss keep the level they have.
        if (entry.TypeEnemy > EnemyType::pitBoss)
            continue;
        const float pace = entry.GlobalCoeficent / HpLevelSystemSetting::Instance->GrowthRate;
        const float normal = pace * static_cast<float>(upgrades) - 0.5f;
        MyDebug::Log("CheckAndSetEnemyNormalLevel _normLevel={} _hpSys.CurrLevel={} _hpSys.TypeEnemy={}",
                     toText(normal), toText(entry.CurrLevel), nameOf(entry.TypeEnemy));
        // Raises a level that lags behind and leaves a higher one alone, so the call can be
        // repeated without making the enemies weaker.
        entry.CurrLevel = std::max(entry.CurrLevel, normal);
    }
}

void GameController::SetHpSystemToWin() {
    for (EnemyDataLevelHpSystem& entry : LevelHpSystem().AllTypes)
        entry.SetWinLevel(StaticSetting::GetFullDamage());
}

void GameController::RandomizeEnemyHPSystem() {
    if (gameType != GameTypes::Sniper)
        return;
    std::vector<Human*> humans = getObject("Level_stuff").child("human").allInChildren<Human>();
    const std::vector<Human*> excess = HpSystemEnemyBalancer::GetExcessEnemies(
        humans, LevelHpSystem(), StaticSetting::GetFullDamage(), IsEscapeLevel, IsBoss, CurrLevel);
    log::info(" _deleteEnemy={}", excess.size());
    for (Human* human : excess) {
        // Taken out of the list before it is destroyed, as the toughening below reads the
        // remaining pointers.
        std::erase(humans, human);
        // At once: the enemies are counted before this tick ends.
        destroyNow(human->object());
    }

    std::erase_if(humans, [](const Human* human) { return !HpSystemEnemyBalancer::isOrdinary(*human); });
    toughenSome(std::move(humans));
}

} // namespace dustmark
