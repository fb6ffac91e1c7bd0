/*
 * Binds the words of the watching commands to functions that write into the command's JSON answer.
 * `state`, `ui`, `objects` and `meshes` look at the game and leave the driver alone, while `log`,
 * `sounds` and `shot` go through it.
 */
#include "playtest/commands.h"
#include "playtest/watching.h"

namespace dustmark {
namespace {

void listObjects(Driver&, Arguments& arguments, Json& answer) {
    // An empty name stands for the whole scene.
    answer["items"] = describeObjects(arguments.empty() ? "" : arguments.rest());
}

/// "meshes" or "meshes outline".
void listMeshes(Driver&, Arguments& arguments, Json& answer) {
    const std::string word = arguments.empty() ? "" : arguments.rest();
    if (!word.empty() && word != "outline")
        throw Refusal{"meshes takes nothing or \"outline\", not \"{}\"", word};
    // Merges the fields into the answer itself, so `hash` stands at its top level.
    answer.update(describeMeshes(word == "outline"));
}

} // namespace

Commands watchingCommands() {
    return {
        {"state", [](Driver&, Arguments&, Json& answer) { answer.update(describeState()); }},
        {"ui", [](Driver&, Arguments&, Json& answer) { answer["items"] = describeWidgets(); }},
        {"objects", listObjects},
        {"meshes", listMeshes},
        {"log", [](Driver& driver, Arguments&, Json& answer) { answer["lines"] = driver.takeLog(); }},
        {"sounds", [](Driver& driver, Arguments&, Json& answer) { answer["played"] = driver.takeSounds(); }},
        {"shot", [](Driver& driver, Arguments& arguments, Json&) { driver.screenshot(arguments.rest()); }},
    };
}

} // namespace dustmark
