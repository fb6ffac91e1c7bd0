// What a kill brings: its banner and its loot.
#include "engine/ui/graphic.h"
#include "game/combat/kill_windows_controller.h"
#include "game/combat/loot/loot_system_controller.h"
#include "game/combat/loot/loot_system_ui.h"
#include "playtest/bot.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using enum KillAchiveDate::TypeEventEnum;

class Banners : public LevelTest {
protected:
    static KillWindowsController& banners() { return *findFirst<KillWindowsController>(); }
    /// The texts that come up in the next three seconds, in order.
    std::vector<std::string> shown() {
        // Compares the text objects of successive ticks and notes those that were not there the
        // tick before. Since objects are compared and not wording, the same banner shown twice
        // counts twice. The wording is copied at once, and the old pointers are compared but never
        // followed, so destroyed texts do no harm.
        std::vector<std::string> texts;
        std::vector<ui::Text*> before;
        for (int tick = 0; tick < 180; ++tick) {
            const std::vector<ui::Text*> now = banners().object().allInChildren<ui::Text>();
            for (ui::Text* text : now)
                if (std::ranges::count(before, text) == 0)
                    texts.push_back(text->text);
            before = now;
            game.tick();
        }
        return texts;
    }
};

const std::string twoInLine = R"({"kind": "bandit", "at": [0.5, 25], "health": "standard"},
                                 {"kind": "bandit", "at": [0.5, 26], "health": "standard"})";

TEST_F(Banners, OneShotThroughTwoIsADoubleKill) {
    start(twoInLine);
    // With 1 health each, the single bullet that passes through both kills both.
    human(0).CurrHP = human(1).CurrHP = 1;
    fireAt(partOf(0, "Spine"));
    EXPECT_THAT(shown(), ElementsAre("DOUBLE KILL!"));
}

TEST_F(Banners, TakeTurnsAndDoNotRepeatTheOneThatPlays) {
    start(twoInLine);
    banners().SetParams(gotYa);
    banners().SetParams(gotYa);
    game.tick();
    // Three requests give two banners: this one comes while the same banner plays and is dropped,
    // whereas the second, made before the tick, waits its turn.
    banners().SetParams(gotYa);
    // One blast with three figures earns two banners, which queue up behind those already waiting.
    banners().CheckExplosiv({figure(0), figure(1), figure(2)});
    EXPECT_THAT(shown(), ElementsAre("GOT YA!", "GOT YA!", "MEGA KILL!", "BLOWN UP!"));
    EXPECT_EQ(banners().object().childCount(), 3);
}

TEST_F(Banners, TheRunawayAloneInABlastGoesToTheMoon) {
    start(R"({"kind": "target", "at": [1, 23]})",
          R"("props": [{"kind": "barrel", "at": [-1, 22]}, {"kind": "escape", "at": [0, 31]}],)");
    // Hits the barrel, not the man. He is the only one in its blast, so a single banner is due.
    fireAt({-1, 0.6f, 22});
    EXPECT_THAT(shown(), ElementsAre("TO THE MOON!"));
}

TEST_F(Banners, CanBeSwitchedOffRemotely) {
    // Set before the level is entered, so that the banners meet the switch from their start.
    serviceSettings().remote["combo_labels_on"] = "false";
    enterLevel(1);
    banners().SetParams(gotYa);
    EXPECT_THAT(shown(), testing::IsEmpty());
}

class Loot : public LevelTest {
protected:
    static int counted(const Ref<LootSystemController>& dropper) {
        const ui::Text& label = *dropper->UI->moneyCounterLabel;
        // By its own switch: the victory window hides the whole backpack.
        return label.object().parent()->active() ? std::stoi(label.text) : 0;
    }
    static int coins() { return std::ranges::count(rootObjects(), "Coin", &Object::name); }
};

TEST_F(Loot, EachFigureDropsItsShareOnceAndTheLastAtOnce) {
    start(R"({"kind": "bandit", "at": [-2, 25]}, {"kind": "bandit", "at": [2, 25]})");
    EXPECT_FALSE(level().LootSystemGold || level().LootSystemCard);
    // Holds one figure more than the two described here; that third one is the last to die.
    const Refs<Human> figures = level().allEnemy();
    figures[0]->addDamage(hitOn(0, "head"), {}, 999);
    // He is already dead, so this second blow must add no coins to the three from the head shot.
    figures[0]->addDamageExplosuv(false);
    EXPECT_EQ(coins(), 3);
    game.run(1.9f);
    // The coins lie for a while before they are collected, so the counter still reads 0.
    EXPECT_EQ(counted(level().LootSystemMoney), 0);
    game.run(2);
    const int share = counted(level().LootSystemMoney);
    EXPECT_GT(share, 0);

    auto& spine = figures[1]->object().descendant("Spine").get<Collider>();
    figures[1]->addDamage({spine, spine.object(), spine.bounds().center()}, {}, 999);
    // A body kill drops one coin, where the head shot dropped three.
    EXPECT_EQ(coins(), 1);
    figures[2]->addDamageExplosuv(false);
    game.tick();
    // After the last death nothing is left lying: the remaining loot is on its way within a tick.
    EXPECT_EQ(coins(), 0);
    game.run(2.5f);
    // The three shares are alike in worth, however many coins showed them; 2 is allowed for
    // rounding.
    EXPECT_NEAR(counted(level().LootSystemMoney), 3 * share, 2);
}

TEST_F(Loot, FromTheThirdLevelGoldAndCardsFlyInAndAreKeptFromTheWin) {
    enterLevel(3);
    start(twoInLine + R"(, {"kind": "bandit", "at": [-2, 25]}, {"kind": "bandit", "at": [2, 25]},
          {"kind": "target", "at": [-1, 22]})");
    // The target alone carries 3 of the level's 5 gold.
    EXPECT_EQ(human(4).GoldPart(), 3);
    ASSERT_EQ(play(game, 60), Outcome::Win);
    const int cards = level().CardToRewardLevelCount();
    const auto colour = level().CardToRewardLevelType();
    EXPECT_GT(cards, 0);
    EXPECT_EQ(counted(level().LootSystemGold), 5);
    EXPECT_EQ(counted(level().LootSystemCard), cards);
    // The win already writes the gold and cards to the save, so they are kept even if the claim
    // never comes.
    EXPECT_EQ(readSave().moneyGold, 5);
    EXPECT_EQ(readSave().Cards.GetCartCount(colour), cards);
    EXPECT_EQ(level().MoneyGold, 0) << "the counter waits for the claim";

    game.tapWhenReady("RewardBox/Window/Button_cancel");
    // Either claim button may come up, so both are tried in turn; the second is not tapped once
    // the first has worked.
    ASSERT_TRUE(
        game.runUntil([this] { return game.tryTap("Free/CLAIM_Button") || game.tryTap("CLAIM_NO_AD_Button"); }));
    ASSERT_TRUE(game.runUntil([] { return level().MoneyGold > 0; }));
    EXPECT_EQ(level().MoneyGold, 5);
    // The claim moves the counter from 0 to 5 but must not add to the save again, which would make
    // 10.
    EXPECT_EQ(readSave().moneyGold, 5) << "counted once";
    EXPECT_EQ(readSave().Cards.GetCartCount(colour), cards);
}

} // namespace
} // namespace dustmark
