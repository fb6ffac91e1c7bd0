#pragma once

#include "engine/ui/controls.h"
#include "support/level_fixture.h"

namespace dustmark {

/// For what a level opens by itself.
class ArrivalTest : public LevelTest {
protected:
    /// Launches the game on a save at that level, and stops at the level's first frame without pressing anything there.
    void arriveAt(int number, Save save = {}) {
        if (game.launched())
            game.relaunch();
        save.currLevel = number;
        writeSave(save);
        for (int tick = 0; activeScene().index < 1; ++tick) {
            ASSERT_LT(tick, 1000);
            if (!game.tryTap("Consent/Continue"))
                game.tick();
        }
    }

    static std::string textOf(std::string_view path) { return getObject(path, Inactive::Include).get<ui::Text>().text; }
    static std::string pictureOf(std::string_view path) {
        const auto& image = getObject(path, Inactive::Include).get<ui::Image>();
        return image.enabled() && image.picture ? image.picture->name() : "";
    }
};

} // namespace dustmark
