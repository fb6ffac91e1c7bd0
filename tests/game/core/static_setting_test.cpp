/*
 * Pins down the numbers behind the game: which scene a level plays, how amounts are printed, what
 * rifles, perks and upgrades yield, how often random drops come, and what goes into analytics
 * events and the playing time. The plain tests call functions that need no scene. The tests on the
 * game fixture load a level, write a save or create objects first, since the formulas there read
 * the level controller, its save or the preferences. Within such a test the changes add up, so an
 * expectation depends on the lines above it.
 */
#include "game/core/static_setting.h"

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/core/game_controller.h"
#include "game/core/hero_tuning.h"
#include "game/core/number_formatting_utils.h"
#include "game/core/rifles_templates.h"
#include "game/core/time_to_play_all_time_inner.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

using namespace StaticSetting;
using Perk = PerkData::PerkTypeEnum;

TEST(LevelTables, RepeatTheLastScenes) {
    // There are 75 scenes, and after the last one only 31 to 75 are repeated. A further loop is
    // therefore 45 levels long: 76 to 120 is the second, and 121 starts the third at scene 31
    // again.
    for (const auto& [level, scene, loop] : {std::tuple{5, 5, 1}, {75, 75, 1}, {76, 31, 2}, {120, 75, 2}, {121, 31, 3}})
        EXPECT_EQ(std::pair(sceneOfLevel(level), loopOfLevel(level)), std::pair(scene, loop)) << level;
    EXPECT_EQ(std::pair(GetLoopCountCurve(11), GetLoopCountCurve(12)), std::pair(1, 2));
    EXPECT_EQ(std::pair(getCurrLevelUpdate(8), getCurrLevelUpdate(9)), std::pair(4, 1));
    EXPECT_EQ(getLevelName(30) + getLevelName(49) + getLevelName(50), "level_30(Boss)level_49(b)level_50");
    EXPECT_THAT(GetLocketBtnArray(true, false, true, false), testing::ElementsAre(1, 4));
}

