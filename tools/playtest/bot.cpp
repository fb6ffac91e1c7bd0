/*
 * Gives a bot turn after turn until it reports an outcome or the driver's clock reaches the limit,
 * then lifts whatever fingers it left down.
 */
#include "playtest/bot.h"

#include "engine/input/input.h"

namespace dustmark {
namespace {

void liftFingers(Driver& driver) {
    if (!input().pointerDown())
        return;
    for (const Touch& touch : input().touches())
        input().release(touch.finger);
    // Lets a tick pass with the fingers up before the caller goes on.
    driver.tick();
}

} // namespace

std::unique_ptr<Bot> botForScene() {
    std::unique_ptr<Bot> bot = findBotForScene();
    if (!bot)
        throw Refusal{"no bot plays the scene \"{}\"", activeScene().name};
    return bot;
}

Outcome play(Driver& driver, Bot& bot, float limitSeconds) {
    const double end = driver.seconds() + limitSeconds;
    std::optional<Outcome> outcome;
    while (!(outcome = bot.outcome()) && driver.seconds() < end) {
        // A bot that took no tick gets one here; otherwise the clock would stand still and the
        // limit might never come.
        const std::int64_t before = driver.ticks();
        bot.act(driver);
        if (driver.ticks() == before)
            driver.tick();
    }
    liftFingers(driver);
    return outcome.value_or(Outcome::Timeout);
}

Outcome play(Driver& driver, float limitSeconds) {
    return play(driver, *botForScene(), limitSeconds);
}

const char* nameOf(Outcome outcome) {
    return outcome == Outcome::Win ? "win" : outcome == Outcome::Lose ? "lose" : "timeout";
}

} // namespace dustmark
