#include "app/application.h"

#include "engine/storage/files.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

using ApplicationTest = GameTest;

TEST_F(ApplicationTest, StartingUpRemovesWhatAnUnfinishedWriteLeft) {
    const auto path = folder.path() / "sniper_relase";
    writeFile(path, "whole");
    writeFile(path.string() + ".tmp", "half");
    writeFile(folder.path() / "leaderboard.tmp", "half");
    game.relaunch();
    EXPECT_EQ(readFile(path), "whole");
    EXPECT_FALSE(fileExists(path.string() + ".tmp"));
    EXPECT_FALSE(fileExists(folder.path() / "leaderboard.tmp"));
}

TEST(Application, RefusesADataFolderWithoutAName) {
    EXPECT_THROW(Application{{.dataFolder = ""}}, EngineError);
}

} // namespace
} // namespace dustmark
