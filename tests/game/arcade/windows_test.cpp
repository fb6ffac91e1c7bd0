/*
 * Plays the town scene by touch and reads the outcome from labels, stock, the live hero and the
 * save. Some tests bring the town up through arrive or settle, where the argument of settle is the
 * main money at hand. Others prepare the stored state first, and there the order counts: relaunch,
 * then write the save or bank wins, then load the scene, so that the town starts from what was
 * stored. After that the tests press buttons by object path and compare what changed.
 */
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/campaign.h"
#include "support/two_fingers.h"
#include "town_fixture.h"

namespace dustmark {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Windows = TownTest;

TEST_F(Windows, TheStickKeepsToTheFingerThatTookIt) {
    arrive();
    expectTheStickKeepsToItsFinger(game, [] { return hero().object().position(); });
}

/// On the first visit the camera flies to the first quest, and the stick is off until it is back.
class FirstVisit : public TownTest {
protected:
    // The save is edited after the relaunch and before the load, so the town comes up with the
    // changed values. It returns straight after the load without waiting for the stick, which lets
    // the tests watch the time in which it is still off.
    void enter() {
        game.relaunch();
        Save main = readSave();
        main.currLevel = 6;
        main.adsOffPurchase = true;
        writeSave(main);
        game.load(StaticSetting::ArcadeScreenName);
    }

