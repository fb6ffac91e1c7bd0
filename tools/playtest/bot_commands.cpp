#include "engine/render/screenshot.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "playtest/commands.h"
#include "playtest/monkey.h"

#include <unistd.h>

#include <chrono>
#include <fstream>

namespace dustmark {
namespace {

constexpr float defaultPlaySeconds = 600;

void playScene(Driver& driver, Arguments& arguments, Json& answer) {
    const double began = driver.seconds();
    answer["result"] = nameOf(play(driver, arguments.empty() ? defaultPlaySeconds : arguments.seconds()));
    answer["seconds"] = driver.seconds() - began;
}

void lobby(Driver& driver, Arguments&, Json&) {
    pressOnToLobby(driver);
}

void next(Driver& driver, Arguments&, Json&) {
    pressOnToNextLevel(driver);
}

void campaign(Driver& driver, Arguments& arguments, Json& answer) {
    Json& levels = answer["levels"] = Json::array();
    playCampaign(driver, arguments.integer(), [&levels](const LevelReport& report) {
        levels.push_back({{"level", report.level},
                          {"scene", report.scene},
                          {"tries", report.tries},
                          {"seconds", report.seconds},
                          {"shots", report.shots}});
    });
}

void monkey(Driver& driver, Arguments& arguments, Json& answer) {
    const float seconds = arguments.seconds();
    const MonkeyReport report = unleashMonkey(driver, seconds, arguments.empty() ? rng().bits() : arguments.integer());
    answer["seconds"] = report.secondsIn;
    answer["sceneLoads"] = report.sceneLoads;
    answer["widgets"] = report.widgets;
}

/// Draws and times every tick for as long as it lives.
struct Stopwatch : Entity {
    std::vector<double> updateMs, drawMs;
    DrawStatistics most;

    void record(double tickMs) {
        const auto began = std::chrono::steady_clock::now();
        const DrawStatistics drawn = drawUnseen();
        drawMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        updateMs.push_back(tickMs);
        most = {std::max(most.drawCalls, drawn.drawCalls), std::max(most.triangles, drawn.triangles)};
    }
};

Json summaryOf(std::vector<double> times) {
    std::ranges::sort(times);
    return {{"median", times[times.size() / 2]}, {"p99", times[times.size() * 99 / 100]}};
}

double residentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void bench(Driver& driver, Arguments& arguments, Json& answer) {
    const double end = driver.seconds() + std::max(arguments.seconds(), tickSeconds);
    drawUnseen(); // making the context and the shaders is no part of a frame
    Stopwatch stopwatch;
    driver.ticked.subscribe(stopwatch, &Stopwatch::record);
    if (const std::unique_ptr<Bot> bot = findBotForScene())
        play(driver, *bot, static_cast<float>(end - driver.seconds()));
    while (driver.seconds() < end)
        driver.tick();
    answer["updateMs"] = summaryOf(stopwatch.updateMs);
    answer["drawMs"] = summaryOf(stopwatch.drawMs);
    answer["drawCalls"] = stopwatch.most.drawCalls;
    answer["triangles"] = stopwatch.most.triangles;
    answer["loadMs"] = world().lastLoadMilliseconds();
    answer["rssMb"] = residentMegabytes();
}

} // namespace

Commands botCommands() {
    return {{"lobby", lobby},       {"play", playScene}, {"next", next},
            {"campaign", campaign}, {"monkey", monkey},  {"bench", bench}};
}

} // namespace dustmark
