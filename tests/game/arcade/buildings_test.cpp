/*
 * Plays the town's yards, sawmill, smithy, cart and wagon as a player would: the hero walks onto a
 * pad, buttons are tapped, game time runs, and then the stock, the texts on screen and the sent
 * events are compared with exact numbers. settle() supplies a finished town with only the last
 * quest open, while resume() and resumeWith() restart the game on the saves, the latter after
 * editing them. A relaunch ends the running town, so a test has to fetch its objects again
 * afterwards instead of keeping references across it.
 */
#include "game/arcade/buildings/build_auto_resours.h"
#include "game/arcade/buildings/prodaction_build.h"
#include "game/arcade/buildings/tool_sellers.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/services/timer_for_ads.h"
#include "town_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using Buildings = TownTest;

TEST_F(Buildings, YardsFillHandOutUpgradeAndAreRestored) {
    settle(300);
    game.run(85);
    for (const auto& [name, kind] :
         {std::pair{"Build_lumber(Clone)", Kind::wood}, {"Building_mine(Clone)", Kind::rock}}) {
        const auto& yard = getObject(name).get<BuildAutoResours>();
        EXPECT_EQ(yard.GetCurrCapacity(), 40);
        EXPECT_TRUE(yard.object().child("Res").child(4).active());
        standOn(name + std::string{"/Collect"}, 1.6f);
        EXPECT_EQ(stock(kind), 40);
        EXPECT_FALSE(yard.object().child("Res").child(0).active());

        press("UP_btn");
        press("Upgrade_btn");
        EXPECT_TRUE(showsText("Lvl 2"));
        EXPECT_TRUE(showsText("/50"));
        EXPECT_FALSE(canTap("Upgrade_btn")) << "the next level is too dear";
        press("Panel/Close");
    }
    // The 300 coins from settle() cover exactly one upgrade of each yard, so a changed price in
    // either of them shows up here or at a button above.
    EXPECT_EQ(stock(Kind::mainMoney), 0);

    resumeWith([](Save& main, SaveArcade& arcade) {
        EXPECT_EQ(recordOf(arcade, "Building_mine(Clone)").level, 2);
        // The yard was emptied in the loop, so anything in it now was produced since then and has
        // reached the save.
        EXPECT_GT(recordOf(arcade, "Build_lumber(Clone)").InResurs, 0);
        recordOf(arcade, "Build_lumber(Clone)").level = 9;
        // With this much money the price cannot be what disables the button below; only the level
        // can.
        main.money = 99999;
    });
    standOn("Build_lumber(Clone)/Collect");
    press("UP_btn");
    EXPECT_TRUE(showsText("MAX"));
    EXPECT_FALSE(canTap("Upgrade_btn"));
}

TEST_F(Buildings, TheSawmillTakesWhatFitsAndMakesOneOfTwo) {
    settle(200);
    give(Kind::wood, 61);
    const auto& mill = getObject("Build_sawmill(Clone)").get<ProdactionBuild>();
    standOn("Build_sawmill(Clone)/In", 1.6f);
    // Of 61 wood, 19 stay with the hero, so 42 were taken: 40 fill the input and 2 are the batch
    // being sawn.
    EXPECT_EQ(mill.CurrCapacityIn(), 40);
    EXPECT_EQ(stock(Kind::wood), 19) << "one batch is on the saw already";
    press("UP_btn");
    press("Upgrade_btn");
    press("Panel/Close");
    game.run(62);
    // The hero has stayed on the input pad, so the 19 wood left over went in as room appeared. In
    // all, 61 wood make 30 boards from 60, and the odd one stays in the input because a batch
    // needs two.
    EXPECT_EQ(mill.CurrCapacityIn(), 1);
    EXPECT_TRUE(showsText("30/50"));
    standOn("Build_sawmill(Clone)/Out", 1.5f);
    EXPECT_EQ(stock(Kind::woodBoard), 30);
}

