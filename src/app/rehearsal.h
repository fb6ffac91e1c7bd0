#pragma once

#include "engine/base/math.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dustmark {

/// A scene that was played in a rehearsal.
struct Rehearsed {
    std::string scene;
    /// Whether a touch found the level's fire button.
    bool fired = false;
};

/// Plays a few seconds of each kind of scene with a few touches, headless, from a fresh data folder at `scratchFolder`,
/// and leaves nothing behind but that folder. Nothing is drawn and nothing sounds.
///
/// A browser compiles the game's code only as it first runs, and at first into slow code. In a browser this runs in a
/// worker on the page's own compiled module while the first screen waits for a touch (web/rehearsal.js): what the
/// worker has run is compiled for the page as well, so that neither the first scene's load nor the first shots wait
/// for the compiler. Throws where the game itself would not start, or the scratch folder cannot be written.
std::vector<Rehearsed> rehearse(const std::filesystem::path& scratchFolder, glm::ivec2 screenSize);

} // namespace dustmark
