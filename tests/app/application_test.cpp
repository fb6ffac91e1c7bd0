/*
 * Checks how a launch treats what it finds in its data folder: leftovers of the game's own
 * unfinished writes go, while files and links that are not its own stay. The tests stage such
 * files, relaunch and look at the folder again. The last one needs no running game, as
 * constructing the application must already fail.
 */
#include "app/application.h"

#include "engine/storage/commit.h"
#include "game/core/save.h"
#include "game/core/save_arcade.h"
#include "playtest/campaign.h"
#include "support/game_fixture.h"

namespace dustmark {
namespace {

namespace fs = std::filesystem;

using ApplicationTest = GameTest;

TEST_F(ApplicationTest, StartingUpRemovesWhatAnUnfinishedWriteLeftAndNothingElse) {
    writeSave({.currLevel = 27});
    writeSaveArcade({});
    pressOnToLobby(game);
    game.run(2);
    game.relaunch();
    const auto path = folder.path() / "sniper_relase";
    ASSERT_TRUE(fileExists(path));
    // Each file that the game has written whole, as a write cut short would leave it.
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder.path()}) {
        if (!entry.path().filename().string().starts_with("events"))
            leftovers.push_back(entry.path().string() + ".tmp");
    }
    // With an empty list the loops below would pass without checking anything.
    ASSERT_THAT(leftovers, testing::SizeIs(testing::Ge(5)));
    // Staged after the listing has ended, since a directory iterator may or may not show files
    // created meanwhile.
    for (const fs::path& leftover : leftovers)
        stageFile(leftover, "half");
    // What is not the game's: a file of the same ending, and a link to a file outside the folder.
    TemporaryFolder elsewhere;
    stageFile(elsewhere.path() / "notes", "mine");
    stageFile(folder.path() / "notes.tmp", "mine");
    // Carries the name that an unfinished write of store.json would leave, so the name alone does
    // not tell it from a leftover.
    fs::create_symlink(elsewhere.path() / "notes", folder.path() / "store.json.tmp");
    const std::string whole = readFile(path);

    game.relaunch();
    for (const fs::path& leftover : leftovers)
        EXPECT_FALSE(fileExists(leftover)) << leftover;
    EXPECT_EQ(readFile(path), whole);
    EXPECT_EQ(readFile(folder.path() / "notes.tmp"), "mine");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "store.json.tmp"));
    // The unchanged text shows that nothing was written through the link.
    EXPECT_EQ(readFile(elsewhere.path() / "notes"), "mine");
}

TEST_F(ApplicationTest, TheCheckThatTheFolderIsWritableLeavesWhatIsNotItsOwn) {
    TemporaryFolder elsewhere;
    const fs::path theirs = elsewhere.path() / "theirs", probe = folder.path() / ".writable";
    stageFile(theirs, "theirs");
    for (const bool asLink : {false, true}) {
        // Clears the probe of the round before; removing a link leaves its target alone.
        fs::remove(probe);
        if (asLink)
            fs::create_symlink(theirs, probe);
        else
            stageFile(probe, "mine");
        game.relaunch();
        game.tick();
        ASSERT_TRUE(game.launched());
        EXPECT_EQ(fs::is_symlink(probe), asLink);
        // Reading follows the link, so in the second round the probe gives the target's text.
        EXPECT_EQ(readFile(probe), asLink ? "theirs" : "mine");
        EXPECT_EQ(readFile(theirs), "theirs");
    }
    // If the check tried other names beginning like the probe's, it must have removed those files
    // again.
    std::vector<std::string> probes;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder.path()}) {
        if (entry.path().filename().string().starts_with(".writable"))
            probes.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(probes, testing::ElementsAre(".writable"));
}

TEST(Application, RefusesADataFolderWithoutAName) {
    EXPECT_THROW(Application{{.dataFolder = ""}}, EngineError);
}

} // namespace
} // namespace dustmark