TEST_F(Buildings, OffersPayForAnAdvertisementAndThenStayAway) {
    settle();
    const struct {
        const char *pad, *placement;
        Kind kind;
        int gift;
    } offers[] = {{"Build_blcksmth(Clone)/Chest", "arcade_money_blacksmit", Kind::mainMoney, 300},
                  {"Build_sawmill(Clone)/Out", "prodaction_resurs", Kind::woodBoard, 15},
                  {"Build_lumber(Clone)/Panel", "arcade_lumber_wood", Kind::wood, 40},
                  {"Building_mine(Clone)/Panel", "arcade_mine_stone", Kind::rock, 30}};
    for (const auto& offer : offers) {
        standOn(offer.pad);
        // Read after arriving, because standing on a pad can itself move goods; the difference
        // below is then the gift alone. The first advertisement is closed early and must pay
        // nothing, yet leave the offer open for the second try.
        const int before = stock(offer.kind);
        press("AD_btn_res");
        press("Advert/Close");
        EXPECT_EQ(stock(offer.kind), before);
        press("AD_btn_res");
        watchAdvert();
        EXPECT_EQ(stock(offer.kind), before + offer.gift);
        EXPECT_FALSE(canTap("AD_btn_res"));
        EXPECT_EQ(sent("video_ads_watch", "placement").back(), offer.placement);
    }

    resume();
    const auto& smith = getObject("Build_blcksmth(Clone)").get<BlackSmit>();
    game.run(110);
    EXPECT_FALSE(smith.CanShowAds()) << "the whole period begins again";
    game.run(10);
    EXPECT_TRUE(smith.object().child("Free_money/chest_open").active());
}

TEST_F(Buildings, ACartLeavesAPackAndThenCountsDownInSight) {
    arrive();
    EXPECT_FALSE(findObject("Cart_wood"));
    settle();
    standOn("Cart_wood/Mark");
    press("AD_btn_res");
    watchAdvert();
    game.run(1.5f);
    EXPECT_EQ(stock(Kind::wood), 50);
    EXPECT_TRUE(showsText("59."));

    standOn("Build_sawmill(Clone)/Out");
    standOn("Cart_wood/Mark");
    EXPECT_FALSE(canTap("AD_btn_res"));
    standOn("Build_sawmill(Clone)/Out", 60);
    standOn("Cart_wood/Mark");
    EXPECT_TRUE(canTap("AD_btn_res"));
}

TEST_F(Buildings, TheSmithKeepsANewChestOverARelaunch) {
    settle();
    // Replaces the smith's offer with 17 rock, an amount that differs from the 300 coins of his
    // usual chest, so the stock shows which of the two came back after the relaunch.
    getObject("Build_blcksmth(Clone)")
        .get<BlackSmit>()
        .NewAdsResursCanBay(std::make_shared<FreeAdsBtnDataSave>(Kind::rock, 17, 5));
    resumeWith([](Save& main, SaveArcade&) { main.adsOff = true; });
    standOn("Build_blcksmth(Clone)/Chest");
    press("AD_btn_res");
    EXPECT_EQ(stock(Kind::rock), 17) << "the developer's switch grants it without an advertisement";
}

TEST_F(Buildings, TheSawmillDescribesBothOfItsSides) {
    settle();
    auto& mill = getObject("Build_sawmill(Clone)").get<ProdactionBuild>();
    // The output's field is set to 5, so the 10 expected next has to come from the input. The same
    // flag picks opposite sides in the two calls, which a caller must keep in mind.
    mill._capacityLevelOut = 5;
    EXPECT_EQ(mill.GetCapacityInLevel(true), 10) << "here the main side is the input";
    EXPECT_EQ(mill.GetMaxCapacityResurs(1, true), 40) << "and here the output";
    EXPECT_EQ(mill.GetTotalTimeToGetResurs(1), 2);
    EXPECT_EQ(mill.GetResursAdsInfo().TypeResurs, mill.GetMainResurs(false));

    standOn("Build_sawmill(Clone)/Out");
    ArcadeMainUi::Instanse->UpgradeBuildAdsComplited();
    ArcadeMainUi::Instanse->HideAdsBtnUniversal(false);
    game.run(0.4f);
    EXPECT_TRUE(showsText("Lvl 1"));
    EXPECT_FALSE(findObject("BuildPanel"));
}

