#include "playtest/commands.h"

namespace dustmark {
namespace {

using nlohmann::json;

int fingerOf(Arguments& arguments) {
    return arguments.empty() ? 0 : arguments.integer();
}

template <void (Driver::*touch)(Vec2, int)>
void touchAt(Driver& driver, Arguments& arguments, json&) {
    const float x = arguments.number();
    const float y = arguments.number();
    (driver.*touch)({x, y}, fingerOf(arguments));
}

} // namespace

Commands actingCommands() {
    return {
        {"run", [](Driver& driver, Arguments& arguments, json&) { driver.run(arguments.seconds()); }},
        {"down", touchAt<&Driver::down>},
        {"move", touchAt<&Driver::move>},
        {"up", [](Driver& driver, Arguments& arguments, json&) { driver.up(fingerOf(arguments)); }},
        {"tap", [](Driver& driver, Arguments& arguments, json&) { driver.tap(arguments.rest()); }},
        {"key", [](Driver& driver, Arguments& arguments, json&) { driver.pressKey(arguments.rest()); }},
        {"text", [](Driver& driver, Arguments& arguments, json&) { driver.type(arguments.rest()); }},
        {"suspend", [](Driver& driver, Arguments&, json&) { driver.suspend(); }},
        {"resume", [](Driver& driver, Arguments&, json&) { driver.resume(); }},
        {"load", [](Driver& driver, Arguments& arguments, json&) { driver.load(arguments.rest()); }},
    };
}

} // namespace dustmark
