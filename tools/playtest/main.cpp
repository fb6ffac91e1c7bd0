/*
 * Reads commands from standard input, runs them one after another on a single driver and prints
 * each answer. main() first turns the command line into launch options; an exception that leaves
 * it, or the commands, ends the program with a message and exit code 1.
 */
#include "playtest/commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace dustmark;

namespace {

void answerCommands(const LaunchOptions& options) {
    Driver driver{options};
    driver.echoesLog = true;
    for (std::string line; std::getline(std::cin, line);)
        if (!Arguments{line}.empty())
            std::cout << execute(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

} // namespace

int main(int argumentCount, char** arguments) try {
    CLI::App commandLine{"Plays Dustmark without a window: one command a line in, one line of JSON out.", "playtest"};
    LaunchOptions options;
    std::string size = "540x960", now;
    commandLine.add_option("--data", options.dataFolder, "Where saves are kept")->type_name("DIR")->required();
    commandLine.add_option("--seed", options.seed, "Of the game's random numbers")->capture_default_str();
    commandLine.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
    commandLine.add_option("--now", now, "Where the calendar begins, such as 2026-12-26T12:00:00+00:00");
    commandLine.add_flag("--dev", options.developerMode, "Show the developer menus");
    commandLine.set_version_flag("--version", "Dustmark playtest " DUSTMARK_VERSION);
    try {
        commandLine.parse(argumentCount, arguments);
        options.screenSize = parseScreenSize(size);
        options.now = DateTime::parse(now);
        if (!now.empty() && !options.now)
            fail("\"{}\" is no date and time", now);
        answerCommands(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version leave parse() as exceptions too; exit() prints their text and returns
        // 0. Real parse errors pass on to the outer handler.
        return commandLine.exit(helpOrVersion);
    }
} catch (const std::exception& failure) {
    std::fprintf(stderr, "playtest: %s\n", failure.what());
    return 1;
}
