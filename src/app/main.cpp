#include "app/application.h"
#include "engine/audio/audio_device.h"
#include "engine/render/window.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <random>
#include <thread>

using namespace dustmark;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto tickLength = std::chrono::round<Clock::duration>(std::chrono::duration<double>{tickSeconds});
/// After a longer stall, such as a scene load, the game goes on from where it was and does not race to catch up.
constexpr auto longestBacklog = std::chrono::milliseconds{200};
constexpr auto pausedNap = std::chrono::milliseconds{50};

void play(const LaunchOptions& options) {
    Application application{options};
    Window window{"Dustmark", options.screenSize};
    const auto speakers = AudioDevice::open();
    application.start();

    bool paused = false;
    auto nextTick = Clock::now();
    for (window.pollEvents(); !window.closeRequested(); window.pollEvents()) {
        if (paused == window.focused()) {
            paused = !paused;
            world().setPaused(paused);
            if (speakers)
                speakers->setPaused(paused);
        }
        const auto now = Clock::now();
        nextTick = paused ? now + pausedNap : std::max(nextTick, now - longestBacklog);
        for (; nextTick <= now; nextTick += tickLength)
            world().tick();
        guarded(world().sceneTop(), [&] { window.draw(); });
        std::this_thread::sleep_until(nextTick);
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
        if (options.dataFolder.empty())
            options.dataFolder = userDataFolder("dustmark");
        play(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    }
} catch (const std::exception& failure) {
    std::fprintf(stderr, "dustmark: %s\n", failure.what());
    return 1;
}
