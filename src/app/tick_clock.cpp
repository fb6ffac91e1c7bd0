/*
 * Counts fixed ticks against a steady clock by moving one due time forward.
 */
#include "app/tick_clock.h"

#include "engine/scene/time.h"

#include <algorithm>

namespace dustmark {
namespace {

constexpr auto tickLength = std::chrono::round<TickClock::Clock::duration>(std::chrono::duration<double>{tickSeconds});
constexpr auto longestBacklog = std::chrono::milliseconds{200};
constexpr auto pausedNap = std::chrono::milliseconds{50};

} // namespace

int TickClock::due(Clock::time_point now, bool paused) {
    if (paused) {
        _next = now + pausedNap;
        return 0;
    }
    // After a stall of three seconds the due time jumps to 200 ms ago, so only that much is caught
    // up.
    _next = std::max(_next, now - longestBacklog);
    int ticks = 0;
    for (; _next <= now; _next += tickLength)
        ++ticks;
    return ticks;
}

} // namespace dustmark
