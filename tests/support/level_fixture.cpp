/*
 * Takes a game from a written save to the lobby, ends levels at will, and gathers analytics events
 * for tests to query. The endings act on the running level directly, then run the game until the
 * window appears. Event queries build on one list that grows with each call.
 */
#include "support/level_fixture.h"

#include "playtest/campaign.h"

namespace dustmark {

void LevelTest::enterLevel(int number, Save save) {
    if (game.launched())
        game.relaunch();
    save.currLevel = number;
    writeSave(save);
    pressOnToLobby(game);
}

void LevelTest::winAtOnce() {
    canvas().HideAndShowAllElementOnStartLevel();
    level().AttamptEnemy();
    // Waves send their bandits in by and by.
    const auto won = [] {
        level().skipLevelRewards();
        return level().LevelWIN;
    };
    ASSERT_TRUE(game.runUntil(won, 60));
    ASSERT_TRUE(game.runUntil([] { return canvas().winWindows->active(); }));
}

void LevelTest::loseAtOnce() {
    level().heroDead();
    ASSERT_TRUE(game.runUntil([] { return canTap("RESTART_Button"); }));
}

std::vector<LevelTest::Params> LevelTest::sent(std::string_view name) {
    // Taking events removes them from the driver, so they are kept here for later queries under
    // other names.
    for (const auto& event : game.takeEvents())
        if (event["service"] == "analytics") {
            Params& params = _events.emplace_back(event["name"], Params{}).second;
            for (const auto& [key, value] : event["params"].items())
                params[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    std::vector<Params> found;
    for (const auto& [eventName, params] : _events)
        if (eventName == name)
            found.push_back(params);
    return found;
}

std::vector<std::string> LevelTest::sent(std::string_view name, const std::string& parameter) {
    std::vector<std::string> values;
    // An event without the parameter yields an empty string.
    for (Params& params : sent(name))
        values.push_back(params[parameter]);
    return values;
}

} // namespace dustmark
