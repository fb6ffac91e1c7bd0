/*
 * Opens the hero shop from the lobby of level 6 and checks what can be worn, levelled and unlocked
 * there, what it costs, and how the slots and the model follow a finger. A test first shapes the
 * shared `save`, then calls openShop(), taps slots through the paths that slot() builds, and
 * compares the texts on screen with readSave() and with the events sent. The tutorial tests at the
 * end reuse the fixture but load level 5, and walk through the guided purchase one permitted
 * button at a time.
 */
#include "engine/ui/controls.h"
#include "game/core/static_setting.h"
#include "game/ui/shop/new_shop_controllet.h"
#include "game/ui/shop/popap_hero_twist_lobby.h"
#include "playtest/campaign.h"
#include "support/level_fixture.h"
#include "support/two_fingers.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using Card = CardsData::CardTypeEnum;

class HeroShop : public LevelTest {
protected:
    HeroShop() {
        // repair() comes before the openings, so skin 2 and rifle 2 are open whatever it sets.
        save.repair();
        save.skin(2).Open = save.rifle(2).Open = true;
    }

    // Changes to `save` belong before this call, which hands it to enterLevel(). The half second
    // lets the shop come up before its tab is tapped.
    void openShop(std::string_view tab = "Tab_skins") {
        enterLevel(6, save);
        game.tap("Tab_hero");
        game.run(0.5f);
        game.tap(tab);
        game.tick(2);
    }
    static std::string slot(int id, std::string_view part) { return fmt::format("Slot_iventory_{}/{}", id, part); }
    static std::string text(std::string_view path) { return getObject(path).get<ui::Text>().text; }

    Save save;
};

TEST_F(HeroShop, TheSlotsScrollWithTheFingerThatDragsThem) {
    openShop();
    const auto shown = findAll<ui::ScrollView>();
    const auto slots =
        std::ranges::find(shown, "Slots", [](const ui::ScrollView* view) { return view->object().name; });
    ASSERT_NE(slots, shown.end());
    ui::ScrollView& list = **slots;
    const ui::Rect& content = *list.content;
    const Vec2 a = *findTapTarget(slot(1, "Open")).point, b = *findTapTarget(slot(2, "Open")).point;
    // Up by a tenth of the screen; a finger alone shows how far that takes the slots.
    const auto drag = [&](int finger) {
        // The start is read after the caller's nudge, so just the five steps are measured: 5 times
        // 0.02 is the tenth of the screen.
        const Vec2 from = content.anchoredPosition();
        for (int step = 1; step <= 5; ++step)
            game.move(a + twoFingerNudge + Vec2{0, 0.02f * static_cast<float>(step)}, finger);
        return content.anchoredPosition() - from;
    };
    // From the top each time, so that an end does not hold the slots back more than once.
    const auto fromTheTop = [&] {
        game.run(2);
        list.setScrollPosition({0, 1});
    };
    fromTheTop();
    game.down(a);
    game.move(a + twoFingerNudge);
    const Vec2 alone = drag(0);
    game.up();
    // Without a real scroll here, the comparisons below would pass on a list that does not move at
    // all.
    ASSERT_GT(alone.y, 50);

    for (const TwoFingers& order : twoFingerOrders) {
        SCOPED_TRACE(order.name);
        Vec2 moved;
        play(game, order, {.a = a, .b = b, .ready = fromTheTop, .work = [&](int finger) { moved = drag(finger); }});
        EXPECT_NEAR(moved.y, alone.y, 1);
        EXPECT_NEAR(moved.x, 0, 1);
    }
}

TEST_F(HeroShop, WearsOnlyWhatIsOpenAndKeepsItOverARelaunch) {
    openShop();
    EXPECT_FALSE(canTap(slot(3, "Open")));
    game.tap(slot(2, "Open"));
    game.tap("Tab_rifles");
    game.tick(2);
    EXPECT_FALSE(canTap(slot(3, "Open")));
    game.tap(slot(2, "Open"));
    EXPECT_EQ(text("Info/bullet/Text"), "5");
    EXPECT_EQ(text("Info/aim/Text"), "100%");
    EXPECT_THAT(sent("skin_use", "skin_name"), ElementsAre("drifter", "heroriffle_2"));

    // After the relaunch the worn skin and rifle are read from the hero's own numbers, 105 health
    // and 5 bullets, and not from the shop.
    game.relaunch();
    pressOnToLobby(game);
    EXPECT_EQ(hero().GetHealth(), 105);
    EXPECT_EQ(hero().GetHeroAmmoAmount(), 5);
}

