/*
 * Drives the level's canvas through the lobby, the options, the small windows, defeat and victory,
 * and checks what is shown against the game's state and the save. Most tests enter a level with a
 * chosen save, bring about a win or a loss with the shared helpers, and then tap through the
 * windows that follow. The victory tests hold one rule in common: the reward is saved at the win,
 * and the coins and counters on screen catch up later. The last tests put single widgets on their
 * own and time them.
 */
#include "engine/audio/audio.h"
#include "engine/base/text.h"
#include "engine/ui/controls.h"
#include "game/core/save_arcade.h"
#include "game/ui/currency_widgets.h"
#include "game/ui/multiplicator_logic_ui.h"
#include "game/ui/preset_tweens.h"
#include "game/ui/small_windows.h"
#include "playtest/campaign.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using namespace testing;
using LevelCanvas = LevelTest;

TEST_F(LevelCanvas, TheLobbyGrowsWithTheLevel) {
    struct Case {
        int level;
        bool adsRemoved, showsGold, offersRemoval;
    };
    // Gold appears with level 3 and the offer to remove advertisements with level 4, unless that
    // was already bought.
    for (const Case& lobby : {Case{2, false, false, false}, Case{3, false, true, false}, Case{4, false, true, true},
                              Case{4, true, true, false}}) {
        enterLevel(lobby.level, {.adsOffPurchase = lobby.adsRemoved});
        EXPECT_EQ(canvas().moneyGoldContainer->active(), lobby.showsGold) << lobby.level;
        EXPECT_EQ(canTap("Button_noads"), lobby.offersRemoval) << lobby.level;
    }
}

TEST_F(LevelCanvas, TheFirstAimTradesTheLobbyForTheContractsMarks) {
    start(R"({"kind": "bandit", "at": [-2, 24]}, {"kind": "bandit", "at": [2, 24]})");
    leaveCover();
    EXPECT_FALSE(showsText("CONTRACT"));
    const auto ticked = [](const char* mark) {
        // The mark's object is there before it is ticked, so the Image component is asked and not
        // the object.
        return canvas().shotWindows->descendant(mark).get<ui::Image>().enabled();
    };
    human(0).addDamageExplosuv(true);
    EXPECT_TRUE(showsText("1/2"));
    // The first hit counts one of two and ticks nothing. The second ticks Done_2 and the third
    // Done_1, so the marks do not follow their numbers.
    EXPECT_FALSE(ticked("Done_1") || ticked("Done_2"));
    human(1).addDamageExplosuv(true);
    EXPECT_TRUE(ticked("Done_2"));
    human(2).addDamageExplosuv(true);
    EXPECT_TRUE(ticked("Done_1"));
}

TEST_F(LevelCanvas, TheOptionsPauseAndTheirSwitchesPersist) {
    enterLevel(1);
    game.tap("OPTIONS_Button");
    game.run(0.5f);
    EXPECT_TRUE(level().pause);
    EXPECT_FALSE(canTap("HELPER/button"));
    game.tap("SOUND_Btn");
    EXPECT_EQ(audio::listenerVolume(), 0);
    game.tap("Panel/Close");
    EXPECT_FALSE(level().pause);

    game.relaunch();
    pressOnToLobby(game);
    // Checked before the options are opened again, so the mute has to come from loading the save
    // and not from the window.
    EXPECT_EQ(audio::listenerVolume(), 0);
    game.tap("OPTIONS_Button");
    game.run(0.5f);
    EXPECT_TRUE(findObject("SOUND_Btn/Off") && findObject("VIBRO_Btn/On"));
    game.tap("SOUND_Btn");
    game.tap("VIBRO_Btn");
    EXPECT_TRUE(findObject("SOUND_Btn/On") && findObject("VIBRO_Btn/Off"));
    // The product is what can be heard, so a mute left in either factor fails here.
    EXPECT_EQ(getObject("soundBack").get<AudioSource>().volume * audio::listenerVolume(), 1);
    EXPECT_FALSE(readSave().vibroEnable);
}

