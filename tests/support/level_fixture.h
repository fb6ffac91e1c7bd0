#pragma once

#include "game/ui/main_ui.h"
#include "platform/service_settings.h"
#include "support/range_fixture.h"

#include <nlohmann/json.hpp>

namespace dustmark {

/// For what surrounds the shooting: the lobby, the ends of a level and the way to the next.
class LevelTest : public RangeTest {
protected:
    using RangeTest::RangeTest;

    using Params = std::map<std::string, std::string>;

    /// Launches the game on a save at that level, and presses through to its lobby.
    void enterLevel(int number, Save save = {});
    /// Each returns once its window shows. The first takes no head shots.
    void winAtOnce();
    void loseAtOnce();
    /// Waits for the advertisement, sits through it and goes on.
    void watchAdvert() { game.tapWhenReady("Advert/Finish"); }

    static MainUI& canvas() { return *level().MainUI; }
    /// The parameters of every analytics event of that name since the test began.
    std::vector<Params> sent(std::string_view name);
    /// One parameter of each of them.
    std::vector<std::string> sent(std::string_view name, const std::string& parameter);

private:
    std::vector<std::pair<std::string, Params>> _events;
};

} // namespace dustmark
