#pragma once

#include "engine/render/draw_statistics.h"
#include "playtest/driver.h"

#include <nlohmann/json.hpp>

namespace dustmark {

/// What a stretch of play cost.
struct Measurement {
    struct Times {
        double median, p99;
    };

    Times updateMs, drawMs;
    /// The maxima.
    DrawStatistics drawn;
    /// Of the last scene that was loaded.
    double loadMs;
    double residentMb;
};

/// What the program holds now: its resident pages on the desktop; in a browser, the WebAssembly memory up to the
/// heap's end, which it never gives back.
double residentMegabytes();

/// Lets the scene's bot, if it has one, play on for that long, while every tick is timed and drawn to completion.
Measurement measurePlay(Driver& driver, float seconds);

/// As `bench` answers: "updateMs", "drawMs", "drawCalls", "triangles", "loadMs" and "rssMb".
Json figuresOf(const Measurement& cost);

} // namespace dustmark
