/*
 * Holds the table of trials and plays one of them for measurement. A trial starts from a new save
 * at its level, goes on from the lobby to its scene, lets its approach bring the play to the heavy
 * part, and is measured from there.
 */
#include "benchmark/trials.h"

#include "engine/base/assets.h"
#include "game/core/save.h"
#include "game/core/static_setting.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"

namespace dustmark {
namespace {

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

/// The curve bullet's challenge, from the lobby's button for the challenges.
void enterCurveBullet(Driver& driver) {
    driver.tapWhenReady("Button_challenges");
    driver.tapWhenReady("Slot_curve_bullet/Button_Start");
    if (!driver.runUntil([] { return activeScene().name.starts_with("level_curve"); }, 20))
        fail("the curve bullet's challenge did not begin");
}

// Where both the scene and `enter` are null, the trial stays with what the lobby of its level
// offers.
constexpr std::array table{
    Trial{"sniper", 75, nullptr, stay, 15},
    Trial{"gatling", 68, nullptr, stay, 10},
    Trial{"cannon", 57, nullptr, stay, 8},
    Trial{"shooter", 21, "93", playContract, 15},
    Trial{"deathmatch", 21, "deathmatch", playMatch, 15},
    Trial{"town", 21, StaticSetting::ArcadeScreenName, buildTown, 15},
    Trial{"curve", 21, nullptr, stay, 15, enterCurveBullet},
};

} // namespace

std::span<const Trial> trials() {
    return table;
}

const Trial* findTrial(std::string_view name) {
    const auto found = std::ranges::find_if(table, [&](const Trial& trial) { return trial.name == name; });
    // Points into the constant table, so it stays valid for the whole run.
    return found == table.end() ? nullptr : &*found;
}

Measurement measure(const Trial& trial) {
    const std::filesystem::path folder = programFolder() / "benchmark-data";
    // A save left by an earlier run would change the game that is measured.
    std::filesystem::remove_all(folder);
    Driver driver{{.dataFolder = folder, .now = DateTime::parse("2026-06-01T12:00:00+00:00")}};
    // Written before the lobby is reached, so that it opens on the trial's level.
    writeSave({.currLevel = trial.level, .currentContract = lastContract});
    pressOnToLobby(driver);
    if (trial.scene)
        driver.load(trial.scene);
    else if (trial.enter)
        trial.enter(driver);
    // Read before the approach, which may load further scenes and so replace the figure.
    const double firstLoadMs = world().lastLoadMilliseconds();
    trial.approach(driver);
    Measurement cost = measurePlay(driver, trial.seconds);
    if (!driver.engineErrors().empty())
        fail("{}: {}", trial.name, driver.engineErrors().front());
    cost.loadMs = firstLoadMs;
    return cost;
}

} // namespace dustmark
