/*
 * Checks the windows a level opens by itself: challenge offers, ad removal, bonus weapons and the
 * progress towards the next one. Most cases prepare a save, launch on it with the inherited
 * arrival helper, which presses nothing in the level, and then look at what has opened. What was
 * offered before is remembered in the save and the preferences, so a case that wants a quiet lobby
 * starts from a save in which the three challenge offers are already made. An open window pauses
 * the level and stands in its queue, and other windows wait for it.
 */
#include "engine/storage/preferences.h"
#include "game/core/entities_locator.h"
#include "game/core/static_setting.h"
#include "game/lobby/lobby_fixture.h"
#include "game/services/purchaser.h"
#include "game/ui/offers/popup_chalange_ui.h"
#include "playtest/campaign.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using Type = GameController::TypeChalange;

class OffersTest : public ArrivalTest {
protected:
    /// Goes on with the save as it is.
    Type offerAt(int level) {
        // Reading the save back carries earlier offers along, so the levels asked for in one test
        // form a single playthrough and their order matters.
        arriveAt(level, readSave());
        const auto* offer = findFirst<PopupChalangeUi>();
        // Taken before pressing on, because the way to the lobby closes the offer.
        const Type type = offer ? offer->TypeGame : Type::None;
        pressOnToLobby(game);
        return type;
    }

    static Save withEveryOfferMade() {
        Save save;
        save.ShowPopanChalengeData.emplace();
        // The order counts: tests reach the deathmatch entry as the last one to make its offer due
        // again.
        for (const Type type : {Type::Curve_bullet, Type::Shooter, Type::DeathMatch})
            save.ShowPopanChalengeData->emplace_back(0, type).ShowedFirst = true;
        return save;
    }

    void awaitScene(const std::string& name) {
        EXPECT_TRUE(game.runUntil([&] { return activeScene().name == name; })) << activeScene().name;
    }
};

TEST_F(OffersTest, EachChallengeIsOfferedWhenItOpensAndOneEveryEightLevels) {
    const std::pair<int, Type> road[]{{10, Type::None},         {11, Type::Shooter},    {13, Type::None},
                                      {16, Type::Curve_bullet}, {20, Type::DeathMatch}, {27, Type::None}};
    for (const auto& [level, offer] : road)
        EXPECT_EQ(offerAt(level), offer) << level;
    // The last offer came at 20, so 27 is one level short and 28 is the first with eight between.
    // More than one mode is open by then, so either of two is accepted.
    EXPECT_THAT(offerAt(28), testing::AnyOf(Type::Curve_bullet, Type::Shooter));
    EXPECT_EQ(preferences().getInt("challenges_popup_last_level"), 28);

    const Save save = readSave();
    ASSERT_EQ(save.CurveBulletDataChalange.size(), 3u);
    EXPECT_EQ(save.CurveBulletDataChalange[2].NameScreen, StaticSetting::GetSlowBulletLevelName(2));
    EXPECT_EQ(save.CurrentSlowBulletLevel, 4);
    EXPECT_TRUE(save.ShowPopanChalengeData->back().OlderPopap);
}

TEST_F(OffersTest, LaterPostponesTheOfferAndLiftsThePauseOnlyOnceItHasGone) {
    arriveAt(11);
    game.tapWhenReady("ChallengeOffer/Panel/Later");
    // Right after the tap the window is still on its way out, so it keeps its place in the queue
    // and the buttons beneath stay out of reach.
    EXPECT_TRUE(level().pause);
    EXPECT_THAT(level().AnyWindowsIsOpenQueue, ElementsAre("chalangePopUp"));
    EXPECT_FALSE(canTap("Button_free_money"));

    game.run(1);
    EXPECT_FALSE(level().pause);
    EXPECT_TRUE(level().AnyWindowsIsOpenQueue.empty());
    EXPECT_TRUE(canTap("Button_free_money") && canTap("Tab_challenges"));
    // Declined at level 11, the offer is put off by ten levels.
    EXPECT_EQ(readSave().ShowPopanChalengeData->at(1).ShowPopanInLevel(), 21);
    EXPECT_THAT(sent("challenges_window_close", "click"), ElementsAre("btn_close"));
}

TEST_F(OffersTest, AnOfferThatIsDueNeedsAnOpenChallenge) {
    Save save = withEveryOfferMade();
    save.CurveBulletDataChalange = {{1, 99, Type::Curve_bullet, "level_curve_1"}};
    save.ShooterDataChalange = {{0, 99, Type::Shooter, "empty"}};
    save.DeathMatchDataChalange = {{0, 99, Type::DeathMatch, "empty"}};
    // From 11 to 25 is more than eight levels, so an offer is due by distance, and the lack of an
    // open challenge is what prevents it.
    preferences().setInt("challenges_popup_last_level", 11);
    writeSave(save);
    EXPECT_EQ(offerAt(25), Type::None);
}