TEST_F(HeroShop, TheRifleCardsCountDamageAsThePanelOfTheCarriedRifleDoes) {
    // A raised damage level lets a card that leaves the upgrades out differ from the panel.
    save.heroDamageLevel = 3;
    openShop("Tab_rifles");
    EXPECT_EQ(text(slot(1, "Open/Dmg/Text_dmg")), text("Info/damage/Text"));
    EXPECT_EQ(text("Info/damage/Text"), std::to_string(hero().GetDamagePower()));
    const int upgrades = StaticSetting::GetDamageForLevelUpgrade();
    EXPECT_EQ(text(slot(2, "Open/Dmg/Text_dmg")), std::to_string(StaticSetting::GetRiffleDamage(2) + upgrades));

    // Wearing rifle 2 moves the panel to that rifle, whose card must then show the same number.
    game.tap(slot(2, "Open"));
    game.tick(2);
    EXPECT_EQ(text(slot(2, "Open/Dmg/Text_dmg")), text("Info/damage/Text"));
}

TEST_F(HeroShop, LevellingASkinTakesCardsAndGoldWearsItAndOpensItsPerk) {
    // The first level takes 5 of the 8 cards. The 3 left count towards the 10 of the next level,
    // so the bar reads 3/10, and the gold goes from 3 to 2.
    save.Cards.SetCart(Card::yellow, 8);
    save.moneyGold = 3;
    openShop();
    EXPECT_FALSE(canTap(slot(1, "Open/Button_money"))) << "it takes blue cards";
    game.tap(slot(2, "Open/Button_money"));
    game.run(1);
    // The perk popup holds the shop until its own button is pressed.
    EXPECT_FALSE(canTap("Tab_play"));
    game.tap("Perk_popup/Button_free");
    game.run(1);

    const Save after = readSave();
    EXPECT_EQ(after.currSkinPers, 2);
    EXPECT_EQ(after.skin(2).Level, 2);
    EXPECT_TRUE(after.skin(2).Perks[0].Open);
    EXPECT_EQ(after.moneyGold, 2);
    EXPECT_EQ(text(slot(2, "Open/Bar/Text_count")), "3/10");
    game.tap("Tab_play");
    EXPECT_EQ(text("MONEY_2_count/Money_count_Text"), "2");
}

TEST_F(HeroShop, AnAdvertisementStandsInForGoldUpToTheLastLevel) {
    // One level below the last. The advertisement replaces the gold alone: the cards still drop by
    // 50, from 120 to 70, while the gold stays at 255. The skin is not put on either, as it is
    // after a payment in gold.
    save.skin(2).Level = 9;
    for (PerkDataSave& perk : save.skin(2).Perks)
        perk.Open = true;
    save.Cards.SetCart(Card::yellow, 120);
    save.moneyGold = 255;
    openShop();
    EXPECT_FALSE(canTap(slot(2, "Open/Button_money")));
    game.tap(slot(2, "Open/Button_ads"));
    watchAdvert();
    game.run(2);

    const Save after = readSave();
    EXPECT_EQ(after.skin(2).Level, 10);
    EXPECT_EQ(after.Cards.GetCartCount(Card::yellow), 70);
    EXPECT_EQ(after.moneyGold, 255);
    EXPECT_EQ(after.currSkinPers, 1);
    EXPECT_TRUE(showsText("MAX"));
    EXPECT_FALSE(canTap(slot(2, "Open/Button_ads")) || canTap(slot(2, "Open/Button_money")));
}

