#pragma once

#include "playtest/driver.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dustmark {

/// The whole game on a fresh data folder, with a fixed seed and calendar. It launches with the first tick, so a test
/// can write a save before that. Any engine error that the test has not taken fails it.
class GameTest : public testing::Test {
protected:
    GameTest() = default;
    /// In pixels; otherwise 540 x 960.
    explicit GameTest(glm::ivec2 screenSize)
        : game{{.dataFolder = folder.path(),
                .screenSize = screenSize,
                .now = DateTime::parse("2026-12-26T12:00:00+00:00")}} {}
    ~GameTest() override {
        game.relaunch(); // quitting may go wrong too
        EXPECT_THAT(game.engineErrors(), testing::IsEmpty());
    }

    TemporaryFolder folder;
    Driver game{{.dataFolder = folder.path(), .now = DateTime::parse("2026-12-26T12:00:00+00:00")}};
};

} // namespace dustmark
