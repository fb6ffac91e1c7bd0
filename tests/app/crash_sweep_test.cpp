/*
 * Lists moments at which the game spends or earns something and hands each to `sweep`, which is to
 * find the save either wholly before or wholly after the change. In each entry `prepare` writes a
 * save and brings the game to the point just before the change, and `act` makes the change and
 * gives it time to go through. Setting up therefore belongs in `prepare`, and `act` should hold
 * only the input under test. The parameterised test at the end runs once for each entry.
 */
#include "engine/base/calendar.h"
#include "game/core/game_controller.h"
#include "game/core/save.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/game_manager.h"
#include "game/ui/main_ui.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "playtest/widgets.h"
#include "support/crash_sweep.h"

#include <gtest/gtest.h>

namespace dustmark {
namespace {

/// Launches on a save that the act starts from, and presses on to the level's lobby.
void lobbyOf(Driver& game, Save save) {
    // The save has to be on disk before the game is pressed on, since the lobby is that of its
    // `currLevel`.
    writeSave(save);
    pressOnToLobby(game);
}

// Valid only while a level's scene is loaded, as it dereferences the controller's static pointer.
GameController& level() {
    return *GameController::gameController;
}

/// Lets the level's bandits fall where they stand, and waits for the window of the win.
void winAtOnce(Driver& game) {
    level().MainUI->HideAndShowAllElementOnStartLevel();
    level().AttamptEnemy();
    ASSERT_TRUE(game.runUntil(
        [] {
            // The condition also acts: every time it is asked, it skips the level's rewards again
            // until the win is recorded.
            level().skipLevelRewards();
            return level().LevelWIN;
        },
        60));
    // The win is recorded apart from its window, and the steps that follow tap what the window
    // shows, so both are waited for.
    ASSERT_TRUE(game.runUntil([] { return level().MainUI->winWindows->active(); }));
}

/// A save that owns the first skin and rifle, as every game does, and more where asked.
Save owning(Save save) {
    save.repair();
    return save;
}

/// Opens the hero's shop of the lobby at that tab.
void heroShop(Driver& game, Save save, std::string_view tab) {
    lobbyOf(game, owning(std::move(save)));
    game.tapWhenReady("Tab_hero");
    game.run(0.5f);
    game.tap(tab);
    game.run(0.5f);
}

/// As a player far enough on has them: every mode's first offer seen.
Save pastTheFirstOffers(Save save) {
    using enum ChalengeDataDescription::TypeChalange;
    save.ShowPopanChalengeData = {{{30, Curve_bullet}, {30, Shooter}, {30, DeathMatch}}};
    // Marks all three offers as seen, so that none of them stands between the launch and the
    // lobby.
    for (ChalengePopUpDescription& offer : *save.ShowPopanChalengeData)
        offer.ShowedFirst = true;
    return owning(std::move(save));
}

// In seconds, 24 * 60 * 60, so that 3 * day is 259,200.
constexpr double day = 86'400;

// Names must differ from one another, because the test names are made from them.
const Spending spendings[]{
    {.name = "a store pack",
     .prepare =
         [](Driver& game) {
             lobbyOf(game, {.money = 1000, .currLevel = 5});
             game.tapWhenReady("Tab_store");
             game.run(0.5f);
             // Swipes until the pack can be tapped, 20 times at most, so a pack that never comes
             // into view cannot hang the test.
             for (int swipe = 0; swipe < 20 && !canTap("money_pack1/Button_money"); ++swipe) {
                 game.drag({0.5f, 0.3f}, {0.5f, 0.5f}, 0.5f);
                 game.run(2);
             }
             game.tap("money_pack1/Button_money");
         },
     .act =
         [](Driver& game) {
             // The store's dialog is already open from `prepare`; the purchase itself begins with
             // this confirmation.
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
    {.name = "a face",
     .prepare = [](Driver& game) { heroShop(game, {.money = 1000, .currLevel = 6}, "Tab_faces"); },
     .act =
         [](Driver& game) {
             game.tap("Button_unlock");
             game.run(1);
         }},
    {.name = "a skin level",
     .prepare =
         [](Driver& game) {
             Save save = owning({.moneyGold = 3, .currLevel = 6});
             // Both the skin and the rifle of slot 2 are opened, on top of the first ones that
             // `owning` gives.
             save.skin(2).Open = save.rifle(2).Open = true;
             save.Cards.SetCart(CardsData::CardTypeEnum::yellow, 8);
             heroShop(game, save, "Tab_skins");
         },
     .act =
         [](Driver& game) {
             game.tap("Slot_iventory_2/Open/Button_money");
             game.run(1);
             // The level is paid for with the tap before; the choice of a perk that follows
             // belongs to the same act.
             game.tapWhenReady("Perk_popup/Button_free");
             game.run(1);
         }},
    {.name = "a damage upgrade",
     .prepare =
         [](Driver& game) {
             lobbyOf(game, {.money = 1000, .currLevel = 9});
             winAtOnce(game);
             // Clears the reward box and the claim out of the way, whichever is showing, until the
             // upgrade window comes: at most 100 rounds of a quarter second, 25 seconds in all.
             for (int press = 0; press < 100 && !findObject("UPDATE_window"); ++press) {
                 game.tryTap("RewardBox/Window/Button_cancel");
                 game.tryTap("Free/CLAIM_Button");
                 game.run(0.25f);
             }
             game.run(1);
         },
     .act =
         [](Driver& game) {
             game.tap("TutorBuyDamage/Update_damage/UP_Button");
             game.run(3);
         }},
    // The town's share is banked with the win; the claim after it is that of any level. (The next lobby would begin
    // the first season of the league, whose opponents are drawn afresh by every start that has none.)
    {.name = "a won level with the towns share",
     .prepare = [](Driver& game) { lobbyOf(game, {.currLevel = 6}); },
     .act =
         [](Driver& game) {
             ASSERT_EQ(play(game), Outcome::Win);
             game.run(2);
         }},
    {.name = "a level won while a league runs",
     .prepare = [](Driver& game) { lobbyOf(game, {.currLevel = 8}); },
     .act =
         [](Driver& game) {
             ASSERT_EQ(play(game), Outcome::Win);
             pressOnToNextLevel(game);
         }},
    {.name = "a league prize",
     .prepare =
         [](Driver& game) {
             lobbyOf(game, {.currLevel = 7});
             // Moves the date on while the game runs; the level is then loaded again so that the
             // lobby starts on the new date and can show the season's end.
             calendar().advance(3 * day);
             game.load("7");
             game.run(1);
         },
     .act =
         [](Driver& game) {
             game.tapWhenReady("SeasonEnd/Panel/Claim");
             // The window's disappearance, rather than a fixed wait, marks the claim as carried
             // through.
             ASSERT_TRUE(game.runUntil([] { return !findObject("SeasonEnd"); }));
         }},
    {.name = "shooter contract 2",
     .prepare =
         [](Driver& game) {
             lobbyOf(game, pastTheFirstOffers({.currLevel = 80, .currentContract = 1}));
             game.load("92");
         },
     .act =
         [](Driver& game) {
             ASSERT_EQ(play(game, 300), Outcome::Win);
             game.tapWhenReady("WinWindow/Panel/Claim");
             ASSERT_TRUE(game.runUntil([&game] {
                 // An advertisement may lie over the way back, so its button is tried at every
                 // check until scene 35 is active.
                 game.tryTap("Advert/Finish");
                 return activeScene().index == 35;
             }));
         }},
    {.name = "the reward box",
     .prepare =
         [](Driver& game) {
             lobbyOf(game, {.currLevel = 3});
             winAtOnce(game);
             ASSERT_TRUE(game.runUntil([] { return findObject("RewardBox") != nullptr; }));
             game.run(1.5f);
         },
     .act =
         [](Driver& game) {
             game.tap("RewardBox/Window/Button_ads");
             // The advertisement can be finished only near the end of its 3 seconds, so this has
             // to wait for the button.
             game.tapWhenReady("Advert/Finish");
             // Both are needed: the box has closed, and the win's own claim can be reached again.
             ASSERT_TRUE(game.runUntil([] { return !findObject("RewardBox") && canTap("Free/CLAIM_Button"); }));
         }},
    {.name = "a deathmatch",
     .prepare =
         [](Driver& game) {
             Save save = pastTheFirstOffers({.money = 500, .currLevel = 20, .adsOffPurchase = true});
             // The last offer is the deathmatch. Unseen again, it comes up by itself, and
             // accepting it leads into the match.
             save.ShowPopanChalengeData->back().ShowedFirst = false;
             writeSave(save);
             game.tapWhenReady("Consent/Continue");
             game.tapWhenReady("ChallengeOffer/Panel/TryNow", 20);
             ASSERT_TRUE(game.runUntil([] { return activeScene().index == 94; }));
             // Shortened before the match is on, so that it ends soon after `act` begins.
             Deathmatch::GameManager::Instance->gameTime = 2;
             ASSERT_TRUE(game.runUntil(Deathmatch::matchIsOn));
             // Set directly, so the result does not hang on how a fight goes.
             Deathmatch::EnemyManager::Instance->MainPlayer().coutnKills = 3;
         },
     .act =
         [](Driver& game) {
             game.tapWhenReady("WinWindow/Panel/Claim");
             // Scene 20 is the level of the save, `currLevel` 20, to which the claim returns.
             ASSERT_TRUE(game.runUntil([] { return activeScene().index == 20; }));
         }},
};

// Needs no members: `prepare` and `act` are given the game that they drive.
class CrashSweep : public testing::TestWithParam<Spending> {};

TEST_P(CrashSweep, WhatIsSavedIsAllBeforeOrAllAfterWhereverTheProgramEndsOrADiskRefuses) {
    sweep(GetParam());
}

// GoogleTest wants names that are unique and made of letters, digits and underscores, so a name
// such as "a store pack" has to be converted first.
INSTANTIATE_TEST_SUITE_P(EverySpending, CrashSweep, testing::ValuesIn(spendings),
                         [](const auto& info) { return testNameOf(info.param); });

} // namespace
} // namespace dustmark
