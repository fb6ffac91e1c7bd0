#pragma once

#include <cstdint>

namespace dustmark {

/// Every tick is this much real time, however fast the machine is.
inline constexpr float tickSeconds = 1.f / 60;

/// The clocks of a launch. They outlive a scene.
struct Time {
    /// Seconds of game time per real second.
    float scale = 1;
    /// Game time between two physics steps; any positive value.
    float physicsStep = 0.02f;

    /// Game time that this tick covers; during a physics step, that step.
    float delta = 0;
    float realDelta = tickSeconds;
    double now = 0;
    double realNow = 0;
    /// Game time since the running scene was loaded.
    double inScene = 0;
    std::int64_t frame = 0;
};

Time& time();

} // namespace dustmark
