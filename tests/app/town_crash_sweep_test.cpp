#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/quest_controller.h"
#include "game/core/save.h"
#include "game/core/save_arcade.h"
#include "game/core/static_setting.h"
#include "playtest/campaign.h"
#include "playtest/town_walker.h"
#include "playtest/widgets.h"
#include "support/crash_sweep.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace dustmark {
namespace {

/// The town's file as a first visit leaves it: the plots, the buildings and the quests, ready to be changed.
std::string& visitedTown() {
    static std::string bytes;
    return bytes;
}

void visitOnce() {
    if (!visitedTown().empty())
        return;
    const TemporaryFolder folder;
    Driver game{{.dataFolder = folder.path(), .now = DateTime::parse("2026-12-26T12:00:00+00:00")}};
    Save main;
    main.currLevel = 6;
    writeSave(main);
    game.load(StaticSetting::ArcadeScreenName);
    game.run(0.5f);
    game.suspend();
    visitedTown() = readFileOnDisk(folder.path() / StaticSetting::ArcadeGameFileName);
}

/// Launches straight into the town on saves that the act starts from, and waits until the screen answers.
void enterTown(Driver& game, int money, const std::function<void(SaveArcade&)>& change = {}) {
    Save main;
    main.currLevel = 6;
    main.money = money;
    main.adsOffPurchase = true;
    SaveArcade arcade = fromNrbf<SaveArcade>(visitedTown());
    if (change)
        change(arcade);
    writeSave(main);
    writeSaveArcade(arcade);
    game.load(StaticSetting::ArcadeScreenName);
    game.run(1.2f);
    ASSERT_TRUE(game.runUntil([] { return !town().StopAllClickToUi(); }));
}

/// Every quest before `current` finished and its reward taken, and none after begun, as a visit cut off after a
/// reward leaves them: the town makes up for the follow-ups as it opens.
void questsUpTo(SaveArcade& arcade, std::size_t current) {
    const QuestList& quests = *arcade.Quests;
    for (std::size_t at = 0; at < quests.size(); ++at)
        quests[at]->IsStarting = quests[at]->IsComplited = quests[at]->isRewardTaked = at < current;
}

/// Everything built; only the last quest is left.
void settled(SaveArcade& arcade) {
    using enum BuildSave::BuildTypeEnum;
    arcade.ToolsOpen = {ToolsTypeEnum::AXE, ToolsTypeEnum::PICK};
    std::erase_if(arcade.Builds, [](const auto& record) { return record->BuildType == buildingConstrictor; });
    for (const auto& record : arcade.Builds)
        record->IsBuilded = true;
    for (const auto& [building, type] : {std::pair{"Build_seriff", none},
                                         {"Build_Update", none},
                                         {"Build_blcksmth", blackSmit},
                                         {"Build_lumber", autoResurs},
                                         {"Building_mine", autoResurs},
                                         {"Build_sawmill", prodaction}}) {
        arcade.Builds.push_back(std::make_shared<BuildSave>(std::string{"Site of "} + building, false, true, "",
                                                            building, nullptr, buildingConstrictor));
        auto built = std::make_shared<BuildSave>(std::string{building} + "(Clone)", false, true, "", "", nullptr, type);
        // The yard's and the mine's stores full to the brim, and nothing for the sawmill to saw: nothing grows in them
        // while the act is under way.
        built->InResurs = type == autoResurs ? 1000 : 0;
        arcade.Builds.push_back(std::move(built));
    }
    questsUpTo(arcade, arcade.Quests->size() - 1);
}

/// As a player who has seen the last quest begin before.
void lastQuestBegun(SaveArcade& arcade) {
    QuestData& last = *arcade.Quests->back();
    last.IsStarting = last.ShowArrow = last.WaitTimeIsComplited = true;
}

void walkTo(Driver& game, const std::string& path, float near = 0.45f) {
    TownWalker{}.walk(game, getObject("builds").child(path).position(), near);
}

/// Waits for a window to come to rest first.
void press(Driver& game, std::string_view path) {
    game.tapWhenReady(path);
    game.run(0.4f);
}

const Spending spendings[]{
    {.name = "the first visit to the town",
     .prepare =
         [](Driver& game) {
             Save main;
             main.currLevel = 6;
             main.money = 1200;
             main.adsOffPurchase = true;
             writeSave(main);
             ArcadeSaveBridge::bankWin(12, 5);
             pressOnToLobby(game);
         },
     .act =
         [](Driver& game) {
             game.tap("Button_town");
             ASSERT_TRUE(game.runUntil([] { return ArcadeGameController::Instance && showsText("1250"); }));
         },
     // The first quest shows itself once its wait is over, a moment after the visit begins, whatever the visit gave;
     // a start before that finds it waiting still, and it waits again.
     .ignored = {"/arcade/Quests/0/ShowArrow", "/arcade/Quests/0/WaitTimeIsComplited"}},
    {.name = "a town claim",
     .prepare =
         [](Driver& game) {
             enterTown(game, 450, [](SaveArcade& arcade) {
                 settled(arcade);
                 lastQuestBegun(arcade);
                 arcade.CountWinLevelmain = 1;
                 arcade.SaveResursToWin = {
                     {ResursTypeEnum::arcadeMoney, 2}, {ResursTypeEnum::mainMoney, 50}, {ResursTypeEnum::MoneyCoin, 1}};
             });
         },
     .act =
         [](Driver& game) {
             press(game, "Claim");
             ASSERT_EQ(town().GetResurse(ResursTypeEnum::mainMoney), 500);
         }},
    {.name = "a quest reward",
     .prepare =
         [](Driver& game) {
             enterTown(game, 0, [](SaveArcade& arcade) { arcade.Quests->front()->IsComplited = true; });
             ASSERT_TRUE(game.runUntil([] { return canTap("Revard/Image"); }));
         },
     // Its follow-ups come two seconds later, in a commit of their own that a start makes up for.
     .act =
         [](Driver& game) {
             game.tap("Revard/Image");
             ASSERT_EQ(town().GetResurse(ResursTypeEnum::mainMoney), 20);
         }},
    {.name = "the town's weapon upgrade",
     .prepare =
         [](Driver& game) {
             enterTown(game, 100, settled);
             walkTo(game, "Build_Update(Clone)/Upgrade");
             ASSERT_TRUE(game.runUntil([] { return canTap("Slot_Upgrade_1/Btn_upgrade"); }));
         },
     .act =
         [](Driver& game) {
             press(game, "Slot_Upgrade_1/Btn_upgrade");
             ASSERT_EQ(town().GetLevelUgrade(UpgrateType::Weapon), 2);
         }},
    {.name = "the backpack upgrade for its quest",
     .prepare =
         [](Driver& game) {
             enterTown(game, 100, [](SaveArcade& arcade) {
                 settled(arcade);
                 questsUpTo(arcade, 7);
             });
             ASSERT_EQ(QuestController::Instance->currentQuest()->Code, "backpack");
             walkTo(game, "Build_Update(Clone)/Upgrade");
             ASSERT_TRUE(game.runUntil([] { return canTap("Slot_Upgrade_2/Btn_upgrade"); }));
         },
     .act =
         [](Driver& game) {
             press(game, "Slot_Upgrade_2/Btn_upgrade");
             ASSERT_TRUE(QuestController::Instance->currentQuest()->IsComplited);
         }},
    {.name = "an instalment on a building site",
     .prepare =
         [](Driver& game) {
             // Enough for one instalment: each further one would be a moment of its own.
             enterTown(game, 1, [](SaveArcade& arcade) { questsUpTo(arcade, 1); });
             ASSERT_TRUE(game.runUntil([] { return findObject("Stroika_seriff(Clone)"); }));
             walkTo(game, "Stroika_seriff(Clone)/Pay", 3);
         },
     .act =
         [](Driver& game) {
             walkTo(game, "Stroika_seriff(Clone)/Pay");
             ASSERT_TRUE(game.runUntil([] { return town().GetResurse(ResursTypeEnum::mainMoney) == 0; }));
         }},
    {.name = "an outfit from the town shop",
     .prepare =
         [](Driver& game) {
             enterTown(game, 1000, settled);
             press(game, "Button_shop");
         },
     .act =
         [](Driver& game) {
             game.tap("Button_unlock_random");
             ASSERT_TRUE(game.runUntil([] { return town().CurrSkinPers() != 1; }, 5));
         }},
    {.name = "a face from the town shop",
     .prepare =
         [](Driver& game) {
             enterTown(game, 65, settled);
             press(game, "Button_shop");
             press(game, "Tab_faces");
         },
     .act =
         [](Driver& game) {
             game.tap("Button_unlock_random");
             ASSERT_EQ(town().CurrFace(), 0);
         }},
};

class TownCrashSweep : public testing::TestWithParam<Spending> {
protected:
    static void SetUpTestSuite() { visitOnce(); }
};

TEST_P(TownCrashSweep, WhatIsSavedIsAllBeforeOrAllAfterWhereverTheProgramEndsOrADiskRefuses) {
    sweep(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryTownSpending, TownCrashSweep, testing::ValuesIn(spendings),
                         [](const auto& info) { return testNameOf(info.param); });

} // namespace
} // namespace dustmark
