/*
 * Prints a table of what each trial costs in time, drawing and memory, under a row of limits to
 * compare with. The parent prints the heading and then forks once for each trial, waiting for the
 * child to measure and print its row before it starts the next. A failed trial ends the whole run.
 */
#include "benchmark/trials.h"

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

using namespace dustmark;

namespace {

std::string decimal(double value) {
    return fmt::format("{:.2f}", value);
}

template <class... Cells>
void printRow(const char* name, const Cells&... cells) {
    fmt::print("{:<12}", name);
    (fmt::print("{:>11}", cells), ...);
    fmt::print("\n");
    // A child ends with _Exit, which does not flush, so its row would be lost without this. It
    // also keeps a fork from copying text that still waits in the buffer.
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
    // Only printed for the reader: no row fails by exceeding it.
    printRow("limit", decimal(0.5), decimal(2), decimal(33), "", 150, 60'000, 150, 300);
    for (const Trial& trial : trials()) {
        // Rows keep the table's order, whatever order they were asked for in.
        if (!wanted.empty() && std::ranges::find(wanted, trial.name) == wanted.end())
            continue;
        const pid_t child = fork();
        if (child == 0) {
            try {
                printMeasurement(trial);
                // Leaves without running the exit handlers and static destructors that the child
                // has inherited.
                std::_Exit(0);
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "benchmark: %s\n", failure.what());
                std::_Exit(1);
            }
        }
        int status = 0;
        // A failed fork must not reach waitpid, for which -1 means any child.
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
    std::ranges::transform(trials(), std::back_inserter(names), &Trial::name);
    commandLine.add_option("rows", wanted, "Only these")->check(CLI::IsMember(names));
    try {
        commandLine.parse(argumentCount, arguments);
        printTable(wanted);
        return 0;
    } catch (const CLI::Success& help) {
        // Asking for help lands here; a wrong argument goes on to the outer handler and returns 1.
        return commandLine.exit(help);
    }
} catch (const std::exception& failure) {
    std::fprintf(stderr, "benchmark: %s\n", failure.what());
    return 1;
}
