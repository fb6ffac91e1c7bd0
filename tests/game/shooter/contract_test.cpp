/*
 * Plays whole contracts of the shooter mode, each three levels long, and checks what they leave in
 * the save and in the sent events. The fixture cuts the fighting short by killing the enemies and
 * putting the hero in the exit zone, while two tests let the bot play. A typical test enters a
 * contract with a chosen save, ends some levels, then claims, leaves or dies, and waits for the
 * main level to return. Advertisements are steered through serviceSettings() before the tap that
 * asks for one.
 */
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "game/core/static_setting.h"
#include "game/shooter/audio_manager.h"
#include "game/shooter/level_list.h"
#include "game/shooter/shooter_ui.h"
#include "playtest/bot.h"
#include "shooter_fixture.h"

namespace dustmark {

namespace {

using testing::ElementsAre;
using Challenge = ChalengeDataDescription::TypeChalange;

class ContractTest : public ShooterTest {
protected:
    void awaitMainLevel(int buildIndex) {
        EXPECT_TRUE(game.runUntil([&] {
            // An interstitial may stand between the contract and the main level; it is tapped away
            // on each try, or the wait would never end.
            game.tryTap("Advert/Finish");
            return activeScene().index == buildIndex;
        }));
    }

    void finishLevelAtOnce() {
        // Loops over a copy, because enemies leave the controller's list as they die.
        for (const Ref<Enemy>& enemy : Refs<Enemy>{TargetController::Instance->EnemyList()})
            enemy->SetDamage(1000, {});
        // Loot is credited with a delay and the gates wait for it, so time passes before the hero
        // is put in the exit.
        game.run(3);
        hero().object().setPosition(getObject("OutZone").position());
        game.run(0.1f);
    }

