/*
 * Runs the desktop game: the command line becomes launch options, and a loop then drives the world
 * until the window is asked to close. Each pass takes in the window's events, runs the ticks the
 * clock finds due, draws once and sleeps until the next tick. A std::exception that reaches main
 * is printed to stderr and gives exit code 1.
 */
#include "app/application.h"
#include "app/tick_clock.h"
#include "engine/audio/audio_device.h"
#include "engine/render/window.h"

#include <CLI/CLI.hpp>

#include <random>
#include <thread>

using namespace dustmark;

namespace {

void play(const LaunchOptions& options) {
    Application application{options};
    Window window{"Dustmark", options.screenSize};
    const auto speakers = AudioDevice::open();
    application.start();

    bool paused = false;
    TickClock clock;
    for (window.pollEvents(); !window.closeRequested(); window.pollEvents()) {
        // Equal values mean the pause is out of step: running without focus, or paused with it.
        // The switch is therefore passed on once per change, not on each pass.
        if (paused == window.focused()) {
            paused = !paused;
            world().setPaused(paused);
            if (speakers)
                speakers->setPaused(paused);
        }
        for (int ticks = clock.due(TickClock::Clock::now(), paused); ticks > 0; --ticks)
            world().tick();
        guarded(world().sceneTop(), [&] { window.draw(); });
        std::this_thread::sleep_until(clock.next());
    }
}

} // namespace

int main(int argumentCount, char** arguments) try {
    CLI::App commandLine{"Dustmark, a frontier shooting game. The mouse is your finger.", "dustmark"};
    LaunchOptions options{.seed = std::random_device{}()};
    std::string size = "540x960";
    commandLine.add_option("--data", options.dataFolder, "Where saves are kept, if not in your data folder")
        ->type_name("DIR");
    commandLine.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    commandLine.add_flag("--dev", options.developerMode, "Show the developer menus");
    commandLine.set_version_flag("--version", "Dustmark " DUSTMARK_VERSION);
    try {
        commandLine.parse(argumentCount, arguments);
        options.screenSize = parseScreenSize(size);
        if (commandLine.count("--data") == 0)
            options.dataFolder = userDataFolder("dustmark");
        play(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 throws for --help and --version too; this prints their text. Real parse errors go
        // to the outer handler.
        return commandLine.exit(helpOrVersion);
    }
} catch (const std::exception& failure) {
    std::fprintf(stderr, "dustmark: %s\n", failure.what());
    return 1;
}
