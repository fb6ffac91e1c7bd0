/*
 * Checks that date texts parse and print without loss, that malformed ones give no value, and that
 * an injected calendar advances with the ticks.
 */
#include "engine/base/calendar.h"

#include "support/world_fixture.h"

namespace dustmark {
namespace {

TEST(DateTime, RoundTripsAndKeepsItsOwnClock) {
    const DateTime time = DateTime::parse("2026-12-31T01:04:05.1234567+03:00").value();
    EXPECT_EQ(time.toText(), "2026-12-31T01:04:05.1234567+03:00");
    // The offset is in minutes: 01:04 at +03:00 is 22:04 UTC the day before, and 3:30 less is
    // 18:34.
    EXPECT_EQ(time.withOffset(-210).toText(), "2026-12-30T18:34:05.1234567-03:30");
    EXPECT_EQ(time.date().addDays(3).toText(), "2027-01-03T00:00:00.0000000+03:00");
    EXPECT_EQ(time.hour(), 1);
    EXPECT_EQ(DateTime::parse("1970-01-01T00:00:00Z")->utcTicks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime{}.toText(), "0001-01-01T00:00:00.0000000+00:00");

    for (const char* text :
         {"", "soon", "2026-02-30", "2026-12-31T24:00:00", "2026-12-31T01:04", "2026-12-31T01:04:05+3"})
        EXPECT_FALSE(DateTime::parse(text)) << text;
}

using InjectedCalendar = WorldTest;

TEST_F(InjectedCalendar, MovesWithTheTicksWhateverTheTimeScale) {
    calendar().inject(DateTime::parse("2026-12-26T23:59:59-05:00").value());
    // Game time stands still, yet 120 ticks move the calendar two seconds, across midnight.
    time().scale = 0;
    tick(120);
    EXPECT_EQ(calendar().now().toText(), "2026-12-27T00:00:01.0000000-05:00");
}

} // namespace
} // namespace dustmark
