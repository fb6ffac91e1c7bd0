/*
 * Plays levels from the lobby to their end and on to the next, and checks what each ending shows,
 * saves and reports. Wins and losses are played by the bot, forced through the fixture or caused
 * by damage to single figures; the tests then press the buttons of the end windows and read
 * windows, saves, scene numbers and sent events. Several tests relaunch the game or enter with a
 * save, so that what carries over is what was stored.
 */
#include "engine/storage/preferences.h"
#include "game/core/save_arcade.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using namespace testing;
using LevelFlow = LevelTest;

// start() adds a target to these two, so human(0) is the bandit, human(1) the civilian and
// human(2) the target.
constexpr const char* banditAndCivilian =
    R"({"kind": "bandit", "at": [-2, 24], "holdsFire": true}, {"kind": "civilian", "at": [2, 24]})";

TEST_F(LevelFlow, LeadsFromAnEmptyFolderToTheSecondContractAndResumesThere) {
    pressOnToLobby(game);
    EXPECT_TRUE(showsText("CONTRACT 1"));
    float slowest = 1;
    // Keeps the lowest time scale of any tick, because the slow motion of the win is over by the
    // time play() has returned and been checked.
    game.ticked.subscribe(game, [&](double) { slowest = std::min(slowest, time().scale); });
    ASSERT_EQ(play(game), Outcome::Win);
    game.ticked.clear();
    EXPECT_EQ(slowest, 0.5f);
    EXPECT_EQ(time().scale, 1);
    // The physics step has to come back together with the scale, or later levels would simulate at
    // another rate.
    EXPECT_EQ(time().physicsStep, 0.02f);

    game.run(2);
    EXPECT_TRUE(showsText("33%"));
    EXPECT_EQ(readSave().money, 140) << "kept at the win";
    pressOnToNextLevel(game);
    // Still 140: the money was stored at the win, and going on must not pay it a second time.
    EXPECT_EQ(readSave().money, 140);
    EXPECT_EQ(readSave().multiMoney, 5.5f);
    EXPECT_EQ(readSaveArcade().CountWinLevelmain, 1);
    EXPECT_THAT(sent("level_start", "level_number"), ElementsAre("1"));
    EXPECT_THAT(sent("level_finish"),
                ElementsAre(IsSupersetOf(Params{{"level_number", "1"}, {"result", "win"}, {"progress", "100"}})));
    EXPECT_THAT(sent("technical", "step_name"), ElementsAre("1_startlevel", "1_endlevel", "2_startlevel"));

    game.relaunch();
    pressOnToLobby(game);
    EXPECT_TRUE(showsText("CONTRACT 2"));
    EXPECT_TRUE(showsText("140"));
}

TEST_F(LevelFlow, TheBotWinsTheFirstThreeContracts) {
    std::vector<int> won;
    playCampaign(game, 4, [&](const LevelReport& report) {
        won.push_back(report.level);
        EXPECT_GE(report.shots, 3);
    });
    // Reaching level 4 ends the campaign, so the fourth contract is loaded but not reported.
    EXPECT_THAT(won, ElementsAre(1, 2, 3));
    EXPECT_EQ(activeScene().index, 4);
}

TEST_F(LevelFlow, StayingOutOfCoverLosesAndOneContinueRevives) {
    enterLevel(1);
    // Used for both losses. The assertion inside returns from the lambda alone, not from the test.
    const auto stayOut = [this] {
        leaveCover();
        ASSERT_TRUE(game.runUntil([] { return canTap("RESTART_Button"); }, 90));
        game.up();
    };
    fireIntoTheAir();
    stayOut();
    game.tap("CONTINUE_AD_Button");
    watchAdvert();
    game.run(1);
    EXPECT_EQ(hero().health(), hero().GetHealth());
    EXPECT_FALSE(level().LevelEnd());

    stayOut();
    // The one continue is used up, so the second loss offers just the restart, and the report
    // carries the count of 1.
    EXPECT_FALSE(canTap("CONTINUE_AD_Button"));
    pressOnToNextLevel(game);
    EXPECT_THAT(sent("level_finish"), ElementsAre(IsSupersetOf(Params{{"result", "lose_kill"}, {"continue", "1"}})));
}

