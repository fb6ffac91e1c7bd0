#pragma once

#include <chrono>

namespace dustmark {

/// Says how many of the world's fixed ticks fall due at each frame, whoever drives the frames. A slow machine skips
/// drawing, never ticks; after a longer stall, such as a scene load or a hidden page, the game goes on from where it
/// was and does not race to catch up.
class TickClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit TickClock(Clock::time_point start = Clock::now()) : _next(start) {}

    /// The ticks due by `now`; none while paused.
    int due(Clock::time_point now, bool paused);
    /// When the next tick falls due, or when to look again while paused.
    Clock::time_point next() const { return _next; }

private:
    Clock::time_point _next;
};

} // namespace dustmark
