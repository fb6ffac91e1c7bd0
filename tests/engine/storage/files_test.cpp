/*
 * Checks single files as the game stores them: staged writes, appended journals, preferences and
 * enciphered text. Several tests first put something in the way, such as a full disk, a link, a
 * folder or damaged contents, then check whether the write went through and what became of the
 * obstacle. Reads come in two kinds, from the disk and as the game sees them, and they differ
 * after a failed write.
 */
#include "engine/storage/files.h"

#include "engine/storage/cipher.h"
#include "engine/storage/commit.h"
#include "engine/storage/preferences.h"
#include "support/full_disk.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

using Files = WorldTest;

TEST_F(Files, AFailedCommitKeepsTheOldFileAndTheGameReadsWhatItHeld) {
    const auto path = folder.path() / "save";
    stageFile(path, "old");
    {
        const FullDisk full;
        // Outside a moment, so it commits at once and fails here. The retry fails as well, yet the
        // log gets one line for both.
        stageFile(path, std::string(64, 'n'));
        EXPECT_EQ(savingTrouble(), SavingTrouble::StorageFull);
        retryFailedCommit();
    }
    EXPECT_EQ(readFileOnDisk(path), "old");
    EXPECT_EQ(readFile(path), std::string(64, 'n'));
    EXPECT_FALSE(fileExistsOnDisk(folder.path() / "save.tmp"));
    // /dev/full is a Linux device that refuses writes for lack of space, so this failure does not
    // come from FullDisk, whose error reads File too large.
    EXPECT_FALSE(appendToFile("/dev/full", "line\n"));
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("Progress cannot be saved (File too large)"),
                                      "Cannot write /dev/full: No space left on device"));
    retryFailedCommit();
    EXPECT_EQ(savingTrouble(), SavingTrouble::None);
    EXPECT_EQ(readFileOnDisk(path), std::string(64, 'n'));
    stageFile(path, "newer");
    EXPECT_EQ(readFileOnDisk(path), "newer");
}

TEST_F(Files, EveryChangeToAFolderIsAnnounced) {
    int changes = 0;
    onFilesChanged([&] { ++changes; });
    const auto path = folder.path() / "save";
    stageFile(path, "old");
    {
        const FullDisk full;
        stageFile(path, std::string(64, 'n')); // a failed commit is announced too, so that nothing is missed
    }
    setAside(path, "for the test");
    // Announced though the file does not exist, which makes the fourth change; the read after it
    // makes none.
    stageRemoval(folder.path() / "missing");
    readFile(folder.path() / "save.unreadable");
    // `changes` is a local variable, so an empty callback takes over before it goes.
    onFilesChanged([] {});
    EXPECT_EQ(changes, 4);
}

TEST_F(Files, NoWriteReachesOutOfTheFolderThroughALink) {
    const fs::path save = folder.path() / "save", journal = folder.path() / "events.jsonl";
    const TemporaryFolder elsewhere;
    const fs::path theirs = elsewhere.path() / "theirs";
    const auto writeSave = [&] {
        stageFile(save, "save");
        return savingTrouble() == SavingTrouble::None;
    };
    const auto appendLine = [&] { return appendToFile(journal, "line\n"); };
    struct Case {
        const char* what;
        fs::path name;
        void (*make)(const fs::path& target, const fs::path& name);
        std::function<bool()> write;
    };
    const auto link = [](const fs::path& target, const fs::path& name) { fs::create_symlink(target, name); };
    const auto hardLink = [](const fs::path& target, const fs::path& name) { fs::create_hard_link(target, name); };
    for (const bool dangling : {false, true}) {
        for (const Case& each : {Case{"a link at the temporary name", save.string() + ".tmp", link, writeSave},
                                 Case{"a hard link at the temporary name", save.string() + ".tmp", hardLink, writeSave},
                                 Case{"a link in place of the journal", journal, link, appendLine},
                                 Case{"a hard link in place of the journal", journal, hardLink, appendLine}}) {
            // A hard link needs a file to lead to. The comparison works because lambdas without
            // captures turn into plain function pointers.
            if (dangling && each.make == hardLink)
                continue;
            const std::string what = fmt::format("{}{}", each.what, dangling ? ", leading nowhere" : "");
            if (!dangling)
                stageFile(theirs, "theirs");
            each.make(theirs, each.name);

            EXPECT_TRUE(each.write()) << what;
            EXPECT_EQ(readFile(each.name == journal ? journal : save), each.name == journal ? "line\n" : "save")
                << what;
            if (dangling)
                EXPECT_FALSE(fileExists(theirs)) << what;
            else
                EXPECT_EQ(readFile(theirs), "theirs") << what;
            // Clears the ground for the next case. theirs goes too, so that in the dangling rounds
            // the links lead nowhere.
            for (const fs::path& file : {theirs, save, journal, fs::path{journal.string() + ".unreadable"}})
                fs::remove(file);
        }
    }
}