TEST_F(OffersTest, TryNowAndTheListsPlayButtonLeadToTheMode) {
    arriveAt(11);
    game.tapWhenReady("ChallengeOffer/Panel/TryNow");
    EXPECT_TRUE(game.runUntil([] { return activeScene().index == StaticSetting::RovantaBuildIndexStart; }));

    // Level 16 would otherwise greet the player with the curve bullet's own offer, which would
    // cover the footer.
    enterLevel(16, withEveryOfferMade());
    game.tap("Tab_challenges");
    game.tapWhenReady("Slot_curve_bullet/Button_Start");
    awaitScene("level_curve_1");
    // Both starts are recorded in order: the first from the offer, the second from the list.
    EXPECT_THAT(sent("challenges_window_close", "click"), ElementsAre("shooter", "curve_bullet"));
    game.tapWhenReady("Button_exit");
    awaitScene("level_16");
}

TEST_F(OffersTest, TheDeathmatchStartsFromItsOfferAndFromTheListButOnlyTheOfferReportsIt) {
    Save save = withEveryOfferMade();
    save.ShowPopanChalengeData->back().ShowedFirst = false;
    arriveAt(20, save);
    game.tapWhenReady("ChallengeOffer/Panel/TryNow");
    // A second press while the window leaves must do no harm. The trying form is used because the
    // button may already be gone.
    game.tryTap("ChallengeOffer/Panel/TryNow");
    awaitScene("deathmatch");

    enterLevel(20, readSave());
    game.tap("Tab_challenges");
    game.run(0.5f);
    // The deathmatch stands further down the list, so the list is dragged up and left to settle
    // before its button is tapped.
    game.drag({0.3f, 0.3f}, {0.3f, 0.6f});
    game.run(2);
    game.tap("Slot_deathmatch/Button_Start");
    awaitScene("deathmatch");
    // Two starts but a single record, the one from the offer.
    EXPECT_THAT(sent("challenges_window_close", "click"), ElementsAre("deathMatch"));
}

TEST_F(OffersTest, TheListSaysWhatIsOpenAndScrollsThroughItsButtons) {
    enterLevel(11);
    game.tapWhenReady("Button_challenges");
    game.run(0.5f);
    EXPECT_EQ(textOf("Slot_shooter/LvlDescription"), "SHOOTER #1");
    EXPECT_EQ(textOf("Slot_deathmatch/NotAvailable"),
              "<color=#987758>Available after\r\ncontract </color><color=#FF3636>19</color>");
    EXPECT_FALSE(canTap("Slot_curve_bullet/Button_Start"));

    // The drag begins on a start button on purpose: it must scroll the list and not count as a
    // press, so the scene stays that of level 11.
    const Vec2 button = *findTapTarget("Slot_shooter/Button_Start").point;
    game.drag(button, button + Vec2{0, 0.2f});
    game.run(2);
    EXPECT_EQ(activeScene().index, 11);
    EXPECT_NEAR(getObject("Challenges/List").get<ui::ScrollView>().scrollPosition().y, 0, 0.01f);
    EXPECT_TRUE(canTap("Slot_shooter/Button_Start"));
    // At the end of the list nothing more lies below, so the shade at its lower edge has faded out
    // completely.
    EXPECT_EQ(getObject("ShadDown").get<ui::Image>().color.a, 0);

    game.tap("Challenges/Close");
    EXPECT_FALSE(level().pause);

    game.tap("Button_challenges");
    game.tapWhenReady("Tab_play");
    EXPECT_FALSE(findObject("Challenges/List")) << "the footer closes the lobby's list too";
}

TEST_F(OffersTest, ADeathmatchThatIsSwitchedOffIsNeitherOfferedNorListed) {
    Save save = withEveryOfferMade();
    save.ShowPopanChalengeData->back().ShowedFirst = false;
    // The deathmatch is switched on by a remote setting. Without it, even an offer that is due
    // does not appear.
    serviceSettings().remote.clear();
    arriveAt(20, save);
    EXPECT_FALSE(level().pause);
    game.tapWhenReady("Tab_challenges");
    game.tick();
    EXPECT_TRUE(findObject("ComingSoon"));
    EXPECT_FALSE(findObject("Slot_deathmatch"));
}

TEST_F(OffersTest, AdRemovalIsOfferedOnceALevelAndWaitsForOtherWindows) {
    constexpr const char* offer = "ADS_OR_NOADS_window_new";
    arriveAt(18);
    game.run(3);
    EXPECT_FALSE(findObject(offer));
    game.tapWhenReady("ChallengeOffer/Panel/Later");
    ASSERT_TRUE(game.runUntil([&] { return findObject(offer); }));
    EXPECT_TRUE(level().pause);

    // Arriving again with a different save shows that the level's one offer is remembered outside
    // the save. With the challenge offers made, no other window can be what holds it back.
    arriveAt(18, withEveryOfferMade());
    game.run(3);
    EXPECT_FALSE(findObject(offer));
}

