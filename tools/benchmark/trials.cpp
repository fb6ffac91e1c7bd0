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

void enterLastContract(Driver& driver) {
    driver.load("93");
    play(driver, 40);
}

void enterMatch(Driver& driver) {
    driver.load("deathmatch");
    play(driver, 25);
}

void buildTown(Driver& driver) {
    driver.load(StaticSetting::ArcadeScreenName);
    for (int quest = 0; quest < townQuests; ++quest)
        play(driver);
}

constexpr std::array table{
    Trial{"sniper", 75, stay, 15},
    Trial{"gatling", 68, stay, 10},
    Trial{"cannon", 57, stay, 8},
    Trial{"shooter", 21, enterLastContract, 15},
    Trial{"deathmatch", 21, enterMatch, 15},
    Trial{"town", 21, buildTown, 15},
};

} // namespace

std::span<const Trial> trials() {
    return table;
}

const Trial* findTrial(std::string_view name) {
    const auto found = std::ranges::find_if(table, [&](const Trial& trial) { return trial.name == name; });
    return found == table.end() ? nullptr : &*found;
}

Measurement measure(const Trial& trial) {
    const std::filesystem::path folder = programFolder() / "benchmark-data";
    std::filesystem::remove_all(folder);
    Driver driver{{.dataFolder = folder, .now = DateTime::parse("2026-06-01T12:00:00+00:00")}};
    writeSave({.currLevel = trial.level, .currentContract = lastContract});
    pressOnToLobby(driver);
    trial.approach(driver);
    const Measurement cost = measurePlay(driver, trial.seconds);
    if (!driver.engineErrors().empty())
        fail("{}: {}", trial.name, driver.engineErrors().front());
    return cost;
}

} // namespace dustmark
