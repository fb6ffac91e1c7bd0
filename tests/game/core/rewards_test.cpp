/*
 * Plays whole levels and checks what they pay out and charge: money, gold, cards, upgrades and
 * equipment. A test enters a level, with a prepared save if it needs one, then calls the level
 * controller or taps a button and moves the game on by ticks or seconds. Depending on the test,
 * the result is read from the stored save, the counter on screen, the sent events or the objects
 * of the scene.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using namespace testing;
using Rewards = LevelTest;

TEST_F(Rewards, SpendingIsSavedAtOnceAndTheCounterCatchesUp) {
    enterLevel(1, {.money = 900});
    level().moneySpend(600, "buy", "face");
    EXPECT_EQ(readSave().money, 300);
    // The save holds 300 at once, while after 29 ticks the screen shows 600, halfway from 900 to
    // 300. After 61 ticks in all the counter has arrived.
    game.tick(29);
    EXPECT_TRUE(showsText("600"));
    game.tick(32);
    EXPECT_EQ(canvas().moneyContainer->getInChildren<ui::Text>().text, "300");
    EXPECT_THAT(sent("soft_currency", "value"), ElementsAre("-600"));
}

TEST_F(Rewards, FreeMoneyNeedsAFinishedAdvertisement) {
    enterLevel(1);
    game.tap("Button_free_money");
    // Closing the advert early must pay nothing. Only the second round, watched to its end, brings
    // the 300.
    game.tapWhenReady("Advert/Close");
    game.run(3);
    EXPECT_EQ(readSave().money, 0);
    game.tap("Button_free_money");
    watchAdvert();
    game.run(2);
    EXPECT_EQ(readSave().money, 300);
    EXPECT_EQ(canvas().moneyContainer->getInChildren<ui::Text>().text, "300");
}

TEST_F(Rewards, ALevelCarriesOneGoldForEachFigureAndTheSameCardsEveryTime) {
    enterLevel(7);
    const auto cards = [] { return std::pair{level().CardToRewardLevelCount(), level().CardToRewardLevelType()}; };
    const auto firstCards = cards();
    for (int visit = 0; visit < 3; ++visit) {
        game.load(activeScene().name);
        game.tick();
        int gold = 0;
        for (const Ref<Human>& figure : level().allEnemy()) {
            gold += figure->GoldPart();
            // The sum must still equal the number of figures, so the three or more of a target
            // have to come out of what the others carry.
            EXPECT_EQ(figure->GoldPart() >= 3, figure->humanBanditType == Human::HumanBanditType::target);
        }
        EXPECT_EQ(gold, std::ssize(level().allEnemy()));
        EXPECT_EQ(level().MoneyGoldForLevel(), gold);
        // The scene is loaded anew on each visit, so a drop that was rolled again at loading would
        // differ from the first one.
        EXPECT_EQ(cards(), firstCards);
    }
}

TEST_F(Rewards, OneMoneyEffectServesEveryKill) {
    enterLevel(1);
    const auto playingAt = [](Vec3 place) {
        return std::ranges::any_of(findAll<ParticleSystem>(), [place](const ParticleSystem* effect) {
            return effect->object().position() == place && effect->isPlaying();
        });
    };
    level().MoneyEffectKill({1, 2, 20});
    EXPECT_TRUE(playingAt({1, 2, 20}));
    level().MoneyEffectKill({3, 2, 20});
    EXPECT_TRUE(playingAt({3, 2, 20}) && !playingAt({1, 2, 20}));
}

TEST_F(Rewards, UpgradesAndPacksKeepTheirLimits) {
    enterLevel(1, {.aimSpeed = 13, .reloadSpeed = 2.55f, .reloadSpeedLevel = 11, .aimSpeedLevel = 10});
    // Five upgrades take the level from 10 to 15, but the value stops at 10: the last two steps
    // both give it.
    for (const float aimSpeed : {11.5f, 11.f, 10.5f, 10.f, 10.f}) {
        level().setSkillUpdate("aim", 0);
        EXPECT_EQ(level().AimSpeed, aimSpeed);
    }
    level().setSkillUpdate("reload", 0);
    level().SetCardBuyPack(11);

    const Save saved = readSave();
    EXPECT_EQ(saved.aimSpeedLevel, 15);
    EXPECT_EQ(saved.reloadSpeed, 2.6f);
    EXPECT_EQ(saved.Cards.GetCartCount(CardsData::CardTypeEnum::pink), 3);
    EXPECT_EQ(saved.Cards.Summ(), 9);
}

TEST_F(Rewards, EquippingRedressesTheHeroAlsoTwiceInOneFrame) {
    enterLevel(1);
    level().SetSkinPers(3);
    level().SetSkinRiffle(2);
    // Both changes fall before this tick. One child each afterwards means that no hat or rifle of
    // an earlier dressing is left beside the new one.
    game.tick();
    ASSERT_EQ(hero().hat->child("Hats").childCount(), 1);
    ASSERT_EQ(hero().riffle->childCount(), 1);
    EXPECT_EQ(hero().hat->child("Hats").child(0).name, "Hat_3");
    EXPECT_EQ(hero().riffle->child(0).name, "Riffle_2");
    EXPECT_EQ(level().hero->child("fbi").get<MeshRenderer>().materials[1].texture, loadPicture("skins/hero_3"));
    EXPECT_EQ(readSave().currSkinRiffle, 2);
}

} // namespace
} // namespace dustmark
