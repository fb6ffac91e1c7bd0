#pragma once

#include "playtest/driver.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace dustmark {

/// One thing that a player does that spends or wins, for the crash sweep.
struct Spending {
    std::string name;
    /// Brings a fresh game (a driver on an empty data folder, not yet launched) to just before the act.
    std::function<void(Driver&)> prepare;
    /// Does it by touch, and waits until all that it changes is shown.
    std::function<void(Driver&)> act;
    /// Saved values, as places such as "/main/timeToPlayAllTime", that move with the time played rather than with the
    /// act, and so are left out of the comparison.
    std::vector<std::string> ignored = {};
};

/// Runs the act once to hear each file operation that it makes, then:
/// - for each operation, takes the data folder as the program would leave it if it ended just before that operation,
///   starts the game again on it and plays for a few seconds, and expects every saved value that the act changes to be
///   all as before the act or all as after it, never a mix;
/// - for each operation, runs the act again with that one operation failing, and expects the game to go on, to say that
///   progress cannot be saved, and a few seconds later to have saved all that the act changed, as a start on the
///   folder reads it.
/// Failures are reported to the running test, each naming the operation.
void sweep(const Spending& spending);

/// Names it in a test's output.
void PrintTo(const Spending& spending, std::ostream* out);
/// Its name's letters and digits, as the name of a test of a table of them.
std::string testNameOf(const Spending& spending);

} // namespace dustmark