    /// Presses and pushes the stick upwards, and holds it there for that long at most.
    bool dragMovesTheHero(float seconds) {
        // Six moves of 0.015 take the finger from 0.3 to 0.39, where it stays down while the hero
        // is watched. The wait ends as soon as he is more than half a unit from his start. The
        // finger lifts on success and on timeout alike, so the next drag begins with a fresh
        // touch.
        const Vec3 from = hero().object().position();
        game.down({0.5f, 0.3f});
        for (int step = 1; step <= 6; ++step)
            game.move({0.5f, 0.3f + 0.015f * static_cast<float>(step)});
        const bool moved = game.runUntil([&] { return distance(hero().object().position(), from) > 0.5f; }, seconds);
        game.up();
        return moved;
    }
};

TEST_F(FirstVisit, AFingerThatLandsWhileTheStickIsOffTakesItWhenItComesAlive) {
    enter();
    // The finger has to land while the flag is up, hence the wait for it. The six seconds that
    // follow cover the rest of the camera's flight as well as the walk.
    ASSERT_TRUE(game.runUntil([] { return town().StopAllClickToUi(); }));
    EXPECT_TRUE(dragMovesTheHero(6));
}

// Wins banked since the last visit wait in a window over the stick: the hint to drag waits for it to close.
TEST_F(FirstVisit, TheHintWaitsForTheLootWindow) {
    // Arriving once first makes the later load a return visit, and the win is banked between the
    // two, while the hero is away from town.
    arrive();
    game.relaunch();
    ArcadeSaveBridge::bankWin(12, 2);
    game.load(StaticSetting::ArcadeScreenName);
    ASSERT_TRUE(game.runUntil([] { return showsText("CLAIM") || showsText("Claim"); }, 4));
    // The hint gets three more seconds to appear with the window open. Without them its absence
    // would prove little.
    game.run(3);
    EXPECT_FALSE(showsText("DRAG TO MOVE"));
    EXPECT_FALSE(dragMovesTheHero(1)) << "the window takes the drag";
}

// The parameter is the pause in seconds between the first sight of the hint and the drag.
class FirstDrag : public FirstVisit, public testing::WithParamInterface<float> {};

// The hint shows only once a drag walks, and then every drag does at once.
TEST_P(FirstDrag, MovesTheHero) {
    enter();
    bool hinted = false;
    // Stepping tick by tick, for at most 600 ticks, lets the hint and the stick's flag be compared
    // in the same tick. The loop ends on the first tick that shows the hint, so it is that tick
    // which must not find the stick off.
    for (int tick = 0; tick < 10 * 60 && !hinted; ++tick) {
        game.tick();
        hinted = showsText("DRAG TO MOVE");
        EXPECT_FALSE(hinted && town().StopAllClickToUi()) << game.seconds();
    }
    ASSERT_TRUE(hinted);
    game.run(GetParam());
    // Half a second is all the hero gets to cover his half unit. A stick that woke up late would
    // still pass with the six seconds of the early finger, but not here.
    EXPECT_TRUE(dragMovesTheHero(0.5f));
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterTheHint, FirstDrag, testing::Values(0.f, 0.25f, 0.5f, 1.f, 1.5f, 2.f));

TEST_F(Windows, UpToThreeWinsWaitInTheLootWindowAndTheQuestsWaitForIt) {
    settle();
    game.relaunch();
    // Four wins are banked, but the label below counts three: the fourth adds nothing.
    for (int win = 0; win < 4; ++win)
        ArcadeSaveBridge::bankWin(12, 2);
    resume();
    EXPECT_TRUE(showsText("REWARD FOR 3 LEVELS"));
    EXPECT_FALSE(QuestController::Instance->currentQuest());
    press("Triple");
    // Closing the advertisement early pays nothing and leaves the window open, so Triple can be
    // pressed again. Only the second, watched one counts in the sums below.
    press("Advert/Close");
    press("Triple");
    watchAdvert();
    // Three wins times three make nine shares: 9 * 50 = 450 money, 9 * 2 = 18 arcade money and 9 *
    // 1 = 9 coins. The plain claim of a single win further down adds one share of 50, which gives
    // 500.
    EXPECT_EQ(readSave().money, 450);
    EXPECT_EQ(stock(Kind::arcadeMoney), 18);
    EXPECT_EQ(stock(Kind::MoneyCoin), 9);
    EXPECT_TRUE(QuestController::Instance->currentQuest());

    game.relaunch();
    ArcadeSaveBridge::bankWin(12, 2);
    resume();
    EXPECT_FALSE(showsText("LEVELS"));
    press("Claim");
    EXPECT_EQ(stock(Kind::mainMoney), 500);
}

TEST_F(Windows, HeroUpgradesTakeEffect) {
    settle(1150);
    standOn("Build_Update(Clone)/Upgrade");
    // The eight presses cost 3 * 50 + 950 = 1100 together, which leaves 50 of the 1150. With that
    // sum slot 1 can no longer be pressed. The effects are read from the running town and hero, so
    // an upgrade that was only saved would fail.
    for (const int slot : {1, 2, 4, 3, 3, 3, 3, 3})
        press(fmt::format("Slot_Upgrade_{}/Btn_upgrade", slot));
    EXPECT_EQ(stock(Kind::mainMoney), 1150 - 3 * 50 - 950);
    EXPECT_EQ(readSave().heroDamageLevel, 2);
    EXPECT_EQ(town().MaxBackPackCapacity(), 210);
    EXPECT_EQ(hero().GetDamageTools(), 2);
    EXPECT_EQ(hero().GetDamageWeapon(), 12);
    EXPECT_FLOAT_EQ(hero().GetHeroSpeed(), 6);
    EXPECT_TRUE(showsText("MAX"));
    EXPECT_FALSE(canTap("Slot_Upgrade_1/Btn_upgrade"));
}

TEST_F(Windows, TheShopDrawsOnlyWhatTheMainGameHasAndDressesTheHero) {
    settle(20000);
    press("Button_shop");
    EXPECT_FALSE(canTap("Cell_char_2/Open"));
    press("Button_unlock_random");
    EXPECT_FALSE(canTap("Button_close"));
    EXPECT_FALSE(canTap("Tab_faces")) << "what the draw will pay is not to be spent on a face meanwhile";
    EXPECT_EQ(stock(Kind::mainMoney), 20000) << "paid as the draw gives";
    // This tap lands while the draw is still running. It must neither start a second draw nor pay
    // again, which the balance after two seconds shows.
    game.tap("Button_unlock_random");
    game.run(2);
    EXPECT_EQ(stock(Kind::mainMoney), 20000 - 850) << "one draw, paid once";
    const int outfit = readSave().currSkinPers;
    // Outfit 1 can be opened without a draw, as the press on its cell below shows, so a draw may
    // give only 2 to 6.
    EXPECT_THAT(outfit, AllOf(Ge(2), Le(6)));
    EXPECT_EQ(hero().Hat->child("Hats").child(0).name, "Hat_" + toText(outfit));
    EXPECT_EQ(hero().object().child("fbi").get<MeshRenderer>().materials[1].texture, town().allHeroCloathText[outfit]);
    press("Cell_char_1/Open");
    EXPECT_EQ(town().CurrSkinPers(), 1);

    // From the third sheet the second is drawn, until nothing is left on it.
    press("Tab_trails");
    press("Button_arrow_l");
    // The sheet holds five rifles, 7 to 11, and six draws are pressed. The price climbs by 100
    // from 900 to 1300, 5500 in all, and the sixth press costs nothing because nothing is left to
    // win.
    for (int draw = 0; draw < 6; ++draw) {
        press("Button_unlock_random");
        game.run(2);
    }
    EXPECT_EQ(stock(Kind::mainMoney), 20000 - 850 - (900 + 1000 + 1100 + 1200 + 1300));
    const int rifle = town().CurrSkinRiffle();
    EXPECT_THAT(rifle, AllOf(Ge(7), Le(11)));
    EXPECT_EQ(hero().Riffle->child(0).name, "Riffle_" + toText(rifle));

    // The rifle drawn in town must be the one the hero carries in the level, so the test leaves
    // through the fight button and reads the level's own value.
    press("Button_close");
    press("Button_fight");
    pressOnToLobby(game);
    EXPECT_EQ(level().CurrSkinRiffle, rifle);
}

TEST_F(Windows, FacesAreBoughtInOrderAndComeOffAgain) {
    settle(65);
    // The reference is taken before the purchases and stays bound to the hero's own material, so
    // the later checks see each change the shop makes to it.
    const Material& face = hero().object().descendant("Face").get<MeshRenderer>().material();
    press("Button_shop");
    press("Tab_faces");
    press("Button_unlock_random");
    press("Button_unlock_random");
    EXPECT_FALSE(canTap("Button_unlock_random"));
    EXPECT_EQ(readSave().currFace, 1);
    EXPECT_EQ(face.textureOffset.x, 0.75f);
    // Pressing the cell of the face that is worn takes it off, which shows as a texture scale of
    // zero.
    press("Cell_char_1/Open");
    EXPECT_EQ(face.textureScale, Vec2{});
}

TEST_F(Windows, TheMoneyButtonWorksOnlyWhileAnAdvertisementIsReady) {
    arrive();
    press("Button_free_money");
    watchAdvert();
    EXPECT_EQ(stock(Kind::mainMoney), 1510);
    // With fail the button can still be pressed, but the advertisement reports "canceled" and pays
    // nothing. With none the button itself goes dead, and the two seconds give it time to notice.
    serviceSettings().ads = ServiceSettings::Ads::fail;
    press("Button_free_money");
    EXPECT_EQ(sent("video_ads_watch", "result").back(), "canceled");
    serviceSettings().ads = ServiceSettings::Ads::none;
    game.run(2);
    EXPECT_FALSE(canTap("Button_free_money"));
    EXPECT_EQ(stock(Kind::mainMoney), 1510);
}

TEST_F(Windows, SettingsAreSavedAndTheDeveloperPanelIsAbsent) {
    arrive();
    // Inactive objects are searched too, so a panel that was merely hidden would fail here.
    EXPECT_FALSE(findObject("DevelopConsoleArcade", Inactive::Include));
    press("Button_settings");
    press("SOUND_Btn");
    press("VIBRO_Btn");
    EXPECT_TRUE(findObject("SOUND_Btn/Off"));
    // The volume and the vibration are read only after the town has been resumed, so they reflect
    // what was kept and not just the state of the buttons.
    resume();
    EXPECT_EQ(audio::listenerVolume(), 0);
    EXPECT_FALSE(town().VibroEnable());
}

TEST_F(Windows, TheDeveloperPanelChangesTheStockAndTheQuest) {
    arrive();
    // The flag has to be set before the load. The town that arrive brought up has no panel, and
    // the one loaded next does.
    StaticSetting::DevMenuEnable = true;
    game.load(StaticSetting::ArcadeScreenName);
    press("DevelopConsoleArcade/+100");
    EXPECT_EQ(town().CurrBackPackCapacity(), 300);
    press("PRESET");
    // The preset replaces the stock instead of adding to it: the pack falls from 300 to 0 and the
    // money is set to 15.
    EXPECT_EQ(town().CurrBackPackCapacity(), 0);
    EXPECT_EQ(stock(Kind::mainMoney), 15);
    press("DevelopConsoleArcade/CONTRACT");
    // The contract must start unfinished, or the check after the QUEST button would prove nothing.
    EXPECT_FALSE(quest().IsComplited);
    press("QUEST");
    EXPECT_TRUE(quest().IsComplited);
}

} // namespace
} // namespace dustmark