TEST_F(LevelCanvas, TheNoConnectionWindowStaysUntilTheConnectionIsBack) {
    enterLevel(1);
    serviceSettings().online = false;
    game.tap("HELPER/button");
    // Still offline, so Retry must leave the window and the pause in place.
    game.tapWhenReady("Retry");
    EXPECT_TRUE(level().pause);
    serviceSettings().online = true;
    game.tapWhenReady("Retry");
    EXPECT_FALSE(level().pause);
    // Leaving cover shows that the level can be played again.
    leaveCover();
}

TEST_F(LevelCanvas, TheRestartWindowAsksFirst) {
    enterLevel(1);
    game.tap("RELOAD_Button");
    game.tapWhenReady("Answers/Close");
    EXPECT_FALSE(level().pause);
    game.tap("RELOAD_Button");
    game.tapWhenReady("Answers/Restart");
    game.tapWhenReady("SkipLevel");
    EXPECT_THAT(sent("level_finish", "result"), ElementsAre("restart"));
    EXPECT_EQ(level().LevelCountForAds(), 2);
}

TEST_F(LevelCanvas, AWinBehindTheRestartWindowWithdrawsTheQuestion) {
    enterLevel(1);
    game.tap("RELOAD_Button");
    // The level is won while the question is still open. The window has to go and release the
    // pause, or the victory could not run on to its 140 coins.
    winAtOnce();
    EXPECT_FALSE(level().pause);
    EXPECT_FALSE(canTap("Answers/Restart"));
    pressOnToNextLevel(game);
    EXPECT_EQ(readSave().money, 140);
}

TEST_F(LevelCanvas, TheDefeatShowsTheHerosStats) {
    enterLevel(1, {.reloadSpeedLevel = 2});
    loseAtOnce();
    const auto stat = [](const std::string& name) { return getObject("Stats/" + name + "/Text").get<ui::Text>().text; };
    EXPECT_EQ(stat("Reload"), "112");
    EXPECT_EQ(stat("Damage"), toText(hero().GetDamagePower()));
    EXPECT_EQ(stat("Bullets"), "4/12");
}

// ---- The victory

TEST_F(LevelCanvas, TheRewardsNameTheBestFactorForAsLongAsTheBarOffersIt) {
    for (const auto& [number, best] : {std::pair{1, 3.f}, std::pair{12, 5.f}}) {
        enterLevel(number);
        winAtOnce();
        EXPECT_EQ(getObject("Rewards/reward/X/X").get<ui::Text>().text, "x" + toText(best));
        const auto segments = findAll<MultiplicatorTargetX>();
        // The label is compared with the segments of the bar itself, so a factor changed in one of
        // the two places alone fails.
        EXPECT_EQ(std::ranges::max(segments, {}, &MultiplicatorTargetX::multiplier)->multiplier, best);
        game.tapWhenReady("CLAIM_NO_AD_Button");
        EXPECT_FALSE(findObject("Rewards/reward/X"));
    }
}

TEST_F(LevelCanvas, OnlyAFinishedAdvertisementMultipliesTheRewardAndOnlyOnce) {
    enterLevel(1);
    winAtOnce();
    game.tapWhenReady("CLAIM_AD_Button");
    game.tapWhenReady("Advert/Close");
    // Time for a reward that was wrongly multiplied to reach the save.
    game.run(5);
    EXPECT_EQ(readSave().money, canvas().FullRewardWinMoney()) << "the plain reward, kept at the win";
    EXPECT_TRUE(canTap("CLAIM_NO_AD_Button"));

    game.tap("CLAIM_AD_Button");
    game.run(0.5f);
    EXPECT_FALSE(canTap("CLAIM_AD_Button") || canTap("CLAIM_NO_AD_Button"));
    const int promised = *parseInt(getObject("Text_count").get<ui::Text>().text);
    // The plain reward of 140 times 1.5, 2 or 3, depending on where the bar stops.
    EXPECT_THAT(promised, AnyOf(210, 280, 420));
    watchAdvert();
    pressOnToNextLevel(game);
    EXPECT_NEAR(readSave().money, promised, 1);
    // The event reads claim_x3 whichever of the three factors was won.
    EXPECT_THAT(sent("result_window", "result"), ElementsAre("claim_x3"));
}