TEST_F(HeroShop, FacesOpenInOrderUntilNoneIsLeft) {
    for (int face = 0; face < 6; ++face)
        save.FaceOpenData[face].Open = true;
    // Face 6 costs 30,000. The 39,999 left are too little for face 7, which therefore has to come
    // from the advertisement.
    save.money = 69'999;
    openShop("Tab_faces");
    game.tap("Button_unlock");
    EXPECT_EQ(readSave().money, 39'999);
    EXPECT_EQ(readSave().currFace, 6);
    EXPECT_FALSE(canTap("Button_unlock"));
    EXPECT_FALSE(canTap("Slot_iventory_face_8/Open"));

    game.tap("Page_face/Button_free");
    watchAdvert();
    game.run(1);
    EXPECT_FALSE(findObject("Button_unlock") || findObject("Page_face/Button_free"));
    EXPECT_THAT(sent("skin_unlock", "skin_name"), ElementsAre("face_6", "face_7"));

    // This slot could not be tapped until face 7 was open. The tap takes the face off, which the
    // save holds as -1.
    game.tap("Slot_iventory_face_8/Open");
    EXPECT_EQ(readSave().currFace, -1);
    EXPECT_THAT(sent("skin_use", "skin_name"), ElementsAre("face_disable"));
}

TEST_F(HeroShop, TheModelFollowsTheFingerSwingsBackAndSpins) {
    openShop();
    const Object& model = *NewShopControllet::Instance->_twistHeroArea->_cont_y;
    // Angles are measured from this pose, so the way the model stands in the scene drops out.
    const Quat rest = model.localRotation();
    const auto turn = [&] { return eulerAngles(glm::inverse(rest) * model.localRotation()).y; };
    game.down({0.6f, 0.7f});
    game.move({0.4f, 0.7f});
    // A drag over 0.2 of the width gives 108 degrees, which makes 540 for a whole width.
    EXPECT_NEAR(turn(), 108, 0.5f);
    game.up();
    game.run(2);
    // remainder() folds whole turns away: 359.8 counts as -0.2, so a model that came back the long
    // way round passes too.
    EXPECT_NEAR(std::remainder(turn(), 360.f), 0, 0.5f);

    NewShopControllet::Instance->_twistHeroArea->TwistSwich();
    game.tick(3);
    // Sampled on the way, because a spin that did nothing would also end at 0.
    EXPECT_NEAR(turn(), 100, 0.5f);
    game.tick(13);
    EXPECT_NEAR(std::remainder(turn(), 360.f), 0, 0.01f);
}

TEST_F(HeroShop, TheLobbysAndTheFootersShopsTakeTurnsAndBothLeadBackToPlay) {
    enterLevel(6, save);
    int skin = 1;
    for (const char* opener : {"Button_shop", "Tab_hero", "Button_shop", "Tab_hero"}) {
        game.tap(opener);
        game.run(1);
        // 3 - skin swaps 1 and 2, so each pass puts on the skin that is not worn and sends one
        // more skin_use.
        skin = 3 - skin;
        game.tap(slot(skin, "Open"));
        ASSERT_EQ(findAll<NewShopControllet>().size(), 1u);
        EXPECT_EQ(findFirst<NewShopControllet>()->model.hatConteyner->child(0).name, fmt::format("Hat_{}", skin));
        // The count is 1 and 2 in the first two passes, which leave by Close_shop, and 3 and 4 in
        // the last two, which leave by Tab_play. So both openers are tried with both ways out.
        game.tap(sent("skin_use").size() <= 2 ? "Close_shop" : "Tab_play");
        game.run(1);
        EXPECT_FALSE(level().pause);
        EXPECT_TRUE(canTap("HELPER/button"));
    }
}

// ---- The tutorial of level 5

class ShopTutorial : public HeroShop {
protected:
    /// Waits for the next step, which must leave exactly one button to buy or go on with.
    void step(std::string_view button) {
        // A wait that fails returns from here before the tap.
        ASSERT_TRUE(game.runUntil([&] { return canTap(button); })) << button;
        // The quarter second gives a stray button time to come up before the check.
        game.run(0.25f);
        for (const char* other : {"Close_shop", "Tab_faces", "Tab_store", "HELPER/button"})
            EXPECT_FALSE(canTap(other)) << other << " at " << button;
        game.tap(button);
    }
    void arrive() {
        save.currLevel = 5;
        writeSave(save);
        game.load("5");
    }
};

TEST_F(ShopTutorial, MakesUpThePriceAndLeadsBackToPlay) {
    save.currSkinPers = 2;
    save.Cards.SetCart(Card::yellow, 2);
    arrive();
    step("TutorShop/Tab_hero");
    // Entering the shop raises the 2 cards to 5 and leaves 1 gold, just what the first level
    // costs.
    EXPECT_EQ(readSave().Cards.GetCartCount(Card::yellow), 5);
    EXPECT_EQ(readSave().moneyGold, 1);
    step("CharUpgradeTutor/" + slot(2, "Open/Button_money"));
    step("Perk_popup/Button_free");
    step("TutorHelper/Tab_play");
    game.run(1);
    EXPECT_FALSE(level().pause);
    EXPECT_TRUE(canTap("HELPER/button"));
    EXPECT_EQ(readSave().skin(2).Level, 2);
}

TEST_F(ShopTutorial, QuittingHalfWayStrandsNobody) {
    save.moneyGold = 3;
    arrive();
    step("TutorShop/Tab_hero");
    // Quit before anything was bought, so the tutorial has to start over.
    game.relaunch();
    game.load("5");
    step("TutorShop/Tab_hero");
    step("CharUpgradeTutor/" + slot(1, "Open/Button_money"));
    // Quit after the purchase but before the perk popup is answered. The tutorial must not come
    // back, and the gold shows a single payment: 3 - 1 = 2.
    game.relaunch();
    game.load("5");
    game.run(1);
    EXPECT_TRUE(canTap("HELPER/button"));
    EXPECT_EQ(readSave().moneyGold, 2);
}

} // namespace
} // namespace dustmark
