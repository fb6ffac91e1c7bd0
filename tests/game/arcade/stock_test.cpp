/*
 * Covers the goods the hero gathers, carries and spends: how payments are split, when amounts
 * reach the disk, how trees and rocks yield and regrow, and how parts fly to him from shared
 * pools. The sounds, the shooting range and the shadows of the town are checked here too. Goods
 * are handed out through give() and taken through SpendResurse(), and the tests on saving read the
 * files while the game is still running. Two plain tests at the top need no town at all; the
 * others start from arrive() or, where tools are needed, settle().
 */
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/render/lighting.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/flying_parts.h"
#include "game/arcade/pools.h"
#include "game/arcade/resurs_controller.h"
#include "game/arcade/sound_controller_arcade.h"
#include "town_fixture.h"

namespace dustmark {
namespace {

using Stock = TownTest;

TEST(Instalments, MoneyGoesInBundlesAndTheRestOneByOne) {
    const auto stepsToPay = [](ResursTypeEnum type, int stock, int need) {
        std::vector<int> steps;
        // Pays until instalment() answers 0, which happens when either the stock or the need is
        // used up.
        while (const int amount = instalment(type, stock, need)) {
            steps.push_back(amount);
            stock -= amount;
            need -= amount;
        }
        return steps;
    };
    // A bundle is used only while more than its size is still owed. After 100 + 100 + 4 x 10, the
    // last 10 are owed and go one by one, although a bundle of 10 would fit.
    EXPECT_EQ(stepsToPay(ResursTypeEnum::mainMoney, 1000, 250),
              (std::vector{100, 100, 10, 10, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Here the stock is the limit: 10 and five single coins use up the 15, and 35 of the need stay
    // unpaid.
    EXPECT_EQ(stepsToPay(ResursTypeEnum::mainMoney, 15, 50), (std::vector{10, 1, 1, 1, 1, 1}));
    EXPECT_EQ(stepsToPay(ResursTypeEnum::wood, 500, 12), std::vector(12, 1));
}

TEST(Tuning, UpgradesGrowByTheLevel) {
    const ArcadeTuning tuning;
    EXPECT_EQ(tuning.GetCostUpgrade({UpgrateType::Weapon, 3}), 190);
    // Values come back as text ready for display, whole for the weapon and with two decimals for
    // the speed.
    EXPECT_EQ(tuning.GetValueUpgrade({UpgrateType::Weapon, 3}, 1), "16");
    EXPECT_EQ(tuning.GetValueUpgrade({UpgrateType::Speed, 2}, 0), "1.00");
}

TEST_F(Stock, TheFirstVisitMakesTheFirstPlotAffordableAndSavesThatAtOnce) {
    // The first plot's price follows the purse, which is filled only if it falls short: 0 becomes
    // 510 against 500, 1200 already covers 1000, and 1300 becomes 1550 against 1500.
    const struct { int money, toppedUp, price; } cases[] = {{0, 510, 500}, {1200, 1200, 1000}, {1300, 1550, 1500}};
    for (const auto& [money, toppedUp, price] : cases) {
        // Quits before the saves are replaced, so that the town of the previous case cannot write
        // over them.
        game.relaunch();
        writeSave({.money = money});
        writeSaveArcade({});
        ArcadeSaveBridge::bankWin(12, 5);
        game.load(StaticSetting::ArcadeScreenName);
        SaveArcade onDisk = readSaveArcade();
        // The extra 50 comes with the banked win; an arrival without one ends at the topped-up
        // amount. No tick has run since loading, so this was saved during the load itself.
        EXPECT_EQ(readSave().money, toppedUp + 50);
        EXPECT_EQ(recordOf(onDisk, "Place_serif").ResursNeed->at(0)->Val, price);
        EXPECT_EQ(onDisk.ArcadeMoney, 5);
        EXPECT_EQ(onDisk.CountWinLevelmain, 0);
        EXPECT_FALSE(canTap("Claim"));
    }
}

// What the counters show is in the files by the end of its tick, however many changes the tick holds, and a paused
// town leaves nothing unwritten.
TEST_F(Stock, EveryChangeIsOnDiskByTheEndOfItsTick) {
    arrive();
    // Coins for the main game live in the other save file, so they need a read of their own.
    const auto onDisk = [](Kind type) {
        const SaveArcade saved = readSaveArcade();
        return type == Kind::wood          ? saved.Wood
               : type == Kind::rock        ? saved.Rock
               : type == Kind::arcadeMoney ? saved.ArcadeMoney
                                           : readSave().money;
    };
    const struct {
        Kind type;
        int change;
    } changes[] = {
        {Kind::wood, 1},        {Kind::wood, 1},  {Kind::rock, 200},      {Kind::arcadeMoney, 8},
        {Kind::mainMoney, 200}, {Kind::wood, -1}, {Kind::mainMoney, -50}, {Kind::wood, -50},
    };
    for (const auto& [type, change] : changes) {
        if (change > 0)
            give(type, change);
        else
            town().SpendResurse(type, -change, true, false);
        game.tick();
        EXPECT_EQ(onDisk(type), stock(type)) << static_cast<int>(type) << " by " << change;
    }
    EXPECT_EQ(stock(Kind::wood), 0) << "never below nothing";
    town().SpendResurse(Kind::rock, -5, true, false);
    EXPECT_EQ(stock(Kind::rock), 200) << "a negative price is no gain";

    for (int part = 0; part < 3; ++part)
        give(Kind::wood, 1);
    // No tick runs after the three gifts, so only the pause can have written them.
    game.suspend();
    EXPECT_EQ(readSaveArcade().Wood, 3) << "within the tick, by the pause";
    game.resume();
}

TEST_F(Stock, NodesNeedTheirToolAndYieldShrinkAndRegrow) {
    arrive();
    // Close enough to chop, but arrive() gives no axe, so nothing may be gained.
    walker.walk(game, getObject("Tree_1").position(), 1.7f);
    game.run(3);
    EXPECT_EQ(stock(Kind::wood), 0);

    settle();
    for (const auto& [name, yield] : {std::pair{"Tree_1", 15}, {"Rock_1", 10}}) {
        const Object& object = getObject(name);
        const auto& node = object.get<ResursController>();
        // A reference to the renderer's own mesh, not a copy, so it follows the node as it
        // shrinks. The loop below waits for the stages in their order, and a skipped one fails the
        // test.
        const MeshPtr& shown = object.child("Resourse/s_1").get<MeshRenderer>().mesh;
        walker.walk(game, object.position(), node.DistToHit - 0.3f);
        for (const MeshPtr& stage : node._meshes)
            ASSERT_TRUE(game.runUntil([&] { return shown == stage; }));
        // Time for the last parts to reach the hero; until they do, the yield is not in the stock.
        game.run(2);
        EXPECT_EQ(stock(node.ResursType), yield);
        EXPECT_TRUE(object.child("Progress").active());
        EXPECT_FALSE(object.get<Collider>().enabled());
        game.run(8.2f);
        EXPECT_EQ(shown, node._meshes.front());
        EXPECT_TRUE(object.get<Collider>().enabled());
    }
}

TEST_F(Stock, AFullBackpackLeavesPartsLyingUntilThereIsRoom) {
    settle();
    // 200 rock fill the backpack. The tree can still be cut down, but its 15 wood stay on the
    // ground until some rock is spent.
    give(Kind::rock, 200);
    walker.walk(game, getObject("Tree_1").position(), 1.7f);
    ASSERT_TRUE(game.runUntil([] { return showsText("BACKPACK IS FULL"); }));
    ASSERT_TRUE(game.runUntil([] { return getObject("Tree_1").get<ResursController>().IsEmpty(); }, 20));
    game.run(1.5f);
    EXPECT_EQ(stock(Kind::wood), 0);
    EXPECT_EQ(findFirst<ResursPart>()->object().get<MeshRenderer>().material().textureOffset.y, 0.5f);

    town().SpendResurse(Kind::rock, 100, true, false);
    game.run(1);
    EXPECT_EQ(stock(Kind::wood), 15);
}

TEST_F(Stock, APartThatStartsRightAboveTheHeroStillArrives) {
    arrive();
    bool arrived = false;
    // Straight above the target there is no sideways distance to cover, an edge case for the
    // flight; the callback must still come.
    sendPartToHero(hero(), Kind::wood, hero().InOutPointResurs->position() + axis::up, [&] { arrived = true; });
    game.tick(3);
    EXPECT_TRUE(arrived);
}

TEST_F(Stock, BoardsShareTheRockPoolAndKeepTheirOwnLook) {
    arrive();
    ResursPartPools& pools = *ResursPartPools::Instance;
    // Starts at 1 and so leaves exactly one part in the pool. The board has to take that one, and
    // the next rock gets the same object back, which proves that the pool is shared and that the
    // look is set anew on taking.
    for (int taken = 1; taken < pools._startCountResursPart; ++taken)
        pools.GetPoolPart(Kind::rock);
    Object& part = *pools.GetPoolPart(Kind::woodBoard);
    const MeshPtr asBoard = part.get<MeshRenderer>().mesh;
    pools.SetToPool(Kind::woodBoard, part);
    EXPECT_EQ(pools.GetPoolPart(Kind::rock), &part);
    EXPECT_NE(part.get<MeshRenderer>().mesh, asBoard);
    EXPECT_FALSE(pools.GetPoolPart(Kind::none));
}

TEST_F(Stock, ASoundOnATargetWaitsForItsTimeAndPlaysAtFullVolume) {
    arrive();
    Object& target = getObject("Tree_1");
    SoundControllerArcade::Sound->playSound("sound/Arcade_sounds/none", 1, 0, target);
    // The name "none" stands for silence, and not even an audio source is added to the target.
    EXPECT_FALSE(target.find<AudioSource>());
    SoundControllerArcade::Sound->playSound("sound/Arcade_sounds/Build", 0.3f, 0.5f, target);
    game.run(0.4f);
    EXPECT_FALSE(target.get<AudioSource>().isPlaying());
    game.run(0.2f);
    EXPECT_TRUE(target.get<AudioSource>().isPlaying());
    // The 0.3 handed in above does not lower the volume of the source, which stays at 1.
    EXPECT_EQ(target.get<AudioSource>().volume, 1);
    game.run(5);
    EXPECT_FALSE(target.find<AudioSource>());
}

TEST_F(Stock, OnePartFliesAtATimeAndAnUnknownQuestGetsTheDefaultIcon) {
    arrive();
    ArcadeSetting& setting = *ArcadeSetting::Instanse;
    // The order of calls and ticks counts: after a yes, the answer is still no 3 ticks later and
    // yes again after 6.
    EXPECT_TRUE(setting.CanRespawnNewPart());
    game.tick(3);
    EXPECT_FALSE(setting.CanRespawnNewPart());
    game.tick(3);
    EXPECT_TRUE(setting.CanRespawnNewPart());
    EXPECT_EQ(setting.FindIconQuest("unknown"), loadPicture("icons/town"));
}

TEST_F(Stock, TheHeroFiresAtTheRangeAndPutsHisGunsAwayForWork) {
    settle();
    const Object& targets = getObject("Targets");
    walker.walk(game, targets.position() + Vec3{0, 0, -4});
    EXPECT_EQ(hero().state(), HeroControllerArcade::HeroState::shoot);
    const Object& target = targets.child(0); // the first to come within reach
    const Vec3 hook = target.position();
    EXPECT_TRUE(game.runUntil([&] { return angleBetween(target.up(), axis::up) > 10; }, 3));
    // The hero keeps standing at the range, so the target may swing under fire but must not drift
    // from its hook.
    game.run(10);
    EXPECT_LT(distance(target.position(), hook), 0.3f) << "it stays on its rope";

    walker.walk(game, getObject("Tree_1").position(), 1.7f);
    game.run(0.3f);
    EXPECT_EQ(hero().state(), HeroControllerArcade::HeroState::extract);
    EXPECT_FALSE(hero()._revolverLeft->active());
}

TEST_F(Stock, TheTownGivesTheDeviceItsShadowSettingsBack) {
    arrive();
    // Without this check the last one could pass in a town that never touched the shadows.
    EXPECT_NE(shadowSettings().distance, ShadowSettings{}.distance);
    game.load("1");
    EXPECT_EQ(shadowSettings().distance, ShadowSettings{}.distance);
}

} // namespace
} // namespace dustmark
