/*
 * Puts the bots, the campaign, the monkey and the measurement behind commands. Each handler reads
 * its arguments, lets the work run to its end and writes the figures into the answer; a refusal on
 * the way is left to `execute`.
 */
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "playtest/commands.h"
#include "playtest/measurement.h"
#include "playtest/monkey.h"

namespace dustmark {
namespace {

constexpr float defaultPlaySeconds = 600;

void playScene(Driver& driver, Arguments& arguments, Json& answer) {
    // The driver's clock runs on from command to command, so the length is a difference.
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
    // The array goes into the answer before play begins and grows with each level won, so a
    // refusal halfway still leaves the finished levels in it.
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
    // Read ahead of the call, as the seed is the word after it and arguments of a call have no
    // fixed order.
    const float seconds = arguments.seconds();
    const MonkeyReport report = unleashMonkey(driver, seconds, arguments.empty() ? rng().bits() : arguments.integer());
    answer["seconds"] = report.secondsIn;
    answer["sceneLoads"] = report.sceneLoads;
    answer["widgets"] = report.widgets;
}

void bench(Driver& driver, Arguments& arguments, Json& answer) {
    // Merges the figures in beside "ok" instead of replacing the answer.
    answer.update(figuresOf(measurePlay(driver, arguments.seconds())));
}

} // namespace

Commands botCommands() {
    return {{"lobby", lobby},       {"play", playScene}, {"next", next},
            {"campaign", campaign}, {"monkey", monkey},  {"bench", bench}};
}

} // namespace dustmark
