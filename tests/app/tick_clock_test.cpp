/*
 * Hands TickClock made-up time points and adds up the ticks it reports as due, so that no test has
 * to wait for real time.
 */
#include "app/tick_clock.h"

#include <gtest/gtest.h>

namespace dustmark {
namespace {

using namespace std::chrono_literals;
using Clock = TickClock::Clock;

TEST(TickClockTest, SixtyTicksFallDueInEachSecondHoweverTheFramesCome) {
    const Clock::time_point start{};
    TickClock everyFrame{start}, everyFourth{start};
    int frameTicks = 0, fourthTicks = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        // Sixty steps of 16667 us end at 1.00002 s, just past the sixtieth tick after the start.
        const Clock::time_point now = start + frame * 16667us;
        frameTicks += everyFrame.due(now, false);
        if (frame % 4 == 0)
            fourthTicks += everyFourth.due(now, false);
    }
    EXPECT_EQ(frameTicks, 61); // the first falls due at once
    EXPECT_EQ(fourthTicks, 61);
    EXPECT_GT(everyFrame.next(), start + 1s);
}

TEST(TickClockTest, AfterAStallOrAPauseTheGameGoesOnAndDoesNotRace) {
    const Clock::time_point start{};
    TickClock clock{start};
    EXPECT_EQ(clock.due(start, false), 1);
    // At most 200 ms of backlog, which is twelve ticks.
    EXPECT_EQ(clock.due(start + 5s, false), 12);
    // A paused call gives no ticks and sets the next one 50 ms ahead. The 54 seconds that follow
    // are again cut to twelve ticks.
    EXPECT_EQ(clock.due(start + 6s, true), 0);
    EXPECT_EQ(clock.next(), start + 6s + 50ms);
    EXPECT_EQ(clock.due(start + 60s, false), 12);
}

} // namespace
} // namespace dustmark