TEST_F(LevelFlow, AContinueAfterACiviliansDeathPlaysOn) {
    start(banditAndCivilian);
    human(1).addDamageExplosuv(true);
    game.tapWhenReady("CONTINUE_AD_Button");
    watchAdvert();
    game.run(4);
    EXPECT_FALSE(level().LevelEnd());
    winAtOnce();
}

TEST_F(LevelFlow, TheWinNeedsEveryEnemyAndBeatsALossInTheSameFrame) {
    start(banditAndCivilian);
    EXPECT_EQ(level().CountEnemy(), 1);
    // CountEnemy() has the bandit alone, while this number takes in the target too. Killing the
    // target therefore does not win the level yet.
    EXPECT_EQ(level().AllEnemyOnStartLevel(), 2);
    human(2).addDamageExplosuv(true);
    game.run(1);
    EXPECT_FALSE(level().LevelEnd());

    preferences().setInt("weaponBoost", 130);
    // The civilian's death comes before the last enemy's, and the hero's death and the escape
    // right after it. The win must hold against losses from both sides.
    human(1).addDamageExplosuv(true);
    human(0).addDamageExplosuv(true);
    game.tick();
    level().heroDead();
    level().saveZonaLose();
    game.run(6);
    EXPECT_TRUE(canvas().winWindows->active());
    EXPECT_FALSE(canvas().loseWindows->active() || canvas().loseWindowsEscape->active());
    EXPECT_EQ(level().CurrLevel, 2);
    // The boost of 130 set above is back at 100 after the win.
    EXPECT_EQ(preferences().getInt("weaponBoost"), 100);
}

TEST_F(LevelFlow, AnEscapeShowsItsOwnWindowAtOnceAndLiftsThePauseOfTheOptions) {
    enterLevel(1);
    game.tap("OPTIONS_Button");
    level().saveZonaLose();
    game.run(0.3f);
    EXPECT_TRUE(canvas().loseWindowsEscape->active());
    EXPECT_FALSE(canvas().getSettingEnable());
    // The options had paused the level; a pause left on would freeze everything behind the lose
    // window.
    EXPECT_FALSE(level().pause);
    game.tapWhenReady("RESTART_Button");
    EXPECT_THAT(sent("level_finish", "result"), ElementsAre("lose_escape"));
}

TEST_F(LevelFlow, ARestartOffersTheSkipUntilTheNextLevel) {
    enterLevel(1);
    EXPECT_FALSE(canTap("SkipLevel"));
    loseAtOnce();
    game.tap("CONTINUE_AD_Button");
    game.tapWhenReady("Advert/Close"); // a declined continue restarts
    game.tapWhenReady("SkipLevel");
    watchAdvert();
    ASSERT_TRUE(game.runUntil([] { return canvas().winWindows->active(); }));
    pressOnToNextLevel(game);
    game.run(3);
    EXPECT_TRUE(showsText("CONTRACT 2"));
    EXPECT_FALSE(canTap("SkipLevel"));
}

TEST_F(LevelFlow, ALevelThatWasQuitIsReportedOnceAtTheNextLaunch) {
    enterLevel(1);
    leaveCover();
    human(0).addDamageExplosuv(true);
    // One kill as a whole percentage, rounded down: with three enemies it is 33.
    const std::string progress = std::to_string(100 / level().CountEnemy());
    // The second launch shows that the report is used up by the first, since exactly one event is
    // expected below.
    for (int launch = 0; launch < 2; ++launch) {
        game.relaunch();
        pressOnToLobby(game);
    }
    EXPECT_THAT(sent("level_finish"),
                ElementsAre(IsSupersetOf(Params{{"result", "game_closed"}, {"progress", progress}})));
}

TEST_F(LevelFlow, InterstitialsComeAfterTheThirdLevelUnlessTheirRemovalWasBought) {
    struct Case {
        int level;
        bool removed;
        std::size_t shown;
    };
    // The case that shows an advert comes last, and its single event is the one examined after the
    // loop.
    for (const auto& [number, removed, shown] : {Case{2, false, 0}, Case{4, true, 0}, Case{4, false, 1}}) {
        enterLevel(number, {.adsOffPurchase = removed});
        game.run(21);
        winAtOnce();
        pressOnToNextLevel(game);
        EXPECT_EQ(sent("video_ads_watch").size(), shown) << "level " << number;
    }
    EXPECT_THAT(sent("video_ads_watch"),
                ElementsAre(IsSupersetOf(
                    Params{{"placement", "win_next_level"}, {"result", "canceled"}, {"level_number", "4"}})));
}