// A game ended at any moment after the win keeps the next level and all that the window shows; the coins only count
// it into the counters, and once.
TEST_F(LevelCanvas, TheWinIsOnDiskFromItsTickAndTheCoinsCountItOnce) {
    using Cards = CardsData::CardTypeEnum;
    for (const bool multiplied : {false, true}) {
        SCOPED_TRACE(multiplied ? "multiplied" : "plain");
        enterLevel(1, {.moneyGold = 3, .money = 10});
        const int bankedWins = readSaveArcade().CountWinLevelmain;
        // The win is forced here step by step, so that the checks below run on the tick in which
        // LevelWIN turns true.
        canvas().HideAndShowAllElementOnStartLevel();
        level().AttamptEnemy();
        ASSERT_TRUE(game.runUntil(
            [] {
                level().skipLevelRewards();
                return level().LevelWIN;
            },
            60));
        const Cards colour = level().CardToRewardLevelType();
        // Read after the win: the save in memory does not hold the reward's cards yet, while the
        // file already does.
        const int cardsBefore = level().GetSave().Cards.GetCartCount(colour);
        const auto expectOnDisk = [&](int money) {
            const Save onDisk = readSave();
            EXPECT_EQ(onDisk.currLevel, 2);
            EXPECT_EQ(onDisk.multiMoney, 5.5f);
            EXPECT_EQ(onDisk.money, 10 + money);
            EXPECT_EQ(onDisk.moneyGold, 3 + level().MoneyGoldForLevel());
            EXPECT_EQ(onDisk.Cards.GetCartCount(colour), cardsBefore + level().CardToRewardLevelCount());
            EXPECT_EQ(readSaveArcade().CountWinLevelmain, bankedWins + 1);
        };
        const int plain = canvas().FullRewardWinMoney();
        EXPECT_GT(plain, 0);
        expectOnDisk(plain);
        EXPECT_EQ(level().Money, 10) << "the counters wait for the coins";

        if (multiplied) {
            game.tapWhenReady("CLAIM_AD_Button");
            game.tapWhenReady("Advert/Finish");
            // The full reward grows once the advertisement is finished, and the file must then
            // hold the larger sum.
            ASSERT_TRUE(game.runUntil([&] { return canvas().FullRewardWinMoney() > plain; }));
        } else {
            game.tapWhenReady("CLAIM_NO_AD_Button");
        }
        const int won = canvas().FullRewardWinMoney();
        expectOnDisk(won);
        pressOnToNextLevel(game);
        // The same check after the coins have landed, to show that they added nothing more to the
        // file.
        expectOnDisk(won);
        // Now the counters have caught up. With a plain reward of 140 this is 150; coins paid on
        // top of the saved reward would make it 290.
        EXPECT_EQ(level().Money, 10 + won);
    }
}

TEST_F(LevelCanvas, AFullBoxHoldsTheClaimBackFromTheFirstFrame) {
    enterLevel(3);
    winAtOnce();
    const auto& claim = getObject("Free/CLAIM_Button").get<ui::Button>();
    EXPECT_FALSE(findObject("Multi"));
    // Stops at whichever comes first, so a claim that is freed before the box reads 100% is
    // caught.
    ASSERT_TRUE(game.runUntil([&] { return claim.interactable || showsText("100%"); }));
    EXPECT_FALSE(claim.interactable);
    pressOnToNextLevel(game);
    EXPECT_EQ(readSave().currLevel, 4);
}

