/*
 * Lets a monkey loose in one mode after another for a minute each, from a save with money and
 * level 21, and expects it to stay in the mode and find widgets to use.
 */
#include "playtest/monkey.h"

#include "game/core/save.h"
#include "playtest/campaign.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

struct Playground {
    std::string mode;
    /// Empty for the saved level's own.
    std::string scene;
};

class MonkeyPlays : public GameTest, public testing::WithParamInterface<Playground> {};

TEST_P(MonkeyPlays, WithoutHarm) {
    constexpr float seconds = 60;
    writeSave({.moneyGold = 500, .money = 50'000, .currLevel = 21});
    pressOnToLobby(game);
    // Without a scene the monkey starts from the lobby of the saved level.
    if (!GetParam().scene.empty())
        game.load(GetParam().scene);

    const MonkeyReport report = unleashMonkey(game, seconds, 1);
    EXPECT_GE(report.secondsIn.at(GetParam().mode), seconds);
    EXPECT_GE(report.widgets, 3);
}

// The mode names each case, so modes have to be unique and made of characters that a test's name
// allows.
INSTANTIATE_TEST_SUITE_P(EveryMode, MonkeyPlays,
                         testing::Values(Playground{"sniper"}, Playground{"curve", "level_curve_1"},
                                         Playground{"town", "level_arcade_1"}, Playground{"shooter", "91"},
                                         Playground{"arena", "deathmatch"}),
                         [](const auto& test) { return test.param.mode; });

} // namespace
} // namespace dustmark
