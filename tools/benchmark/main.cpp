#include "benchmark/trials.h"

#include <CLI/CLI.hpp>

using namespace dustmark;

namespace {

template <class... Cells>
void printRow(const char* name, const Cells&... cells) {
    fmt::print("{:<12}", name);
    (fmt::print("{:>11}", cells), ...);
    fmt::print("\n");
    std::fflush(stdout);
}

void printTable(const std::vector<std::string>& wanted) {
    const auto decimal = [](double value) { return fmt::format("{:.2f}", value); };
    printRow("", "update ms", "p99", "draw ms", "p99", "draw calls", "triangles", "load ms", "memory MB");
    printRow("limit", decimal(0.5), decimal(2), decimal(33), "", 150, 60'000, 150, 300);
    for (const Trial& trial : trials()) {
        if (!wanted.empty() && std::ranges::find(wanted, trial.name) == wanted.end())
            continue;
        const auto [update, draw, drawn, loadMs, residentMb] = measure(trial);
        printRow(trial.name, decimal(update.median), decimal(update.p99), decimal(draw.median), decimal(draw.p99),
                 drawn.drawCalls, drawn.triangles, std::lround(loadMs), std::lround(residentMb));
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
        return commandLine.exit(help);
    }
} catch (const std::exception& failure) {
    std::fprintf(stderr, "benchmark: %s\n", failure.what());
    return 1;
}
