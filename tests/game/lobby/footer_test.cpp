/*
 * Plays the lobby's footer through taps and simulated time, then checks which page is open,
 * whether the level is paused and where things stand on the screen. The fixture reads the button
 * states from the footer's own view, while pages, hints and positions are looked up in the scene
 * by path. The later tests arrive at level 5, where the shop's tutorial opens by itself, and press
 * its steps in their fixed order. Time has to run between many of the taps and their checks,
 * because pages, hints and the footer itself move or fade.
 */
#include "engine/input/input.h"
#include "game/core/entities_locator.h"
#include "game/lobby/lobby_fixture.h"
#include "game/ui/footer/canvas_main_footer.h"
#include "game/ui/footer/footer_btn_controller.h"
#include "support/screen_areas.h"

namespace dustmark {
namespace {

using Page = FooterBtnController::TypeBtnEnum;

class FooterTest : public ArrivalTest {
protected:
    static FooterBtnController& footer() { return *EntitiesLocator::Instance().footerController; }
    static int selected() { return footer().FooterView->currentSelectedBtnId(); }

    /// A letter for each button: open, locked, or marked for attention.
    static std::string tabs() {
        // The lock is tested first, so a locked button gives 'L' even with an active mark, and a
        // button without an Attention child counts as plain open. "!ooLo" thus reads: first
        // marked, fourth locked, the rest open.
        std::string states;
        for (const auto& button : footer().FooterView->buttons) {
            const Object* mark = button->object().findChild("Attention");
            states += button->IsLocked() ? 'L' : mark && mark->active() ? '!' : 'o';
        }
        return states;
    }
};

TEST_F(FooterTest, PagesUnlockWithTheLevel) {
    enterLevel(3);
    EXPECT_FALSE(canTap("Tab_play"));
    game.tap("Button_more_money");
    EXPECT_FALSE(level().pause);

    // The fifth button is locked at 4 and open at 7; the fourth is still locked at 7 and open,
    // with its mark, at 11.
    const std::pair<int, const char*> cases[]{{4, "!ooLL"}, {7, "!ooLo"}, {11, "!oo!o"}};
    for (const auto& [number, states] : cases) {
        enterLevel(number);
        EXPECT_EQ(tabs(), states) << number;
    }

    enterLevel(11, {.money = 500});
    std::vector<float> phases;
    for (const auto* glare : findAll<UICustomVertexData>())
        phases.push_back(glare->uv1_X);
    // Neighbouring glares lie 0.26 apart, so they do not flash together. Pointwise compares the
    // lengths too, so a fourth glare would fail here.
    EXPECT_THAT(phases, testing::Pointwise(testing::FloatEq(), {1.04f, 0.78f, 0.52f}));
}

TEST_F(FooterTest, ALockedPageOnlyShakes) {
    enterLevel(6);
    const Object& lock = getObject("Tab_leagues/Lock");
    // The position is copied, whereas the lock is a live reference, so later reads can be compared
    // with where it stood before the shake.
    const Vec3 rest = lock.localPosition();
    game.tap("Tab_leagues");
    game.tick(3);
    EXPECT_NE(lock.localPosition().x, rest.x);
    // The second tap lands three ticks into the first shake. If a shake took the displaced
    // position as its start, the lock would come to rest off its place.
    game.tap("Tab_leagues");
    game.run(1);
    EXPECT_NEAR(lock.localPosition().x, rest.x, 0.01f);
    EXPECT_EQ(selected(), 2);
    EXPECT_FALSE(level().pause);
}

TEST_F(FooterTest, OnePageIsOpenAtATimeAndPlayClosesIt) {
    enterLevel(13);
    game.tap("Tab_challenges");
    game.run(1);
    const Ref<Object> challenges = getObject("Challenges");
    EXPECT_TRUE(level().pause);
    EXPECT_EQ(tabs(), "!oooo");
    std::vector<float> lefts;
    for (const auto& button : footer().FooterView->buttons)
        lefts.push_back(button->rectTransform().anchoredPosition().x);
    // The steps are 200, 200, 200 and 280: the button of the open page is the wider one and pushes
    // its right neighbour along.
    EXPECT_THAT(lefts, testing::Pointwise(testing::FloatNear(0.01f), {0.f, 200.f, 400.f, 600.f, 880.f}));

    for (const char* tab : {"Tab_leagues", "Tab_store"}) {
        game.tap(tab);
        game.run(1);
        EXPECT_TRUE(level().pause);
    }
    // The reference turns empty when its object is destroyed, so the first page has gone and is
    // not merely hidden.
    EXPECT_FALSE(challenges);
    EXPECT_FALSE(findObject("LeaderBoard"));

    // Twice in a hurry: the fire button must still come home.
    const float home = getObject("HELPER").position().y;
    for (const char* tab : {"Tab_play", "Tab_challenges", "Tab_play"}) {
        // Four ticks are about 0.07 seconds, so the next tap comes long before the second of rest
        // that other page changes here are given.
        game.tap(tab);
        game.tick(4);
    }
    game.run(1);
    EXPECT_FALSE(level().pause);
    EXPECT_FALSE(findObject("InAppShop"));
    EXPECT_NEAR(getObject("HELPER").position().y, home, 0.01f);
    leaveCover();
    EXPECT_FALSE(findObject("Tab_play"));
}

TEST_F(FooterTest, ACounterOpensTheStore) {
    enterLevel(6);
    game.tap("Button_more_money");
    EXPECT_EQ(footer().openPage(), Page::inAppShop);
    EXPECT_EQ(selected(), 0);
}

TEST_F(FooterTest, ItStaysAwayWhileTheOptionsAreOpenEvenWhenTheyAreReopenedAtOnce) {
    enterLevel(6);
    game.tap("OPTIONS_Button");
    game.run(1);
    game.tap("OPTIONS_window_new/Panel/Close");
    // Reopened with no time run in between, so the end of the closing must not bring the footer
    // back under the new window.
    game.tap("OPTIONS_Button");
    game.run(1);
    // Asked for directly, past the buttons, the store must still be refused while the options are
    // open.
    footer().OpenInAppShop();
    EXPECT_EQ(footer().openPage(), Page::scope);
    EXPECT_LT(getObject("Tab_play").position().y, -100);

    game.tap("OPTIONS_window_new/Panel/Close");
    game.run(0.6f);
    game.tap("Tab_store");
    EXPECT_EQ(footer().openPage(), Page::inAppShop);
}

/// Whether anything of the tree at that path shows on the screen.
bool shows(std::string_view path) {
    // Inactive objects are included so that a hidden hint is found and reported as not showing,
    // instead of failing the lookup.
    const Object& tree = getObject(path, Inactive::Include);
    return std::ranges::any_of(perLaunch<ui::Interface>().shownGraphics(), [&](const ui::Shown& item) {
        return item.tint.a * item.graphic->color.a > 0 && isIn(item.graphic->object(), tree);
    });
}

// The hand on the fire button and its HOLD TO AIM belong to the step of the play page: while the shop's tutorial leads
// the player through the hero shop and back, none of them shows under the overlay of a step.
TEST_F(FooterTest, TheFireButtonsHintsGiveWayToEveryStepOfTheShopsTutorial) {
    arriveAt(5);
    game.run(1);
    const char* hints[]{"HELPER/Hand", "HELPER/Helper"};
    // The flag tells whether the button belongs to a tutorial step. The perk popup's does not, so
    // the hints are expected to show there.
    const std::pair<const char*, bool> presses[]{{"TutorShop/Tab_hero", true},
                                                 {"CharUpgradeTutor/Slot_iventory_1/Open/Button_money", true},
                                                 {"Perk_popup/Button_free", false},
                                                 {"TutorHelper/Tab_play", true}};
    for (const auto& [press, isStep] : presses) {
        ASSERT_TRUE(game.runUntil([press] { return canTap(press); })) << press;
        game.run(0.5f);
        for (const char* hint : hints)
            EXPECT_NE(shows(hint), isStep) << hint << " under " << press;
        game.tap(press);
        game.run(0.6f);
    }
    game.run(1);
    for (const char* hint : hints)
        EXPECT_TRUE(shows(hint)) << hint << " back at play";
}

// The challenges button's jump, which would take the eye from the step, waits under the overlay until the way back.
TEST_F(FooterTest, TheChallengesButtonHoldsItsJumpWhileAStepOfTheShopsTutorialShows) {
    arriveAt(5);
    const Object& button = getObject("Button_challenges");
    // Its largest scale over that many seconds.
    const auto largestOver = [&](float seconds) {
        // Goes tick by tick, at sixty a second, because a jump that rises and falls between two
        // longer runs would be missed.
        float largest = 0;
        for (int tick = 0; tick < seconds * 60; ++tick) {
            game.tick();
            largest = std::max(largest, button.localScale().x);
        }
        return largest;
    };
    EXPECT_FLOAT_EQ(largestOver(4), 1) << "under the first step";
    for (const char* step : {"TutorShop/Tab_hero", "CharUpgradeTutor/Slot_iventory_1/Open/Button_money",
                             "Perk_popup/Button_free", "TutorHelper/Tab_play"}) {
        game.tapWhenReady(step);
        game.run(0.6f);
    }
    EXPECT_GT(largestOver(3), 1.2f) << "back at play";
}

TEST_F(FooterTest, TheTutorialsWayBackWaitsForAWindowThatHasTakenTheFooterAway) {
    arriveAt(5);
    for (const char* step :
         {"TutorShop/Tab_hero", "CharUpgradeTutor/Slot_iventory_1/Open/Button_money", "Perk_popup/Button_free"}) {
        game.tapWhenReady(step);
        game.run(0.6f);
    }
    // Leaves the tutorial before its last step: the purchase opens a claim window, and the way
    // back can be pressed only after the claim.
    game.tap("Tab_store");
    game.tapWhenReady("DiscountBundle/Button_money", 1);
    game.run(3);
    game.tap("Store/Buy");
    game.run(1);
    game.tapWhenReady("PackClaim/Panel/Claim");
    game.tapWhenReady("TutorHelper/Tab_play");
    game.run(1);
    EXPECT_EQ(selected(), 2);
    EXPECT_FALSE(level().pause);
    // Play is the middle one of five buttons, so with its page open the icon must stand at half
    // the screen's width.
    EXPECT_NEAR(getObject("Tab_play/IconPlace/Icon").position().x, screenSize().x / 2, 0.5f);
    leaveCover();
}

} // namespace
} // namespace dustmark