TEST_F(Buildings, ThePickIsOnDiskAsSoonAsItIsBought) {
    settle(500);
    resumeWith([](Save&, SaveArcade& arcade) { arcade.ToolsOpen = {ToolsTypeEnum::AXE}; });
    town().OpenPick();
    standOn("Build_blcksmth(Clone)/Counter");
    // Read while the game is still running: the purchase may not wait for a pause or a quit to be
    // written.
    SaveArcade onDisk = readSaveArcade();
    EXPECT_THAT(onDisk.ToolsOpen, ElementsAre(ToolsTypeEnum::AXE, ToolsTypeEnum::PICK));
    EXPECT_EQ(recordOf(onDisk, "Build_blcksmth(Clone)").BlackSmitData->ToolsType, ToolsTypeEnum::NONE);

    // Asking for the pick again must not charge again: 500 less one price of 120 leaves 380.
    town().OpenPick();
    game.run(1);
    EXPECT_EQ(stock(Kind::mainMoney), 380);
}

TEST_F(Buildings, TheWagonBuysCoinsOnTheSpotAndOpensItsWindowForTheRest) {
    settle();
    give(Kind::arcadeMoney, 7);
    standOn("Vagon/Sell", 2);
    EXPECT_EQ(stock(Kind::mainMoney), 7 * 25);
    EXPECT_FALSE(canTap("SellAll"));

    give(Kind::wood, 30);
    give(Kind::rock, 5);
    game.run(1);
    press("SELL_btn");
    EXPECT_EQ(stock(Kind::wood), 27);
    // A tap lands on the middle of the slider and so picks about half of the 27 wood left. Half of
    // an odd number may round either way, hence the tolerance of 1.
    game.tap("Slider");
    press("SELL_btn");
    EXPECT_NEAR(stock(Kind::wood), 13.5, 1);
    press("SellAll");
    press("Answers/Yes");
    press("Image/Close");
    game.run(3);
    EXPECT_FALSE(canTap("SellAll")) << "it opens once for each visit";
    // Coins bring 25, wood 5 and rock 8 apiece: 175 + 150 + 40 = 365. Prices do not depend on the
    // size of a sale, so the rounding at the slider leaves the total unchanged.
    EXPECT_EQ(stock(Kind::mainMoney), 7 * 25 + 30 * 5 + 5 * 8);
    EXPECT_TRUE(showsText("365"));
}

TEST_F(Buildings, InterstitialsKeepTheirPaceAndStopOnceTheyAreBoughtOff) {
    settle();
    const auto leaveTheYard = [this] {
        standOn("Build_lumber(Clone)/Collect", 61);
        game.drag({0.5f, 0.2f}, {0.9f, 0.2f}, 0.8f);
    };
    // The bought-off case comes first, since settle() already sets adsOffPurchase through
    // arrive(). The same walk is then repeated with the flag cleared.
    leaveTheYard();
    EXPECT_TRUE(sent("video_ads_started").empty());

    resumeWith([](Save& main, SaveArcade&) { main.adsOffPurchase = false; });
    leaveTheYard();
    watchAdvert();
    EXPECT_THAT(sent("video_ads_started", "placement"), ElementsAre("arcade_interstitial", "arcade_interstitial"));
    EXPECT_THAT(sent("video_ads_watch", "result"), ElementsAre("canceled"));
    EXPECT_FALSE(TimerForAds::isReadyToShow());
}

} // namespace
} // namespace dustmark
