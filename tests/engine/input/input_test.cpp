/*
 * Feeds raw finger and key events into the input and checks what game code sees tick by tick.
 * Events wait until a tick takes them, and a press, the moves after it and the lift come out on
 * successive ticks even if they arrived together. A FingerHold follows one finger across those
 * ticks and remembers how it ended.
 */
#include "engine/input/input.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, AFlickWithinOneTickIsSeenStepByStep) {
    input().press(0, {0.5f, 0.5f});
    input().move(0, {0.6f, 0.5f});
    // Both moves arrive in one tick as a single delta, from 0.5 to 1 of the width, so half the
    // screen in pixels.
    input().move(0, {1, 0.5f});
    input().release(0);
    tick();
    EXPECT_TRUE(input().pointerPressed());
    tick();
    EXPECT_TRUE(input().pointerDown());
    EXPECT_EQ(input().touches().at(0).delta, Vec2(screenSize().x / 2, 0));
    tick();
    EXPECT_TRUE(input().pointerReleased());
    tick();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, TheSecondFingerBecomesTheFirstWhenThatIsLifted) {
    input().press(0, {0.2f, 0.2f});
    input().press(1, {0.8f, 0.8f});
    tick();
    input().release(0);
    // Finger 0 is still listed as ended on the first tick and gone on the second.
    tick(2);
    EXPECT_TRUE(input().pointerDown());
    EXPECT_EQ(input().touches().at(0).finger, 1);
}

TEST_F(InputTest, AHoldKeepsTheFingerThatBeganItAndTakesNoneThatRestedBesideIt) {
    FingerHold hold;
    // Turns a missing touch into -1, which is no finger's number.
    const auto held = [&] {
        const Touch* touch = hold.follow();
        return touch ? touch->finger : -1;
    };
    input().press(0, {0.2f, 0.2f});
    tick();
    EXPECT_EQ(held(), 0);
    input().press(1, {0.8f, 0.8f});
    tick();
    EXPECT_EQ(held(), 0);
    input().release(0);
    tick(2);
    // Finger 1 is still down, but it was down before the hold was free.
    EXPECT_EQ(held(), -1);

    input().press(0, {0.5f, 0.5f});
    tick();
    EXPECT_EQ(held(), 0) << "a new press";
    hold.take(1);
    EXPECT_EQ(held(), 1);
    input().release(1);
    tick();
    EXPECT_EQ(held(), -1) << "finger 0 was down when the hold was handed over";
}

TEST_F(InputTest, ACancelledFingerEndsAsALiftMarkedSoAndAHoldCanTellItLater) {
    FingerHold hold;
    input().press(0, {0.2f, 0.2f});
    input().move(0, {0.3f, 0.2f});
    input().cancel(0);
    // Press, move and lift take one tick each, so the third shows the end.
    tick(3);
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touches()[0].phase, Touch::Phase::Ended) << "after the move, as a release";
    EXPECT_TRUE(input().touches()[0].cancelled);
    tick(2);
    EXPECT_EQ(hold.follow(), nullptr);

    input().press(0, {0.5f, 0.5f});
    tick();
    ASSERT_NE(hold.follow(), nullptr);
    input().release(0);
    tick(3);
    EXPECT_EQ(hold.follow(), nullptr);
    EXPECT_FALSE(hold.cancelled()) << "a lift";

    input().press(1, {0.5f, 0.5f});
    tick();
    ASSERT_NE(hold.follow(), nullptr);
    input().cancelAll();
    // The hold is not asked on the tick of the cancel itself.
    tick(3);
    EXPECT_EQ(hold.follow(), nullptr);
    EXPECT_TRUE(hold.cancelled()) << "seen some ticks late";
}

TEST_F(InputTest, AKeyTappedWithinOneTickIsPressedAndHeldForOneTick) {
    // Twice within one tick: each press has a tick of its own.
    for (int press = 0; press < 2; ++press) {
        input().pressKey("4");
        input().releaseKey("4");
    }
    for (int tick = 0; tick < 2; ++tick) {
        // The loop variable hides the method of the same name.
        this->tick();
        EXPECT_TRUE(input().keyPressed("4")) << tick;
        EXPECT_TRUE(input().keyHeld("4")) << tick;
    }
    this->tick();
    EXPECT_FALSE(input().keyPressed("4") || input().keyHeld("4"));
}

} // namespace
} // namespace dustmark