TEST_F(LevelCanvas, AHeldClaimIsFreedByTheBundlesAdvertisementAndByOneCancel) {
    enterLevel(3);
    winAtOnce();
    const auto& claim = getObject("Free/CLAIM_Button").get<ui::Button>();
    for (const bool freed : {true, false}) {
        // Both passes block and cancel alike, but the cancel works once. The second pass leaves
        // the claim held, so that the advertisement below has something to free.
        canvas().blockButtonFilledConteyner();
        canvas().fillCancel();
        EXPECT_EQ(claim.interactable, freed);
    }
    ASSERT_TRUE(game.runUntil([] { return canTap("Button_cancel"); }));
    canvas().showFillAds();
    watchAdvert();
    EXPECT_TRUE(game.runUntil([&] { return claim.interactable; }, 1));
}

TEST_F(LevelCanvas, TheLevelBarAndTheWorldFollowTheBiome) {
    // A biome has fifteen levels: level 15 shows all 15 marks in World_1, and level 16 begins
    // World_2 with one.
    for (const auto& [number, marks, world] : {std::tuple{15, 15, "World_1"}, std::tuple{16, 1, "World_2"}}) {
        enterLevel(number);
        winAtOnce();
        const auto won = canvas().winWindows->descendant("Bullets_yellow").children();
        EXPECT_EQ(std::ranges::count_if(won, &Object::active), marks);
        EXPECT_TRUE(findObject(world));
    }
}

// ---- Small widgets

TEST_F(LevelCanvas, ACounterFinishesOneChangeBeforeItTakesUpTheNext) {
    enterLevel(1, {.money = 100});
    Object& counter = canvas().object().addChild("Counter");
    // Kept inactive while it is put together, so that the checker has its text by the time it is
    // switched on.
    counter.setActive(false);
    const ui::Text& text = *(counter.add<MoneyTextChecker>()._textUI = counter.add<ui::Text>());
    counter.setActive(true);
    EXPECT_EQ(text.text, "100");

    level().Money = 160;
    game.run(0.5f);
    EXPECT_THAT(parseFloat(text.text), Optional(AllOf(Gt(100), Lt(160))));
    // Changed halfway through the count towards 160. The counter has to arrive at 160 first and
    // turn to 20 after that.
    level().Money = 20;
    game.run(0.5f);
    EXPECT_EQ(text.text, "160");
    game.run(1);
    EXPECT_EQ(text.text, "20");
    EXPECT_EQ(counter.localScale(), Vec3{1.f});
}

TEST_F(LevelCanvas, ACoinWithoutAStartFliesFromTheMoneyRewardAndVanishesAtItsCounter) {
    enterLevel(1);
    winAtOnce();
    game.run(1);
    const Ref<Object> coin = canvas().moneyContainer->addChild("Coin");
    coin->add<ui::Rect>();
    coin->add<ui::Image>();
    // Given an empty start, the coin begins at the picture of the money reward.
    coin->add<CoinUi>().setPoint({});
    const auto away = [&] { return distance(coin->position(), getObject("MONEY_count/Image_end").position()); };
    const float whole = away();
    EXPECT_LT(distance(coin->position(), getObject("Rewards/reward/Image").position()), 0.01f);
    game.tick();
    // One tick covers 15 percent of the way, so 0.85 of it is left.
    EXPECT_NEAR(away() / whole, 0.85f, 0.001f);
    // The Ref turns empty when the coin is destroyed, which is how the arrival is seen.
    EXPECT_TRUE(game.runUntil([&] { return !coin; }, 2));
}

TEST_F(LevelCanvas, TheStudiosLogoComesAndGoesBeforeTheLoading) {
    enterLevel(1);
    Object& loading = createObject("Loading");
    loading.setActive(false);
    Object& logo = createObject("Logo");
    const auto& group = logo.add<ui::Group>();
    logo.add<AlphaTween>();
    logo.add<StydioLogo>().loadObj = loading;
    // After 2.2 seconds the logo stands at full alpha and the loading is still off. By 2.8 seconds
    // the two have changed places.
    game.run(2.2f);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_FALSE(loading.active());
    game.run(0.6f);
    EXPECT_TRUE(loading.active() && !logo.active());
}

} // namespace
} // namespace dustmark
