#pragma once

#include "playtest/measurement.h"

#include <span>

namespace dustmark {

/// The heaviest stretch of one kind of play.
struct Trial {
    const char* name;
    /// Whose lobby the game launches into.
    int level;
    /// What is entered from the lobby; none for the level itself.
    const char* scene;
    /// Gets from the scene's entry to where the measuring begins.
    void (*approach)(Driver&);
    float seconds;
    /// Gets into the scene from the lobby by touches, where there is no `scene` to load.
    void (*enter)(Driver&) = nullptr;
};

/// One row of the benchmark for each mode, in the order of its table.
std::span<const Trial> trials();
/// Null when there is none of that name.
const Trial* findTrial(std::string_view name);

/// Plays the trial from a fresh data folder with a fixed seed and calendar, so that every run sees the same game.
/// The load is the scene's first entry, which is what a player waits for when the process is fresh. Fails on an engine
/// error.
Measurement measure(const Trial& trial);

} // namespace dustmark
