#pragma once

#include "engine/scene/world.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace dustmark {

/// A running, empty world with a data folder of its own. Any engine error that the test has not taken fails it.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    void tick(int count = 1);
    void runFor(float realSeconds);
    /// False when the limit passed first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float limitSeconds = 10);
    /// Quits and starts again on the same data folder.
    void relaunch(std::uint64_t seed = 1);
    /// Builds a dormant tree at the top of the scene and wakes it.
    Object& spawn(std::string name, Builder builder);

    /// The engine errors so far, which then no longer fail the test.
    std::vector<std::string> takeEngineErrors();

    TemporaryFolder folder;
    std::vector<std::string> logLines;

private:
    std::vector<std::string> _engineErrors;
    std::optional<World> _world;
};

} // namespace dustmark