TEST_F(Files, AFullJournalMovesOverTheOneBeforeItAndBeginsAfresh) {
    const fs::path journal = folder.path() / "events.jsonl", previous = folder.path() / "events.old.jsonl";
    // The size is checked before a line is added: 11 bytes are under 12, so the second line still
    // goes in and makes 23, and the third finds the file full and moves it. The new file then
    // holds 6 bytes, so the fourth line joins it.
    for (const char* line : {"first line\n", "second line\n", "third\n", "fourth\n"})
        EXPECT_TRUE(appendToJournal(journal, line, 12, previous));
    EXPECT_EQ(readFile(previous), "first line\nsecond line\n");
    EXPECT_EQ(readFile(journal), "third\nfourth\n");
}

TEST_F(Files, AFolderInTheWayOfATemporaryFileIsSetAsideAndNamed) {
    const fs::path save = folder.path() / "save", temporary = folder.path() / "save.tmp";
    fs::create_directories(temporary / "inside");
    stageFile(save, "save");
    EXPECT_EQ(readFileOnDisk(save), "save");
    EXPECT_TRUE(fs::is_directory(folder.path() / "save.tmp.unreadable" / "inside"));
    EXPECT_THAT(logLines, ElementsAre(fmt::format("The folder {} is in the way of a write; it is set aside as "
                                                  "save.tmp.unreadable",
                                                  temporary.string())));
}

TEST_F(Files, PreferencesOutliveTheLaunchAndADamagedFileIsSetAside) {
    preferences().setInt("count", 3);
    preferences().setFloat("share", 2);
    preferences().setString("gone", "soon");
    preferences().remove("gone");
    relaunch();
    EXPECT_EQ(preferences().getInt("count"), 3);
    EXPECT_EQ(preferences().getFloat("share"), 2);
    // The entry is a number, so asking for text gives the fallback.
    EXPECT_EQ(preferences().getString("count", "not a text"), "not a text");
    EXPECT_FALSE(preferences().has("gone"));

    stageFile(Preferences::path(), "[1,");
    relaunch();
    EXPECT_FALSE(preferences().has("count"));
    EXPECT_EQ(readFile(folder.path() / "preferences.json.unreadable"), "[1,");
}

TEST_F(Files, ALinkThatCannotBeFollowedIsSetAsideLikeADamagedFile) {
    const auto path = Preferences::path();
    // The first link leads to a missing file, the second to itself, so that following it never
    // ends at a file.
    for (const fs::path& target : {folder.path() / "nowhere", path}) {
        fs::create_symlink(target, path);
        logLines.clear();
        relaunch();
        // Has to make a new file in the link's old place, not write through the link.
        preferences().setInt("count", 1);
        EXPECT_THAT(logLines, ElementsAre(HasSubstr("set aside"))) << target;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        fs::remove(path);
    }
    // The second is not renamed over the first, which leads nowhere too.
    EXPECT_EQ(fs::read_symlink(folder.path() / "preferences.json.unreadable"), folder.path() / "nowhere");
    EXPECT_EQ(fs::read_symlink(folder.path() / "preferences.json.unreadable2"), path);
}

TEST(Cipher, AgreesWithTheOpensslCommandAndRefusesDamage) {
    const std::string text = "SfMHRb15fn9Vf7sSyvWelA==";
    EXPECT_EQ(encipher(R"({"league":0})", "a_key"), text);
    // Padding to full blocks of 16 bytes turns these into 16, 32 and 48 bytes; divided by 3 they
    // leave 1, 2 and 0.
    for (const std::size_t size : {0, 16, 40}) // two, one and no Base64 padding characters
        EXPECT_EQ(decipher(encipher(std::string(size, 'x'), "a_key"), "a_key"), std::string(size, 'x'));

    EXPECT_THROW(decipher(text, "another_key"), StorageError);
    // Without its last character the text is no multiple of 4 long; without its first four it
    // stands for 13 bytes, which is no whole block; exclamation marks are not in the Base64
    // alphabet.
    for (const std::string& damaged :
         {text.substr(0, text.size() - 1), text.substr(4), std::string{}, std::string{"!!!!"}})
        EXPECT_THROW(decipher(damaged, "a_key"), StorageError) << damaged;
}

} // namespace
} // namespace dustmark
