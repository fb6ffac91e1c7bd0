#include "engine/base/assets.h"
#include "game/core/save.h"
#include "game/core/static_setting.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "playtest/measurement.h"

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

using namespace dustmark;

namespace {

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
};

constexpr int lastContract = 2;
constexpr int townQuests = 20;

void stay(Driver&) {}

void playContract(Driver& driver) {
    play(driver, 40);
}

void playMatch(Driver& driver) {
    play(driver, 25);
}

void buildTown(Driver& driver) {
    for (int quest = 0; quest < townQuests; ++quest)
        play(driver);
}

constexpr std::array trials{
    Trial{"sniper", 75, nullptr, stay, 15},
    Trial{"gatling", 68, nullptr, stay, 10},
    Trial{"cannon", 57, nullptr, stay, 8},
    Trial{"shooter", 21, "93", playContract, 15},
    Trial{"deathmatch", 21, "deathmatch", playMatch, 15},
    Trial{"town", 21, StaticSetting::ArcadeScreenName, buildTown, 15},
};

/// The load is the scene's first entry in a fresh process, which is what a player waits for.
Measurement measure(const Trial& trial) {
    const std::filesystem::path folder = programFolder() / "benchmark-data";
    std::filesystem::remove_all(folder);
    Driver driver{{.dataFolder = folder, .now = DateTime::parse("2026-06-01T12:00:00+00:00")}};
    writeSave({.currLevel = trial.level, .currentContract = lastContract});
    pressOnToLobby(driver);
    if (trial.scene)
        driver.load(trial.scene);
    const double firstLoadMs = world().lastLoadMilliseconds();
    trial.approach(driver);
    Measurement cost = measurePlay(driver, trial.seconds);
    if (!driver.engineErrors().empty())
        fail("{}: {}", trial.name, driver.engineErrors().front());
    cost.loadMs = firstLoadMs;
    return cost;
}

std::string decimal(double value) {
    return fmt::format("{:.2f}", value);
}

template <class... Cells>
void printRow(const char* name, const Cells&... cells) {
    fmt::print("{:<12}", name);
    (fmt::print("{:>11}", cells), ...);
    fmt::print("\n");
    std::fflush(stdout);
}

void printMeasurement(const Trial& trial) {
    const auto [update, draw, drawn, loadMs, residentMb] = measure(trial);
    printRow(trial.name, decimal(update.median), decimal(update.p99), decimal(draw.median), decimal(draw.p99),
             drawn.drawCalls, drawn.triangles, std::lround(loadMs), std::lround(residentMb));
}

/// Each row in a process of its own, so that no row finds what another has already built and cached.
void printTable(const std::vector<std::string>& wanted) {
    printRow("", "update ms", "p99", "draw ms", "p99", "draw calls", "triangles", "load ms", "memory MB");
    printRow("limit", decimal(0.5), decimal(2), decimal(33), "", 150, 60'000, 150, 300);
    for (const Trial& trial : trials) {
        if (!wanted.empty() && std::ranges::find(wanted, trial.name) == wanted.end())
            continue;
        const pid_t child = fork();
        if (child == 0) {
            try {
                printMeasurement(trial);
                std::_Exit(0);
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "benchmark: %s\n", failure.what());
                std::_Exit(1);
            }
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            fail("cannot start a process for {}", trial.name);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail("{} did not finish", trial.name);
    }
}

} // namespace

int main(int argumentCount, char** arguments) try {
    CLI::App commandLine{"Lets the bots play the heaviest scene of each mode, and prints what it costs.", "benchmark"};
    std::vector<std::string> names, wanted;
    std::ranges::transform(trials, std::back_inserter(names), &Trial::name);
    commandLine.add_option("rows", wanted, "Only these")->check(CLI::IsMember(names));
    try {
        commandLine.parse(argumentCount, arguments);
        printTable(wanted);
        return 0;
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    }
} catch (const std::exception& failure) {
    std::fprintf(stderr, "benchmark: %s\n", failure.what());
    return 1;
}
