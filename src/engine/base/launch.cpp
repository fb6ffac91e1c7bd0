/*
 * Holds the running launch's data folder and a stack of clean-up actions that run when the launch
 * ends. `perLaunch` registers each instance's deletion through `atEnd`, so the newest goes first.
 * The folder is cleared last, so the actions can still read it.
 */
#include "engine/base/launch.h"

#include "engine/base/log.h"

#include <optional>
#include <vector>

namespace dustmark {
namespace {

std::optional<std::filesystem::path> runningDataFolder;
std::vector<std::function<void()>> endActions;

void runEndActions() {
    while (!endActions.empty()) {
        // Taken off the list before it runs, because an action may add another, which this loop
        // then runs too.
        const auto action = std::move(endActions.back());
        endActions.pop_back();
        action();
    }
}

} // namespace

Launch::Launch(std::filesystem::path dataFolder) {
    if (runningDataFolder)
        fail("a launch is already running");
    runEndActions(); // whatever was made between two launches
    runningDataFolder = std::move(dataFolder);
}

Launch::~Launch() {
    runEndActions();
    runningDataFolder.reset();
}

void Launch::atEnd(std::function<void()> action) {
    endActions.push_back(std::move(action));
}

const std::filesystem::path& dataFolder() {
    if (!runningDataFolder)
        fail("there is no data folder outside a launch");
    return *runningDataFolder;
}

} // namespace dustmark
