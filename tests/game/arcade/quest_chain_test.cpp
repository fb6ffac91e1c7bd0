/*
 * Checks the chain of quests that leads the player through building the town, above all that it
 * survives being left at awkward moments. A bot plays the open quest through play(), and the tests
 * then relaunch, often on edited saves, to see that rewards, payments and plots are taken up where
 * they stood. Timing matters here: straight after play() returns, the follow-ups of the reward are
 * still pending, so tests that need the next building site run the game 3 seconds longer, and
 * those about the pause itself do not.
 */
#include "engine/storage/commit.h"
#include "game/arcade/buildings/building_construction.h"
#include "game/arcade/buildings/tool_sellers.h"
#include "playtest/campaign.h"
#include "playtest/thumb.h"
#include "town_fixture.h"

#include <set>

namespace dustmark {
namespace {

using testing::Contains;
using testing::HasSubstr;
using QuestChain = TownTest;

/// What a relaunch must bring back: the stock, the tools, and what stands where.
std::set<std::string> townState() {
    // A set makes the comparison independent of the order in which things are listed. Positions
    // are part of the text, so a building restored on the wrong plot counts as a difference.
    std::set<std::string> state;
    for (const ResursData& entry : town().AllResurs())
        state.insert(fmt::format("{} {}", entry.Count, nameOf(entry.ResursType)));
    for (const ToolsTypeEnum tool : town().GetOpenTools())
        state.insert(nameOf(tool));
    for (const Object* building : getObject("builds").children()) {
        if (building->name.starts_with("Build"))
            state.insert(fmt::format("{} at {} {}", building->name, building->position().x, building->position().z));
        // Objects whose names do not begin with "Build" get in only through this check, once their
        // second state is showing.
        if (const Object* built = building->findChild("State_2"); built && built->active())
            state.insert(building->name);
    }
    return state;
}

// Each relaunch falls into the pause after a reward, before the quest's follow-ups have run.
TEST_F(QuestChain, IsFinishedByTheBotWithARelaunchAfterEveryQuest) {
    enterLevel(6);
    game.tap("Button_town");
    ASSERT_TRUE(game.runUntil([] { return ArcadeGameController::Instance && time().inScene > 1; }));
    // A copy, because each relaunch in the loop ends the town that owns the list. The loop can go
    // on reading its plan from it.
    const QuestList chain = *town().SaveData.Quests;
    std::set<QuestTypeEnum> types;
    for (const auto& planned : chain) {
        SCOPED_TRACE(planned->Code);
        ASSERT_EQ(play(game, 300), Outcome::Win);
        ASSERT_TRUE(QuestController::Instance->QuestIsComplited(planned->Code));
        types.insert(planned->QuestType);
        const auto before = townState();
        game.relaunch();
        game.load(StaticSetting::ArcadeScreenName);
        // A single tick, so that the comparison sees what was restored and not what the town does
        // next.
        game.tick();
        ASSERT_EQ(townState(), before);
    }
    EXPECT_EQ(types.size(), 7u);
    EXPECT_EQ(sent("arcade_step", "step").back(), toText(static_cast<int>(chain.size())));

    ASSERT_EQ(play(game, 300), Outcome::Win);
    EXPECT_EQ(quest().Code, chain.back()->Code) << "the last quest repeats";
}

TEST_F(QuestChain, TheLobbyLeadsInOnceTheTownIsOpenAndTheContractButtonLeadsBack) {
    enterLevel(StaticSetting::LevelToOpenArcade);
    // Reaching this level is not enough for the button to be offered; the saves written by
    // settle() stand at level 6, where it is.
    EXPECT_FALSE(canTap("Button_town"));

    settle(1234);
    give(Kind::mainMoney, 100);
    standOn("Build_seriff(Clone)/Contract");
    EXPECT_TRUE(showsText("CONTRACT 6"));
    game.tap("Button_contract/Image");
    pressOnToLobby(game);
    EXPECT_EQ(activeScene().index, 6);
    // The 1234 from the save and the 100 given in town arrive together in the level, so money is
    // carried over in both directions.
    EXPECT_EQ(level().Money, 1334);
    EXPECT_TRUE(canTap("Button_town"));
}

TEST_F(QuestChain, ANewQuestFliesTheCameraWithTheScreenLocked) {
    // The save is written by hand because arrive() ends in resume(), which waits until the screen
    // is unlocked, and by then the camera's flight would be over.
    writeSave({.currLevel = 6});
    game.load(StaticSetting::ArcadeScreenName);
    ASSERT_TRUE(game.runUntil([] { return town().StopAllClickToUi(); }));
    const Object& camera = getObject("Main Camera");
    const Vec3 home = camera.position(), standing = hero().object().position();
    game.tap("Button_shop");
    game.drag({0.5f, 0.3f}, {0.9f, 0.3f}, 1);
    EXPECT_GT(distance(camera.position(), home), 3);
    EXPECT_LT(distance(hero().object().position(), standing), 0.05f);
    // No close button means that the tap on the shop was swallowed by the lock.
    EXPECT_FALSE(canTap("Button_close"));

    ASSERT_TRUE(game.runUntil([] { return !town().StopAllClickToUi(); }));
    EXPECT_LT(distance(camera.position(), home), 0.1f);
    // The same drag as before now moves the hero, which proves that it was the lock that held him
    // and not a gesture that misses the stick.
    game.drag({0.5f, 0.3f}, {0.9f, 0.3f}, 0.5f);
    EXPECT_GT(hero().object().position().x, standing.x + 1);
}

TEST_F(QuestChain, ARewardThatWaitedOverARelaunchStillOpensTheNextPlot) {
    arrive();
    // Completed but not yet rewarded: the reward button has to be offered again after the
    // relaunch.
    resumeWith([](Save&, SaveArcade& arcade) { arcade.Quests->front()->IsComplited = true; });
    press("Revard/Image");
    game.run(4);
    EXPECT_EQ(quest().Code, "sheriff");
    EXPECT_TRUE(findObject("Stroika_seriff(Clone)"));
    // 510 is what the first visit tops an empty purse up to, and 20 is the quest's reward, paid
    // once.
    EXPECT_EQ(stock(Kind::mainMoney), 510 + 20);
}

TEST_F(QuestChain, AVisitCutOffAfterARewardDoesNotBlockIt) {
    arrive();
    resumeWith([](Save&, SaveArcade& arcade) {
        QuestData& first = *arcade.Quests->front();
        // Both flags are set by hand, so the save says the reward was taken although none of its
        // follow-ups ever ran.
        first.IsComplited = first.isRewardTaked = true;
    });
    EXPECT_EQ(play(game, 60), Outcome::Win);
    EXPECT_TRUE(findObject("Build_seriff(Clone)"));
}

TEST_F(QuestChain, ASiteKeepsWhatWasPaidAndOneRestoredFullyPaidCompletes) {
    arrive();
    ASSERT_EQ(play(game, 60), Outcome::Win);
    game.run(3);
    resumeWith([](Save& main, SaveArcade&) { main.money = 215; });
    standOn("Stroika_seriff(Clone)/Pay", 3);
    EXPECT_EQ(stock(Kind::mainMoney), 0);
    resume();
    // The site costs 500; the 215 paid are remembered, so 500 - 215 = 285 remain.
    EXPECT_EQ(getObject("Stroika_seriff(Clone)").get<BuildingConstruction>().ResursNeed.at(0)->Count, 285);
    EXPECT_FALSE(canTap("Button_fight"));

    resumeWith([](Save&, SaveArcade& arcade) { recordOf(arcade, "Stroika_seriff(Clone)").ResursNeed->at(0)->Val = 0; });
    EXPECT_TRUE(findObject("Build_seriff(Clone)"));
    EXPECT_TRUE(canTap("Button_fight"));
    ASSERT_EQ(play(game, 60), Outcome::Win);

    game.run(3);
    // An extra call on top of what the town does by itself: a second seller must not appear beside
    // the first.
    town().CheckCanOpenNewTemporarySeller();
    EXPECT_EQ(findAll<TemporarySellerBuild>().size(), 1u);
}

// A game killed while the last payment still flies to the site finds the building standing when it comes back.
TEST_F(QuestChain, ASitePaidInFullIsOnDiskAsPaidBeforeItsLastPartsLand) {
    arrive();
    ASSERT_EQ(play(game, 60), Outcome::Win);
    game.run(3);
    resumeWith([](Save& main, SaveArcade&) { main.money = 500; });
    // Walks there without standOn(), whose extra second could let the last parts land before the
    // checks.
    walker.walk(game, getObject("builds").child("Stroika_seriff(Clone)/Pay").position());
    ASSERT_TRUE(game.runUntil([] { return stock(Kind::mainMoney) == 0; }));
    EXPECT_FALSE(findObject("Build_seriff(Clone)")) << "its last parts are still on their way";
    SaveArcade onDisk = readSaveArcade();
    EXPECT_EQ(recordOf(onDisk, "Stroika_seriff(Clone)").ResursNeed->at(0)->Val, 0);
    EXPECT_EQ(readSave().money, 0);

    // Quitting may write the saves once more, which a killed game could not do. The files are
    // therefore copied now and put back after the relaunch; resume() relaunches again, but no town
    // has been loaded in between that could change them.
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        if (entry.is_regular_file())
            files.emplace_back(entry.path(), readFile(entry.path()));
    game.relaunch();
    for (const auto& [path, bytes] : files)
        stageFile(path, bytes);
    resume();
    EXPECT_TRUE(findObject("Build_seriff(Clone)"));
    EXPECT_EQ(stock(Kind::mainMoney), 0);
}

TEST_F(QuestChain, AQuestThatThePlayerGotAheadOfCompletesByItself) {
    settle();
    const struct {
        const char* code;
        int mineLevel;
        bool completes;
    } cases[] = {{"deeper", 8, false}, {"deeper", 9, true}, {"blacksmith", 1, true},
                 {"lumber", 1, true},  {"pick", 1, true},   {"tools", 9, false}};
    for (const auto& one : cases) {
        resumeWith([&](Save&, SaveArcade& arcade) {
            recordOf(arcade, "Building_mine(Clone)").level = one.mineLevel;
            for (const auto& saved : *arcade.Quests) {
                // Every quest but the one under test counts as done, which makes that one current.
                // Its progress is set to zero, so it can complete only from the state of the town:
                // "deeper" needs the mine at level 9 and stays open at 8.
                saved->IsComplited = saved->isRewardTaked = saved->Code != one.code;
                saved->ValueInner = 0;
            }
        });
        game.run(2);
        EXPECT_EQ(quest().Code, one.code);
        EXPECT_EQ(quest().IsComplited, one.completes) << one.code;
    }
}

TEST_F(QuestChain, LeavingInThePauseAfterARewardStillOpensTheNextPlot) {
    arrive();
    ASSERT_EQ(play(game, 60), Outcome::Win);
    // Left without running the game any further, so the plot can only be open on disk if leaving
    // itself carries out the pending follow-up.
    town().GoToContract();
    SaveArcade onDisk = readSaveArcade();
    EXPECT_TRUE(recordOf(onDisk, "Place_serif").CanBuild);
}

TEST_F(QuestChain, CountsOnlyWhatTheQuestAsksForAndNoMoreThanItsTarget) {
    settle();
    QuestController& quests = *QuestController::Instance;
    // The last quest asks for 10 boards to be sold. Selling rock is the wrong goods and extracting
    // boards the wrong deed, so neither counts; 25 boards sold then stop at 10.
    quests.TrySetValue(QuestTypeEnum::SELL_RESURS, "", 4, Kind::rock);
    quests.TrySetValue(QuestTypeEnum::EXTRACT_RESURS, "", 4, Kind::woodBoard);
    EXPECT_TRUE(showsText("0/10"));
    quests.TrySetValue(QuestTypeEnum::SELL_RESURS, "", 25, Kind::woodBoard);
    EXPECT_TRUE(showsText("10/10"));
    EXPECT_TRUE(quest().IsComplited);
}

TEST_F(QuestChain, ASaveFromAnotherVersionIsMendedOrSkipped) {
    settle();
    resumeWith([](Save&, SaveArcade& arcade) {
        QuestList& quests = *arcade.Quests;
        // settle() had marked this quest as completed. Under a code that the chain does not know,
        // that progress is dropped and the planned quest "chop" returns unfinished.
        quests[3]->Code = "retired";
        quests[4]->Reward = nullptr;
        quests.push_back(std::make_shared<QuestData>(QuestData{.Code = "beyond the end"}));
        recordOf(arcade, "Build_Update(Clone)").Name = "../Build_casino(Clone)";
        recordOf(arcade, "Place_lumber").NameBuild = "Build_casino";
        recordOf(arcade, "Build_lumber(Clone)").Name = "Build_casino(Clone)";
        arcade.TempSeller = std::make_shared<TemporarySeller>("Place_nowhere", ToolsTypeEnum::AXE);
    });
    EXPECT_EQ(town().SaveData.Quests->at(3)->Code, "chop");
    EXPECT_FALSE(QuestController::Instance->QuestIsComplited("chop"));
    // The damaged records around it must not keep a good one from loading.
    EXPECT_TRUE(findObject("Building_mine(Clone)"));
    const auto log = game.takeLog();
    for (const char* complaint :
         {"\"../Build_casino(Clone)\" has no plot", "no building \"Build_casino\"", "Place_nowhere"})
        EXPECT_THAT(log, Contains(HasSubstr(complaint)));
}

} // namespace
} // namespace dustmark