TEST(Amounts, AreShownInFourDigits) {
    // The unit and the decimals have to be chosen after rounding: 99,996 is 99.996k, which becomes
    // 100.0k, and 9,999,500 would round to 10000k and so turns into 10.00m. INT32_MIN is included
    // because its positive counterpart does not fit into 32 bits.
    const std::pair<int, const char*> cases[]{
        {9999, "9999"},          {-50, "-50"},          {10'000, "10.00k"},   {-12'345, "-12.35k"},
        {99'996, "100.0k"},      {999'499, "999.5k"},   {9'999'499, "9999k"}, {9'999'500, "10.00m"},
        {123'456'789, "123.5m"}, {INT32_MIN, "-2147m"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(NumberFormattingUtils::FormatToRoundString(amount), text);
    // A float that lies exactly on a half is not rounded up here.
    EXPECT_EQ(NumberFormattingUtils::FormatToRoundString(2.5f), "2");
}

TEST(Tuning, ComputesRiflesFromStatId13On) {
    // One entry answers for every id asked of it. Damage rises by 20 per id, from 325 at 13 to 405
    // at 17, while crit and bullets go up and down.
    const ScriptableHeroRiffleParams& rifle = GetGunDataScriptable(0);
    for (const auto& [id, damage, crit, bullets] :
         {std::tuple{13, 325, 6, 5}, {14, 345, 10, 4}, {15, 365, 9, 4}, {16, 385, 4, 5}, {17, 405, 1, 6}})
        EXPECT_EQ(std::tuple(rifle.GetDamage(id), rifle.GetCrit(id), rifle.GetBullet(id)),
                  std::tuple(damage, crit, bullets));
}

using Formulas = GameTest;

TEST_F(Formulas, EveryIdHasItsTuningAndLaterRiflesHitHarder) {
    const RiflesTemplates handling;
    const RecoilTemplates recoils;
    for (int id = 1; id <= 12; ++id) {
        const ScriptableHeroSkinParams& skin = GetHeroDataScriptable(id);
        const ScriptableHeroRiffleParams& rifle = GetGunDataScriptable(id);
        EXPECT_EQ(std::pair(skin.Id, rifle.Id), std::pair(id, id));
        EXPECT_TRUE(findTemplate(skin.Hat) && findTemplate(rifle.Gun)) << id;
        // The min keeps the lookup within the twelve entries. For rifle 12 its own entry is asked
        // for the damage of id 13, so the step from the last rifle to the computed ones is checked
        // as well.
        EXPECT_LT(rifle.GetDamage(id), GetGunDataScriptable(std::min(id + 1, 12)).GetDamage(id + 1));
        EXPECT_TRUE(recoils.GetTemplateByType(handling.Rifles().at(id).recoilType));
        if (id <= 2) { // the shop's tutorial ends with a perk that opens
            EXPECT_THAT(skin.Perks, testing::Contains(testing::Field(&PerkData::OnLevelOpening, 2)));
        }
    }
}

TEST_F(Formulas, FollowTheLevelControllersState) {
    // The static controller pointer is used right after this, so a level has to be loaded first.
    // The save is taken by reference, and the changes made to it below reach the formulas.
    game.load("1");
    GameController& level = *GameController::gameController;
    Save& save = level.GetSave();
    EXPECT_EQ(std::pair(getMoneyForLevel(100, 5), getMoneyForLevel(100, 6.5f)), std::pair(140, 170));
    EXPECT_EQ(getMoneyGoldForLevel(109, 5), 50);
    // The reward for a head shot varies, so only its range is fixed.
    EXPECT_THAT(getMoneyHeadShotForLevel(100, 20, false), testing::AllOf(testing::Ge(41), testing::Le(44)));
    save.upgrade(TypeUpgradeEnum::fortuneCrit).CurrLevel = 21;
    EXPECT_EQ(getMoneyHeadShotForLevel(1000, 0, true), 175);
    EXPECT_EQ(getMoneyHeadShotForLevel(50, 0, true), 35);
    EXPECT_EQ(std::pair(getCurrLevelFilBoxProcent(16, "start"), getCurrLevelFilBoxProcent(30, "end")),
              std::pair(0, 100));

    // The damage perk opens at level 2 and adds nothing yet, so damage is 95. LevelUp(2) opens it,
    // and 10 percent more makes 104.5, which is cut to 104. The 15.9 of the health perk loses its
    // fraction in the same way.
    save.skin(1).Perks = {{Perk::GUN_DAMAGE, 10, 2}, {Perk::EXSTRA_HP, 15.9f, 1}};
    EXPECT_EQ(GetFullDamage(), 95);
    EXPECT_TRUE(save.skin(1).Perks[0].LevelUp(2));
    EXPECT_EQ(GetFullDamage(), 104); // 104.5
    EXPECT_EQ(GetFillHpHero(), 115);

    save.moneyGold = 1;
    EXPECT_FALSE(HeroCanUpgradeLevelAny());
    // Gold stays at 1, so the five cards alone turn the answer from no to yes.
    save.Cards.SetCart(GetHeroDataScriptable(1).CardTypeNeedToUpgrade, 5);
    EXPECT_TRUE(HeroCanUpgradeLevelAny());

    // This value comes from the preferences and not from the save. At 50, x and y pass unchanged
    // and z goes from 6 to 2.
    preferences().setInt("weaponBoost", 50);
    EXPECT_EQ(GetPowerRot({4, 5, 6}), Vec3(4, 5, 2));
    EXPECT_FLOAT_EQ(GetScaleMultipl(3), 1.025f);
}

TEST_F(Formulas, CardDropsAndTheEarlierCritRollFollowTheirOdds) {
    const auto shareOf = [](auto happens) {
        // With 20,000 draws the standard error of a share is at most about 0.0035, so the
        // tolerance of 0.01 is close to three times that. Fewer draws would make the test fail now
        // and then by chance.
        constexpr int draws = 20'000;
        int count = 0;
        for (int draw = 0; draw < draws; ++draw)
            count += happens();
        return static_cast<double>(count) / draws;
    };
    for (const auto& [cards, share] : {std::pair{1, 0.20}, {2, 0.22}, {5, 0.02}, {7, 0.10}, {8, 0.20}})
        EXPECT_NEAR(shareOf([cards = cards] { return GetRandomCardDrop(9) == cards; }), share, 0.01) << cards;
    EXPECT_NEAR(shareOf([] { return GetRandomCardDropType(9) == CardsData::CardTypeEnum::pink; }), 0.33, 0.01);
    // The expected share is 1 - 0.224, about 0.776.
    EXPECT_NEAR(shareOf([] { return GetCritChance_old(1, 2); }), 1 - std::sqrt(0.05), 0.01);
}

TEST_F(Formulas, TheDamagePricePastTheTableDoesNotRiseByBeingShown) {
    writeSave({.heroDamageLevel = 25});
    game.load("1");
    EXPECT_EQ(GetCostUpgradeNewHpSystem(), "20920");
    // Prices rise by 1370 per level here: 18180 at level 23, 19550 in the save, 20920 at level 25.
    // If a call added its step to what the previous call had shown, the second answer would be
    // 22290.
    EXPECT_EQ(GetCostUpgradeNewHpSystem(), "20920");
    EXPECT_EQ(readSave().lastCostUpdata, "19550");
    EXPECT_EQ(std::pair(damageUpgradePrice(1), damageUpgradePrice(23)), std::pair(700, 18180));
}

using Senders = GameTest;

TEST_F(Senders, AddTheStandingParametersInOrderWhileASaveIsAtHand) {
    Object& owner = createObject("Town");
    const Save save{.money = 70, .levelCountForAds = 4, .adsOffPurchase = true};
    // The save is lent through a component of this object. Destroying the object ends the loan,
    // which is why the last event carries nothing but its own parameter.
    lendSave(owner.add<Component>(), save);
    SendEvent("first", {{"who", "Black Jack"}});
    // An event's own level_count replaces the standing one: 9 is sent and not the 4 from the save.
    SendEvent("second", {{"level_count", 9}});
    // This event goes out without the standing parameters, with its numbers unquoted and its text
    // unchanged, whereas SendEvent turns "Black Jack" into "black_jack".
    SendArcadeStep(2, "Build Mine", 5);
    destroyNow(owner);
    SendEvent("alone", {{"won", true}});

    EXPECT_EQ(readFile(folder.path() / "events.jsonl"),
              R"({"service":"analytics","name":"first","params":{"who":"black_jack",)"
              R"("level_count":"4","soft_balance":"70","payer":"1","playtime":"0"}})"
              "\n"
              R"({"service":"analytics","name":"second","params":{)"
              R"("level_count":"9","soft_balance":"70","payer":"1","playtime":"0"}})"
              "\n"
              R"({"service":"analytics","name":"arcade_step","params":{"step":2,"step_name":"Build Mine","level":5}})"
              "\n"
              R"({"service":"analytics","name":"alone","params":{"won":"true"}})"
              "\n");
}

using PlayTime = GameTest;

TEST_F(PlayTime, IsWrittenOnTopOfWhatOthersSavedMeanwhile) {
    writeSave({.timeToPlayAllTime = 100});
    game.run(0.5f);
    createObject("Counter").add<TimeToPlayAllTimeInner>();
    time().scale = 0.5f;
    game.run(6.5f);
    // Plays the part of another writer: the whole save is replaced, with money but no playing time
    // set. On suspending, the counter has to keep the 5 and still store its own total, 100 plus
    // the 3 whole seconds of 6.5 at half speed.
    writeSave({.money = 5});
    game.suspend();
    EXPECT_EQ(std::pair(readSave().money, readSave().timeToPlayAllTime), std::pair(5, 103));
}

} // namespace
} // namespace dustmark
