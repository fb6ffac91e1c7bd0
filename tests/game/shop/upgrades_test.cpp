/*
 * Wins level 9 to reach the upgrade window and checks what each upgrade costs, what it gives, and
 * how the texts and bars follow. open() brings the player there with an exact sum of money, and
 * watchFor() takes one advertised offer and makes sure that it is used up. Results are read from
 * the screen, the save, the hero and the events, because a purchase has to reach all of them. The
 * last test covers the separate upgrade buttons of the lobby, which take gold.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "game/core/static_setting.h"
#include "playtest/campaign.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;

std::string text(std::string_view path) {
    return getObject(path).get<ui::Text>().text;
}

class UpgradeWindow : public LevelTest {
protected:
    static constexpr const char* buyDamage = "Sheet/Update_damage/UP_Button";

    /// With exactly that much money, whatever the level has paid.
    void open(Save save, int money) {
        enterLevel(9, std::move(save));
        winAtOnce();
        // At most 100 rounds of a quarter second, so a window that does not come ends the loop
        // instead of hanging the test.
        for (int press = 0; press < 100 && !findObject("UPDATE_window"); ++press) {
            game.tryTap("RewardBox/Window/Button_cancel");
            // The reward is still to be added when the claim is pressed, so it is taken off in
            // advance. For 30 wanted and a reward of 200, the balance is -170 until the reward
            // brings it to 30.
            if (game.tryTap("Free/CLAIM_Button"))
                level().Money = money - canvas().FullRewardWinMoney();
            game.run(0.25f);
        }
        game.run(1);
    }
    void watchFor(std::string_view button) {
        game.tapWhenReady(button);
        watchAdvert();
        game.run(2);
        EXPECT_FALSE(canTap(button));
    }
};

TEST_F(UpgradeWindow, TheTutorialsUpgradeCostsNoMoreThanThePlayerHas) {
    // Money held and price asked: with 30 the upgrade is free, with 234 it takes 200 and leaves
    // 34.
    for (const auto& [money, price] : {std::pair{30, 0}, {234, 200}}) {
        open({}, money);
        EXPECT_FALSE(canTap("Leave_upgrades"));
        game.tap("TutorBuyDamage/Update_damage/UP_Button");
        game.run(3);
        EXPECT_EQ(readSave().money, money - price);
        EXPECT_EQ(readSave().heroDamageLevel, 2);
        EXPECT_EQ(text("Update_damage/Level_UP/LVEL_Text"), "LVL\n2");
        EXPECT_FALSE(canTap(buyDamage));
        EXPECT_TRUE(canTap("Leave_upgrades"));
    }
}

TEST_F(UpgradeWindow, TheStarOfANewLevelReadsInThePlayersLanguage) {
    for (const auto& [language, words] : {std::pair{"ru-ru", "УР.\n2"}, {"fr-fr", "NIV.\n2"}}) {
        open({}, 30);
        // The language changes while the window is already open, so the star has to look up its
        // word after that.
        preferences().setString("system_language", language);
        game.tap("TutorBuyDamage/Update_damage/UP_Button");
        game.run(3);
        EXPECT_EQ(text("Update_damage/Level_UP/LVEL_Text"), words) << language;
    }
}

TEST_F(UpgradeWindow, SellsDamageWhileTheMoneyLastsAndThenOffersAnAdvertisement) {
    const int first = StaticSetting::damageUpgradePrice(2), second = StaticSetting::damageUpgradePrice(3);
    // The bar starts full at 2 of 2, and the money covers two purchases with 10 left over.
    open({.heroDamageLevel = 2, .damageLevelExp = 2, .damageLevelExpMax = 2}, first + second + 10);
    game.tap(buyDamage);
    game.run(2);
    EXPECT_FLOAT_EQ(getObject("Update_damage/Progress_bar_2").get<ui::Image>().fillAmount, 0.5f);
    game.tap(buyDamage);
    game.run(2);
    EXPECT_EQ(text("Update_damage/UPGRADE_Text"), "BASE DAMAGE (3)");
    EXPECT_EQ(text("Stats/damage/Text"), std::to_string(hero().GetDamagePower()));

    // The 10 left do not pay for a third, so the damage stays at 90. The advertisement then adds
    // 15.
    game.tap(buyDamage);
    EXPECT_EQ(readSave().heroDamage, 90);
    watchFor("Prize_bar/FREE_Button");
    const Save save = readSave();
    EXPECT_EQ(save.money, 10);
    EXPECT_EQ(save.heroDamage, 105);
    EXPECT_EQ(save.damageLevelExpMax, 3);
    // The second purchase filled the bar of two, so the advertised upgrade begins a bar of three
    // with one part filled.
    EXPECT_EQ(save.damageLevelExpInner, 1);
    game.tap("Leave_upgrades");
    // The event carries the last price paid in money, although an advertisement came after it.
    EXPECT_THAT(sent("upgrade_window", "upgrade_4_value"), ElementsAre(std::to_string(second)));
}

TEST_F(UpgradeWindow, EachRowCountsWhatTheStatsBesideItShowAndABoughtLevelFillsItsBar) {
    // Rows and stats are separate texts, so a purchase that refreshes one and forgets the other
    // fails here.
    const auto expectRowsAsStats = [] {
        for (const auto& [row, stat] :
             {std::pair{"Update_damage", "damage"}, {"Update_reload", "reload"}, {"Update_aim", "aim"}})
            EXPECT_EQ(text(fmt::format("{}/UPGRADE_NUM_Text", row)), text(fmt::format("Stats/{}/Text", stat))) << row;
    };
    const auto fill = [] { return getObject("Update_damage/Progress_bar_2").get<ui::Image>().fillAmount; };
    open({.heroDamageLevel = 2}, 10000);
    expectRowsAsStats();
    EXPECT_FLOAT_EQ(fill(), 0);

    // A new bar needs one upgrade, and the next one two.
    for (const auto& [title, filled] :
         {std::pair{"BASE DAMAGE (2)", 1.f}, {"BASE DAMAGE (2)", 0.5f}, {"BASE DAMAGE (3)", 1.f}}) {
        // The three purchases fill 1 of 1, then 1 of 2, then 2 of 2, and the title moves to 3 with
        // the last.
        game.tap(buyDamage);
        game.run(2);
        expectRowsAsStats();
        EXPECT_EQ(text("Update_damage/UPGRADE_Text"), title);
        EXPECT_FLOAT_EQ(fill(), filled) << title;
    }
    watchFor("Update_reload/FREE_Button");
    expectRowsAsStats();
    EXPECT_FLOAT_EQ(getObject("Update_reload/Progress_bar_2").get<ui::Image>().fillAmount, 1);
}

TEST_F(UpgradeWindow, TheHiddenHealthPanelSellsOnce) {
    open({.heroDamageLevel = 2}, 600);
    getObject("Update_damage").setActive(false);
    // The health row is inactive in this window, so the lookup needs Inactive::Include to find it.
    // Its upgrade takes 500 of the 600.
    getObject("Update_heal", Inactive::Include).setActive(true);
    game.tap("Update_heal/UP_Button");
    game.run(2);
    EXPECT_EQ(readSave().money, 100);
    EXPECT_EQ(readSave().heroHealth, 110);
    EXPECT_EQ(text("Update_heal/UPGRADE_NUM_Text"), "110");
    EXPECT_FALSE(canTap("Update_heal/UP_Button"));
}

TEST_F(UpgradeWindow, EachAdvertisementGivesItsUpgradeOnceAndForGood) {
    open({.heroDamageLevel = 2}, 0);
    const int bullets = hero().GetHeroAmmoAmount();
    // GetFovChangeSpeed() is treated as a time: the aim upgrade has to lower it, while the reload
    // speed has to rise.
    const float reload = hero().GetReloadSpeed(), zoomTime = hero().GetFovChangeSpeed();
    for (const char* offer : {"Update_reload/FREE_Button", "Update_aim/FREE_Button", "BULLET_Button"})
        watchFor(offer);
    EXPECT_EQ(text("Stats/reload/Text"), "112");
    EXPECT_EQ(text("Stats/bullet/Text"), fmt::format("{}/12", bullets + 1));
    game.tap("Leave_upgrades");
    Params event = sent("upgrade_window").at(0);
    EXPECT_THAT((std::array{event["more_bullets"], event["upgrade_2_value"], event["upgrade_3_value"]}),
                ElementsAre("1", "ads", "ads"));

    // After the relaunch the hero can have these gains from the save alone.
    game.relaunch();
    pressOnToLobby(game);
    EXPECT_EQ(hero().GetHeroAmmoAmount(), bullets + 1);
    EXPECT_GT(hero().GetReloadSpeed(), reload);
    EXPECT_LT(hero().GetFovChangeSpeed(), zoomTime);
}

TEST_F(UpgradeWindow, CoversCountDownWithoutAdvertisementsAndAFullMagazineGetsNoOffer) {
    serviceSettings().ads = ServiceSettings::Ads::none;
    // With 12 bullets the magazine is full, so neither the offer nor its locked cover may exist.
    open({.bulletRifl = 12, .heroDamageLevel = 2}, 0);
    EXPECT_FALSE(canTap("Update_aim/FREE_Button"));
    EXPECT_FALSE(findObject("BULLET_Button") || findObject("Update_bullet/LOCK"));
    std::string counts;
    // One reading a second, joined into one string. The countdown may already be under way at the
    // first reading, so the check asks for 3, 2, 1 in a row and not for what stands around them.
    for (int second = 0; second < 5; ++second, game.run(1))
        counts += text("Update_aim/LOCK/Text");
    EXPECT_THAT(counts, testing::HasSubstr("321"));
}

using UpgradeButtons = LevelTest;

TEST_F(UpgradeButtons, TakeGoldThenHoldBackThenOfferOneAdvertisement) {
    // The 3 gold pay for both taps on fortuneCrit, which end at level 3.
    enterLevel(6, {.moneyGold = 3});
    canvas().ShowObject("Upgrades");
    game.tick(2);
    game.tap("Upgrade_fortuneCrit");
    EXPECT_THAT(text("Upgrades/Info/Text"), testing::HasSubstr("\n20 ▲"));
    game.tap("Upgrade_fortuneCrit");
    EXPECT_EQ(readSave().moneyGold, 0);
    EXPECT_EQ(readSave().upgrade(TypeUpgradeEnum::fortuneCrit).CurrLevel, 3);
    // tryTap(), because the button may refuse the tap so soon after the gold ran out. Either way
    // no advertisement may open.
    game.tryTap("Upgrade_rewBonus");
    game.run(0.5f);
    EXPECT_FALSE(findObject("Advert"));

    // After this pause the same button does open the advertisement.
    game.run(3);
    game.tap("Upgrade_rewBonus");
    watchAdvert();
    game.run(0.5f);
    EXPECT_THAT(text("Upgrades/Info/Text"), testing::HasSubstr("\n1.1 ▲"));
    EXPECT_THAT(sent("video_ads_started", "placement"), ElementsAre("update_lobby_rewbonus"));
    // The advertisement is used up and there is no gold, so rewBonus stays at level 2.
    game.tap("Upgrade_rewBonus");
    EXPECT_EQ(text("Upgrades/Info/Text"), "NO GOLD");
    EXPECT_EQ(readSave().upgrade(TypeUpgradeEnum::rewBonus).CurrLevel, 2);
}

} // namespace
} // namespace dustmark
