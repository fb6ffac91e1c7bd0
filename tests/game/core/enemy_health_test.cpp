/*
 * Checks how a scene hands out health to its enemies: which bandits are toughened, which spare
 * ones are taken away, and how health levels grow with wins and with the hero's damage. Scenes are
 * made from rows of similar bandits, and the results are read from the live figures or from the
 * level's health records. The last test covers the biome rules by level number.
 */
#include "game/core/biom_setting.h"
#include "game/core/hp_level_system.h"
#include "support/level_fixture.h"

#include <fmt/ranges.h>

namespace dustmark {
namespace {

using namespace testing;
using EnemyHealth = LevelTest;
using EnemyType = EnemyDataLevelHpSystem::EnemyType;

// Centres the row on x = 0: five bandits stand at x = -2 to 2. The keys are pasted inside each
// object, so they must begin with a comma.
std::string bandits(int count, std::string_view keys = {}) {
    std::vector<std::string> entries;
    entries.reserve(count);
    for (int index = 0; index < count; ++index)
        entries.push_back(fmt::format(R"({{"kind": "bandit", "at": [{}, 24]{}}})", index - count / 2, keys));
    return fmt::format("{}", fmt::join(entries, ", "));
}

/// Where the bandits of the tougher standard type stand.
std::vector<int> toughOnes() {
    // Places among the siblings can be compared after a reload, when the figures themselves are
    // new objects.
    std::vector<int> places;
    for (const Ref<Human>& human : GameController::gameController->allEnemy())
        if (human->TypeLevelHpSystem == EnemyType::standart_v2)
            places.push_back(human->object().siblingIndex());
    return places;
}

TEST_F(EnemyHealth, ASceneAlwaysToughensTheSameShareOfItsOrdinaryBandits) {
    start(bandits(7));
    const std::vector<int> first = toughOnes();
    EXPECT_THAT(first, SizeIs(2));
    game.load("range_1");
    EXPECT_EQ(toughOnes(), first);

    start(bandits(1));
    // Two out of seven are toughened, yet a bandit on his own is as well: the share does not round
    // down to nobody. A stated health takes a bandit out of the choice.
    EXPECT_THAT(toughOnes(), ElementsAre(0));
    start(bandits(3, R"(, "health": "standard")"));
    EXPECT_THAT(toughOnes(), IsEmpty());
}

TEST_F(EnemyHealth, TheBalancerRemovesSpareBanditsBeforeTheyAreCounted) {
    const std::string spare = R"(, "spare": true)";
    const std::string twoHits = R"({"kind": "bandit", "at": [0, 30], "health": "miniBoss"}, )";
    const std::pair<std::string, int> countedOf[] = {
        {bandits(5, spare), 5},                           // one hit each
        {twoHits + bandits(5, spare), 5},                 // one hit too many
        {twoHits + bandits(5), 6},                        // nobody to spare
        {bandits(5, spare + R"(, "health": "boss")"), 2}, // three figures stay, with the target
    };
    for (const auto& [figures, counted] : countedOf) {
        start(figures);
        EXPECT_EQ(level().CountEnemy(), counted) << figures;
        // The one figure more is the target, whom CountEnemy() leaves out.
        EXPECT_EQ(getObject("Level_stuff/human").childCount(), counted + 1);
    }
}

TEST_F(EnemyHealth, LevelsGrowWithWinsUpToTheHitLimitAndCatchUpWithTheHerosDamage) {
    const auto levelOf = [](EnemyType type) { return healthLevelOf(level().LevelHpSystem(), type).CurrLevel; };
    start(bandits(1));
    const float step = levelOf(EnemyType::standart_v1);
    // This much starting health puts the tougher type at its hit limit, so the win doubles the
    // level of the first type and leaves this one at a single step.
    level().LevelHpSystem().AllTypes.at(1).StartHp = 500;
    winAtOnce();
    EXPECT_FLOAT_EQ(levelOf(EnemyType::standart_v1), 2 * step);
    EXPECT_FLOAT_EQ(levelOf(EnemyType::standart_v2), step);

    const float boss = levelOf(EnemyType::boss);
    for (int upgrade = 0; upgrade < 9; ++upgrade) // 45 more damage
        level().setSkillUpdate("damage", 15);
    EXPECT_FLOAT_EQ(levelOf(EnemyType::standart_v1), 2.5f);
    // More damage lifts the ordinary bandits' level, but the boss keeps his.
    EXPECT_EQ(levelOf(EnemyType::boss), boss);
}

TEST_F(EnemyHealth, BiomesRepeatWithoutTheFirst) {
    start(bandits(1));
    BiomSetting& biomes = *BiomSetting::Instanse;
    for (const int number : {5, 13, 16, 61, 76, 91})
        EXPECT_TRUE(biomes.NeedToShotUpgradeWindows(number)) << number;
    for (const int number : {0, 1, 15, 75})
        EXPECT_FALSE(biomes.NeedToShotUpgradeWindows(number)) << number;
    EXPECT_EQ(biomes.GetUpgradeCount(24), 3);
    EXPECT_EQ(biomes.ItsX3_Or_X5_revard(27), "x5");
    EXPECT_EQ(biomes.ItsX3_Or_X5_revard(15), "x3");

    // Cut last, since the checks above use the full list. Level 61 must still find an entry, and
    // comparing addresses shows that it is the third element itself and not a copy.
    biomes._settingBioms.resize(3);
    EXPECT_EQ(&biomes.GetCurrentBiomSetting(61), &biomes._settingBioms[2]);
}

} // namespace
} // namespace dustmark
