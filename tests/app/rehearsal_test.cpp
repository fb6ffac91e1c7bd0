#include "app/rehearsal.h"

#include "engine/base/log.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dustmark {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

/// The desktop's window, and a phone's page in CSS pixels.
class Rehearsal : public testing::TestWithParam<glm::ivec2> {};

TEST_P(Rehearsal, PlaysEachKindOfSceneAndFiresInEveryLevelWithoutAnEngineError) {
    TemporaryFolder scratch;
    std::vector<std::string> engineErrors;
    log::setSink([&](log::Level level, const std::string& line) {
        if (level == log::Level::Engine)
            engineErrors.push_back(line);
    });
    struct SinkBack {
        ~SinkBack() { log::setSink({}); }
    } sinkBack;
    const std::vector<Rehearsed> played = rehearse(scratch.path() / "rehearsal", GetParam());

    EXPECT_THAT(engineErrors, IsEmpty());
    std::vector<std::string> scenes, fired;
    for (const auto& [scene, hasFired] : played) {
        scenes.push_back(scene);
        if (hasFired)
            fired.push_back(scene);
    }
    // The four rigs' levels and the curve bullet, each fired from its button; then the shooter, the arena and the town.
    ASSERT_THAT(scenes, ElementsAre("level_1", StartsWith("level_4"), StartsWith("level_8"), StartsWith("level_12"),
                                    StartsWith("level_curve"), StartsWith("shooter_"), "deathmatch",
                                    StartsWith("level_arcade")));
    EXPECT_THAT(fired, ElementsAreArray(std::span{scenes}.first(5)));
}

INSTANTIATE_TEST_SUITE_P(Screens, Rehearsal, testing::Values(glm::ivec2{540, 960}, glm::ivec2{390, 844}));

} // namespace
} // namespace dustmark
