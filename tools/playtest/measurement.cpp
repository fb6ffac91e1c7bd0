/*
 * Measures a stretch of play. A stopwatch subscribes to the driver's ticks, draws after each of
 * them and records both costs, while the scene's bot or plain ticks fill the time. The samples are
 * then reduced to a median and a 99th percentile.
 */
#include "playtest/measurement.h"

#include "engine/render/screenshot.h"
#include "playtest/bot.h"

#include <chrono>

namespace dustmark {
namespace {

/// Draws and times every tick for as long as it lives.
struct Stopwatch : Entity {
    std::vector<double> updateMs, drawMs;
    DrawStatistics most;

    // The driver took `tickMs` before it raised the event, so the drawing done here is not in it.
    void record(double tickMs) {
        const auto began = std::chrono::steady_clock::now();
        const DrawStatistics drawn = drawUnseen();
        drawMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        updateMs.push_back(tickMs);
        most = {std::max(most.drawCalls, drawn.drawCalls), std::max(most.triangles, drawn.triangles)};
    }
};

Measurement::Times summaryOf(std::vector<double> times) {
    std::ranges::sort(times);
    // Needs at least one sample. Of 200 sorted times it takes those at 100 and 198; of a single
    // one, the same twice.
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

} // namespace

Measurement measurePlay(Driver& driver, float seconds) {
    // At least one tick long, even for 0 seconds, so that summaryOf() has something to index.
    const double end = driver.seconds() + std::max(seconds, tickSeconds);
    drawUnseen(); // making the context and the shaders is no part of a frame
    Stopwatch stopwatch;
    driver.ticked.subscribe(stopwatch, &Stopwatch::record);
    if (const std::unique_ptr<Bot> bot = findBotForScene())
        play(driver, *bot, static_cast<float>(end - driver.seconds()));
    // Fills what is left when there is no bot or it stops early.
    while (driver.seconds() < end)
        driver.tick();
    return {summaryOf(stopwatch.updateMs), summaryOf(stopwatch.drawMs), stopwatch.most, world().lastLoadMilliseconds(),
            residentMegabytes()};
}

Json figuresOf(const Measurement& cost) {
    const auto times = [](Measurement::Times times) { return Json{{"median", times.median}, {"p99", times.p99}}; };
    return {{"updateMs", times(cost.updateMs)},  {"drawMs", times(cost.drawMs)}, {"drawCalls", cost.drawn.drawCalls},
            {"triangles", cost.drawn.triangles}, {"loadMs", cost.loadMs},        {"rssMb", cost.residentMb}};
}

} // namespace dustmark