TEST_F(OffersTest, BothOffersToRemoveAdvertisementsShowTheStoresPriceOnTheirButton) {
    arriveAt(18);
    game.tapWhenReady("ChallengeOffer/Panel/Later");
    ASSERT_TRUE(game.runUntil([] { return findObject("ADS_OR_NOADS_window_new"); }));
    const std::string price = EntitiesLocator::Instance().purchaser->GetPrice(PurchaseHelper::PurchaseTypeEnum::no_ads);
    // Makes sure that the store gave a real price, since two empty texts would also be equal.
    ASSERT_THAT(price, testing::EndsWith(" USD"));
    EXPECT_EQ(textOf("ADS_OR_NOADS_window_new/Panel/Buy/Price"), price);

    game.tapWhenReady("ADS_OR_NOADS_window_new/Panel/Close");
    game.tapWhenReady("Button_noads");
    game.run(0.5f);
    EXPECT_EQ(textOf("NO_ADS_popup/Window/Panel/Buy/Price"), price);
    EXPECT_TRUE(showsText(price));
}

TEST_F(OffersTest, BonusLevelsAnnounceTheirWeapon) {
    const std::pair<int, const char*> weapons[]{{4, "REVOLVERS"}, {8, "GATLING GUN"}, {12, "CANNON"}};
    for (const auto& [number, weapon] : weapons) {
        arriveAt(number, withEveryOfferMade());
        game.run(0.5f);
        EXPECT_TRUE(level().pause);
        // The button cannot be pressed at half a second. A second later the pause is lifted, yet
        // the window covers the fire button until it is confirmed.
        EXPECT_FALSE(canTap("Panel/Ok"));
        game.run(1);
        EXPECT_FALSE(level().pause);
        EXPECT_TRUE(showsText(weapon)) << number;
        EXPECT_FALSE(canTap("HELPER/button"));
        game.tap("Panel/Ok");
        game.run(0.6f);
        EXPECT_TRUE(level().AnyWindowsIsOpenQueue.empty());
        EXPECT_TRUE(canTap("HELPER/button") && canTap("Tab_hero"));
    }
}

TEST_F(OffersTest, TheNextWeaponFillsUpOnceAndComesBackWhileTheStripIsHeld) {
    arriveAt(6);
    game.run(0.2f);
    const Object& popup = getObject("BonusProgress");
    // Weapons come at levels 4 and 8. Level 5 is a quarter of the way and level 6 half of it, so
    // the bubble starts at 25% and fills to 50%.
    EXPECT_EQ(textOf("Bubble/Percent"), "25%");
    EXPECT_EQ(pictureOf("Bubble/Weapon"), "icons/gatling");
    game.run(3);
    EXPECT_EQ(popup.localScale().x, 0);

    // Pressed without release: the bubble stays for as long as the finger is down.
    game.down(*findTapTarget("ButtonHelp").point);
    game.run(3);
    EXPECT_EQ(popup.localScale().x, 1);
    EXPECT_EQ(textOf("Bubble/Percent"), "50%");
    game.up();
    game.run(1);
    EXPECT_EQ(popup.localScale().x, 0);
}

TEST_F(OffersTest, ThePostersHintLiesOverTheButtonsBelowIt) {
    arriveAt(9);
    const TapTarget poster = findTapTarget("WANTED_window/WANTED");
    ASSERT_TRUE(poster.point) << poster.obstacle;
    game.down(*poster.point);
    game.run(0.5f);
    const std::vector<Widget> shown = visibleWidgets();
    const auto placeOf = [&](std::string_view ending) {
        return std::ranges::find_if(shown, [&](const Widget& widget) { return widget.path.ends_with(ending); });
    };
    const auto hint = placeOf("WANTED_window/Hint/Text"), shop = placeOf("Button_shop/Text");
    // Both must be found before they are compared. A missing hint would give the end position,
    // which is greater than the shop's, and the check below would pass.
    ASSERT_NE(hint, shown.end());
    ASSERT_NE(shop, shown.end());
    // The widgets are listed in drawing order, so the later one lies on top.
    EXPECT_GT(hint, shop) << "the hint is drawn under the shop button";
    game.up();
}

TEST_F(OffersTest, TheStripShowsTheGroupOfFour) {
    struct Case {
        int level, slot;
        const char *back, *icon;
    };
    const Case cases[]{{1, 1, "strip/white", ""},
                       {15, 2, "strip/green", ""},
                       {15, 3, "strip/red", "icons/skull"},
                       {16, 1, "strip/white", "icons/arrow_up"}};
    for (const Case& shown : cases) {
        arriveAt(shown.level);
        game.tick();
        EXPECT_EQ(pictureOf(fmt::format("Strip/Slot_{}", shown.slot)), shown.back) << shown.level;
        EXPECT_EQ(pictureOf(fmt::format("Strip/Ic_{}", shown.slot)), shown.icon) << shown.level;
        // The strip shows groups of four and starts over after 15 levels. Level 15 gives 14 % 15 %
        // 4 + 1 = 3, in a last group of three, and level 16 gives slot 1 again.
        const float slot = getObject(fmt::format("Strip/Slot_{}", (shown.level - 1) % 15 % 4 + 1)).position().x;
        EXPECT_NEAR(getObject("Strip/Pointer").position().x, slot, 0.01f);
        EXPECT_NEAR(getObject("Strip/Current").position().x, slot, 0.01f);
    }
}

} // namespace
} // namespace dustmark
