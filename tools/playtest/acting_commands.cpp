/*
 * Turns the acting lines of the command language into calls on the driver. Each entry takes its
 * arguments off the line in the order they are written and hands them on. None of them adds to the
 * answer.
 */
#include "playtest/commands.h"

namespace dustmark {
namespace {

// The finger may be left out: after the coordinates, "down 3 4" gives finger 0 and "down 3 4 1"
// finger 1.
int fingerOf(Arguments& arguments) {
    return arguments.empty() ? 0 : arguments.integer();
}

template <void (Driver::*touch)(Vec2, int)>
void touchAt(Driver& driver, Arguments& arguments, Json&) {
    // Each read takes a word off the line, and C++ does not fix the order of a call's arguments,
    // so x and y are read in statements of their own.
    const float x = arguments.number();
    const float y = arguments.number();
    (driver.*touch)({x, y}, fingerOf(arguments));
}

} // namespace

Commands actingCommands() {
    return {
        {"run", [](Driver& driver, Arguments& arguments, Json&) { driver.run(arguments.seconds()); }},
        {"down", touchAt<&Driver::down>},
        {"move", touchAt<&Driver::move>},
        {"up", [](Driver& driver, Arguments& arguments, Json&) { driver.up(fingerOf(arguments)); }},
        {"cancel", [](Driver& driver, Arguments& arguments, Json&) { driver.cancel(fingerOf(arguments)); }},
        {"tap", [](Driver& driver, Arguments& arguments, Json&) { driver.tap(arguments.rest()); }},
        {"key", [](Driver& driver, Arguments& arguments, Json&) { driver.pressKey(arguments.rest()); }},
        {"text", [](Driver& driver, Arguments& arguments, Json&) { driver.type(arguments.rest()); }},
        {"suspend", [](Driver& driver, Arguments&, Json&) { driver.suspend(); }},
        {"resume", [](Driver& driver, Arguments&, Json&) { driver.resume(); }},
        {"load", [](Driver& driver, Arguments& arguments, Json&) { driver.load(arguments.rest()); }},
    };
}

} // namespace dustmark
