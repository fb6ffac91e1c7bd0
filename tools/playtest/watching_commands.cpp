#include "playtest/commands.h"
#include "playtest/watching.h"

namespace dustmark {
namespace {

void listObjects(Driver&, Arguments& arguments, Json& answer) {
    answer["items"] = describeObjects(arguments.empty() ? "" : arguments.rest());
}

} // namespace

Commands watchingCommands() {
    return {
        {"state", [](Driver&, Arguments&, Json& answer) { answer.update(describeState()); }},
        {"ui", [](Driver&, Arguments&, Json& answer) { answer["items"] = describeWidgets(); }},
        {"objects", listObjects},
        {"log", [](Driver& driver, Arguments&, Json& answer) { answer["lines"] = driver.takeLog(); }},
        {"sounds", [](Driver& driver, Arguments&, Json& answer) { answer["played"] = driver.takeSounds(); }},
        {"shot", [](Driver& driver, Arguments& arguments, Json&) { driver.screenshot(arguments.rest()); }},
    };
}

} // namespace dustmark
