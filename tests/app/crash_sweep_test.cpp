#include "game/core/save.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "playtest/widgets.h"
#include "support/crash_sweep.h"

#include <gtest/gtest.h>

namespace dustmark {
namespace {

/// Launches on a save that the act starts from, and presses on to the level's lobby.
void lobbyOf(Driver& game, Save save) {
    writeSave(save);
    pressOnToLobby(game);
}

const Spending spendings[]{
    {.name = "a store pack",
     .prepare =
         [](Driver& game) {
             lobbyOf(game, {.money = 1000, .currLevel = 5});
             game.tapWhenReady("Tab_store");
             game.run(0.5f);
             for (int swipe = 0; swipe < 20 && !canTap("money_pack1/Button_money"); ++swipe) {
                 game.drag({0.5f, 0.3f}, {0.5f, 0.5f}, 0.5f);
                 game.run(2);
             }
             game.tap("money_pack1/Button_money");
         },
     .act =
         [](Driver& game) {
             game.tapWhenReady("Store/Buy");
             game.run(0.5f);
             game.tapWhenReady("Panel/Claim");
             game.run(2);
         }},
    {.name = "a won level with its claim",
     .prepare = [](Driver& game) { lobbyOf(game, {.currLevel = 1}); },
     .act =
         [](Driver& game) {
             ASSERT_EQ(play(game), Outcome::Win);
             pressOnToNextLevel(game);
         }},
};

class CrashSweep : public testing::TestWithParam<Spending> {};

TEST_P(CrashSweep, WhatIsSavedIsAllBeforeOrAllAfterWhereverTheProgramEndsOrADiskRefuses) {
    sweep(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EverySpending, CrashSweep, testing::ValuesIn(spendings), [](const auto& info) {
    std::string name;
    for (const char letter : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += letter;
    return name;
});

} // namespace
} // namespace dustmark
