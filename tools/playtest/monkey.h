#pragma once

#include "playtest/driver.h"

#include <map>

namespace dustmark {

struct MonkeyReport {
    /// Real seconds by mode: "sniper", "curve", "town", "shooter", "arena".
    std::map<std::string, double> secondsIn;
    int sceneLoads = 0;
    /// How many different widgets it pressed.
    int widgets = 0;
};

/// Plays at random, with several fingers, while the application is suspended and closed, the calendar jumps and the
/// outside services fail, until it has spent `seconds` in the running scene's mode. It is brought back when it strays.
/// Refuses, with its last deeds, at the first engine error and when it finds no way out of a scene.
MonkeyReport unleashMonkey(Driver& driver, float seconds, std::uint64_t seed);

} // namespace dustmark