    void winContractAtOnce() {
        // Two levels lead on to another walk-in. The third ends the contract, and waiting for a
        // walk-in after it would fail.
        for (int level = 0; level < 2; ++level) {
            finishLevelAtOnce();
            awaitWalkIn();
        }
        finishLevelAtOnce();
        game.run(1);
    }
};

TEST_F(ContractTest, TheBotFinishesEveryContractAndEachClaimPays) {
    Save save{.currLevel = 80};
    // The contract that follows 0, 1 and 2 in turn. After the last the round begins again at 1,
    // not 0, and currentContractLoop counts it.
    const int nextContracts[] = {1, 2, 1};
    for (int contract = 0; contract < 3; ++contract) {
        SCOPED_TRACE(contract);
        ASSERT_EQ(LevelList::sceneOfContract(save.currentContract), 91 + contract);
        enterContract(save);
        EXPECT_TRUE(showsText(fmt::format("MISSION {}", contract + 1)));
        ASSERT_EQ(play(game, 300), Outcome::Win);
        // Worked out before the claim, while the level manager still exists: the old money, a
        // fixed 100 and the loot.
        const int due = save.money + 100 + manager().MoneyLoot();
        game.tapWhenReady("WinWindow/Panel/Claim");
        // The build index is not the level number: a save at level 80 returns to scene 35.
        awaitMainLevel(35);

        save = readSave();
        EXPECT_EQ(save.money, due);
        EXPECT_EQ(save.currentContract, nextContracts[contract]);
        EXPECT_EQ(save.currentContractGlobal, contract + 1);
        EXPECT_EQ(save.currentLevelGlobal, 3 * (contract + 1));
        // Three claims leave one record, not three, and its OpenLevel stays at 85, five past the
        // save's level 80.
        ASSERT_EQ(save.ShooterDataChalange.size(), 1u);
        EXPECT_EQ(save.ShooterDataChalange[0].OpenLevel, 85);
    }
    EXPECT_EQ(save.currentContractLoop, 1);
    EXPECT_THAT(sent("shooter_finish", "level_number"), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
}

TEST_F(ContractTest, TheOfferAtLevelElevenOpensTheFirstMission) {
    writeSave({.currLevel = 11});
    game.load("11");
    game.tapWhenReady("ChallengeOffer/Panel/TryNow");
    ASSERT_TRUE(game.runUntil([] { return activeScene().index == 91; }));
    awaitWalkIn();
    EXPECT_TRUE(showsText("MISSION 1"));
}

TEST_F(ContractTest, TheNextLevelKeepsHealthAndLootAndNothingIsSavedBeforeTheEnd) {
    enterContract();
    EXPECT_EQ(preferences().getString("levelStart"), "rovanta");
    hero().SetDamage(30, {});
    finishLevelAtOnce();
    // Read before the walk-in, so that it can be compared with what the next level starts from.
    const int loot = manager().MoneyLoot();
    awaitWalkIn();
    EXPECT_EQ(healthLost(), 30);
    EXPECT_EQ(manager().MoneyLoot(), loot);
    EXPECT_EQ(manager().object().childCount(), 1) << "only the new level";
    EXPECT_THAT(sent("shooter_start", "level_name"), ElementsAre("dry_gulch", "freight_yard"));

    game.tap("Canvas/Exit");
    EXPECT_EQ(time().scale, 0);
    game.tap("Answers/Leave");
    awaitMainLevel(11);
    // The first level was won and reports 100; leaving the second early reports 33.
    EXPECT_THAT(sent("shooter_finish", "progress"), ElementsAre("100", "33"));
    // Leaving forfeits everything: the loot is not paid, and even the level already won is not
    // counted.
    EXPECT_EQ(readSave().money, 0);
    EXPECT_EQ(readSave().currentLevelGlobal, 0);
}

TEST_F(ContractTest, AnAdvertisementTriplesTheClaimAndNoInterstitialFollows) {
    Save save{.money = 7, .currLevel = 11};
    // Two records for the same level. The test follows the last one, already shown once, and waits
    // below for it to move from 11 to 21.
    save.ShowPopanChalengeData = {{11, Challenge::Curve_bullet}, {11, Challenge::Shooter}};
    save.ShowPopanChalengeData->back().ShowedFirst = true;
    enterContract(save);
    winContractAtOnce();
    const int reward = 100 + manager().MoneyLoot();

    game.tapWhenReady("ClaimAds");
    game.tapWhenReady("Advert/Close");
    // The advertisement closed early must leave the button usable for a second try.
    game.tapWhenReady("ClaimAds");
    EXPECT_EQ(readSave().money, 7 + reward) << "kept as the window shows it";
    watchAdvert();
    ASSERT_TRUE(game.runUntil([=] { return readSave().money != 7 + reward; }));
    // The single reward is already in the save, so the advertisement adds two more. With a reward
    // of 150 the money goes from 157 to 457.
    EXPECT_EQ(readSave().money, 7 + 3 * reward) << "kept as the advertisement ends";
    game.run(1);
    // Both buttons must be gone, or the reward could be claimed again while the sum counts up.
    EXPECT_FALSE(canTap("Panel/Claim") || canTap("ClaimAds"));
    ASSERT_TRUE(game.runUntil([] { return readSave().ShowPopanChalengeData->back().ShowPopanInLevel() == 21; }));
    EXPECT_EQ(readSave().money, 7 + 3 * reward) << "and no more at the end of the count";
    ASSERT_TRUE(game.runUntil([] { return activeScene().index == 11; }));
    // Just the two rewarded attempts are listed; an interstitial on the way back would add a
    // third.
    EXPECT_THAT(sent("video_ads_watch", "result"), ElementsAre("canceled", "watched"));
    EXPECT_THAT(sent("result_window", "level_reward"), ElementsAre(std::to_string(reward)));
}

TEST_F(ContractTest, OnlyAWatchedAdvertisementRevivesAndTheButtonsOutliveAnyOther) {
    enterContract();
    // Losing 80 percent of the health is enough to turn on the low-health layer.
    hero().SetDamage(hero().StartHealth() * 0.8f, {});
    EXPECT_TRUE(ShooterUI::Instance->lastHpLayer->active());
    killHero();
    // After an advertisement that brought nothing, the three choices must come back and the hero
    // must still be dead.
    const auto expectStillChoosing = [&] {
        EXPECT_TRUE(game.runUntil([] { return canTap("Revive") && canTap("TryAgain") && canTap("Quit"); }));
        EXPECT_EQ(hero().CurrentHeroState(), HeroState::dead);
    };

    game.tapWhenReady("Revive");
    game.tapWhenReady("Advert/Close");
    expectStillChoosing();
    serviceSettings().ads = ServiceSettings::Ads::fail;
    game.tap("Revive");
    expectStillChoosing();
    serviceSettings().ads = ServiceSettings::Ads::none;
    game.tap("Revive");
    // With no advertisement to show, the wait is for TryAgain alone; Revive is awaited separately
    // once the service is ready.
    EXPECT_TRUE(game.runUntil([] { return canTap("TryAgain"); }));
    serviceSettings().ads = ServiceSettings::Ads::ready;

    game.tapWhenReady("Revive", 60);
    watchAdvert();
    game.run(0.5f);
    EXPECT_EQ(healthLost(), 0);
    EXPECT_FALSE(findObject("Hero ragdoll"));
    EXPECT_FALSE(ShooterUI::Instance->lastHpLayer->active());
    EXPECT_EQ(play(game, 200), Outcome::Win);
    // The hero was revived in the first level, yet the reports of all three levels carry the mark.
    EXPECT_THAT(sent("shooter_finish", "continue"), ElementsAre("1", "1", "1"));
}

TEST_F(ContractTest, TryingAgainBeginsTheContractAnewAndQuittingLeavesIt) {
    enterContract();
    finishLevelAtOnce();
    awaitWalkIn();
    killHero();
    game.tap("TryAgain");
    game.run(0.5f);
    awaitWalkIn();
    // He died in the second level, but trying again goes back to the first with loot and health
    // reset.
    EXPECT_EQ(manager().CurrentLevel(), 0);
    EXPECT_EQ(manager().MoneyLoot(), 0);
    EXPECT_EQ(healthLost(), 0);

    killHero();
    game.tap("Quit");
    awaitMainLevel(11);
    // The win and the restart are reported; quitting after the second death adds no third entry.
    EXPECT_THAT(sent("shooter_finish", "result"), ElementsAre("win", "restart"));
}

TEST_F(ContractTest, InterstitialsComeBetweenLevelsOnlyWhenDue) {
    using enum ServiceSettings::Ads;
    struct Case {
        const char* what;
        Save save;
        ServiceSettings::Ads ads;
        std::vector<std::string> results;
    };
    // The first case is the one where an interstitial is due, and each of the others differs from
    // it in a single setting.
    const Case cases[] = {
        {"due", {.currLevel = 11, .currentContractGlobal = 1}, ready, {"canceled"}},
        {"failing", {.currLevel = 11, .currentContractGlobal = 1}, fail, {"failedtodisplay"}},
        {"first contract", {.currLevel = 11}, ready, {}},
        {"early level", {.currLevel = 3, .currentContractGlobal = 1}, ready, {}},
        {"bought off", {.currLevel = 11, .adsOffPurchase = true, .currentContractGlobal = 1}, ready, {}},
        {"switched off", {.currLevel = 11, .adsOff = true, .currentContractGlobal = 1}, ready, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        enterContract(test.save);
        serviceSettings().ads = test.ads;
        // Events pile up from case to case, so the number sent so far is kept and only the later
        // ones are compared.
        const auto before = std::ssize(sent("video_ads_watch"));
        game.run(21);
        finishLevelAtOnce();
        ASSERT_TRUE(game.runUntil([&] {
            game.tryTap("Advert/Finish");
            // The next level's intro ends the wait whether or not an advertisement came, so all
            // the cases share one loop.
            return hero().CurrentHeroState() == HeroState::intro;
        }));
        const std::vector<std::string> results = sent("video_ads_watch", "result");
        EXPECT_EQ(std::vector(results.begin() + before, results.end()), test.results);
    }
}

TEST_F(ContractTest, TheOptionsPauseTheGameSilenceItAndAreSaved) {
    enterContract();
    // Makes a new source on each call, so its volume shows the sound setting of that moment.
    const auto coinSound = []() -> AudioSource& {
        return AudioManager::Instance->AddAudioSourceByType(SoundTypes::Get_coins, manager().object(), true, -100);
    };
    EXPECT_GT(coinSound().volume, 0);
    EXPECT_EQ(coinSound().pitch, 1);
    walk(axis::right, 0.6f);
    EXPECT_EQ(heard("footstep"), 2);

    game.tap("Canvas/Options");
    EXPECT_EQ(time().scale, 0);
    game.tapWhenReady("Sound/Switch/On");
    // Switched off and on again, so both directions are exercised and the saved value must be
    // true, unlike the sound's.
    game.tapWhenReady("Vibration/Switch/On");
    game.tapWhenReady("Vibration/Switch/Off");
    game.tap("OptionsWindow/Panel/Close");
    EXPECT_EQ(time().scale, 1);
    EXPECT_EQ(coinSound().volume, 0);
    EXPECT_FALSE(getObject("soundBack").get<AudioSource>().isPlaying());
    walk(-axis::right, 0.6f);
    EXPECT_EQ(heard("footstep"), 0);
    EXPECT_FALSE(readSave().musucEnable);
    EXPECT_TRUE(readSave().vibroEnable);

    // Starts again from the file just written: the music must stay silent from the beginning, not
    // only after a tap.
    enterContract(readSave());
    EXPECT_FALSE(getObject("soundBack").get<AudioSource>().isPlaying());
    game.tap("Canvas/Options"); // and the game is closed with the window open
}

TEST_F(ContractTest, WithoutLoadingALevelThatIsPartOfTheSceneIsPlayed) {
    enterContract();
    manager().doNotLoad = true;
    finishLevelAtOnce();
    const Json lane = parseJson(R"({"climate": "desert", "length": 30, "enemies": [{"kind": "axe", "at": [0, 12]}]})");
    // The lane is put into the scene itself, not under the manager, and its start point is moved
    // before the hero walks in, so his position shows which level was used.
    Object& own = instantiate({"Lane", [&](Object& root) { shooter::buildLevel(root, lane); }});
    own.child("HeroStartPoint").setPosition({2, 0, 6});
    awaitWalkIn();
    EXPECT_FALSE(manager().Level());
    EXPECT_LT(distance(hero().object().position(), Vec3{2, 0, 6}), 0.3f);

    disarmHero();
    stir();
    EXPECT_TRUE(game.runUntil([] { return healthLost() > 0; })) << "he is listed, and has a mesh to walk on";
}

TEST_F(ContractTest, AParameterTableCanBeLogged) {
    enterContract();
    StaticSetting::DevMenuEnable = true;
    // Empties the log first, so that what is read next comes from the dictionary alone, one line
    // per entry.
    game.takeLog();
    LevelManager::LogDictionary({{"level", 3}, {"result", "win"}});
    EXPECT_THAT(game.takeLog(), ElementsAre(testing::HasSubstr("level: 3"), testing::HasSubstr("result: win")));
}

} // namespace

} // namespace dustmark