TEST_F(LevelFlow, NothingHangsWithoutAdvertisements) {
    using Ads = ServiceSettings::Ads;
    // With none the advert buttons are not offered; with fail they can be tapped but lead to no
    // reward. Both ways must still reach level 5.
    for (const Ads ads : {Ads::none, Ads::fail}) {
        game.relaunch();
        serviceSettings().ads = ads;
        enterLevel(4);
        game.tap("Button_free_money");
        game.run(21);
        loseAtOnce();
        EXPECT_EQ(game.tryTap("CONTINUE_AD_Button"), ads == Ads::fail);
        pressOnToNextLevel(game);

        game.run(21);
        game.tryTap("SkipLevel");
        winAtOnce();
        game.run(3);
        EXPECT_EQ(game.tryTap("CLAIM_AD_Button"), ads == Ads::fail);
        game.tapWhenReady("CLAIM_NO_AD_Button");
        ASSERT_TRUE(game.runUntil([] { return activeScene().index == 5; }, 20));
        // The plain win is all that was paid: neither the free money button nor the advert claim
        // added anything.
        EXPECT_EQ(readSave().money, 140);
    }
}

TEST_F(LevelFlow, TheRatingIsAskedForFromLevel20AndADayAfterItWasClosed) {
    const auto asks = [this] {
        winAtOnce();
        level().winBtn();
        return game.runUntil([] { return canTap("Star_3"); }, 0.5f);
    };
    // Enters with the stored save, so the answer given to the rating window and its time carry
    // over.
    const auto again = [this] { enterLevel(22, readSave()); };
    enterLevel(19);
    EXPECT_FALSE(asks());
    enterLevel(20);
    ASSERT_TRUE(asks());
    EXPECT_FALSE(canTap("Rate"));
    game.tapWhenReady("Rate_window_new/Panel/Close");

    // 23 hours are too few, and one more makes the full day. After a rating has been given, even
    // 48 hours bring no new question.
    calendar().advance(23 * 3600);
    again();
    EXPECT_FALSE(asks());
    calendar().advance(3600);
    again();
    ASSERT_TRUE(asks());
    game.run(0.5f);
    game.tap("Star_3");
    game.tap("Rate");
    // Closing the window is reported as 0, the chosen star as 3.
    EXPECT_THAT(sent("rate_us", "rate_result"), ElementsAre("0", "3"));

    calendar().advance(48 * 3600);
    again();
    EXPECT_FALSE(asks());
}

TEST_F(LevelFlow, NoSlowMotionOutlastsItsTimeOrItsScene) {
    enterLevel(1);
    // Taken before any slow motion, to compare with after the scene has changed.
    const float step = time().physicsStep;
    level().TurnOnSlowMo();
    game.run(0.3f);
    EXPECT_NEAR(time().scale, 0.3f, 0.05f);
    game.run(0.35f);
    EXPECT_EQ(time().scale, 1);

    // The last bandit falls while the restart's fade closes.
    level().restart(false);
    level().skipLevelRewards();
    game.tick(2);
    // Makes sure that the slow motion is really on when the scene goes; otherwise the checks below
    // would prove nothing.
    ASSERT_EQ(time().scale, 0.5f);
    game.run(3);
    EXPECT_EQ(time().scale, 1);
    EXPECT_EQ(time().physicsStep, step);
}

TEST_F(LevelFlow, Level76ReplaysScene31) {
    // Level 75 is past the level from which a rating is asked for, so the save turns that window
    // off to keep the way to the next level clear.
    enterLevel(75, {.doNotShowStar = true});
    winAtOnce();
    pressOnToNextLevel(game);
    // The scene repeats an earlier one while the contract number goes on counting.
    EXPECT_EQ(activeScene().index, 31);
    EXPECT_TRUE(showsText("CONTRACT 76"));
}

} // namespace
} // namespace dustmark
