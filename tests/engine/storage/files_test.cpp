#include "engine/storage/files.h"

#include "engine/storage/cipher.h"
#include "engine/storage/preferences.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using Files = WorldTest;

TEST_F(Files, AFailedWriteKeepsTheOldFile) {
    const auto path = folder.path() / "save";
    ASSERT_TRUE(writeFile(path, "old"));
    std::filesystem::create_symlink("/dev/full", folder.path() / "save.tmp");

    EXPECT_FALSE(writeFile(path, "new"));
    EXPECT_EQ(readFile(path), "old");
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Cannot write")));
    EXPECT_TRUE(writeFile(path, "newer"));
}

TEST_F(Files, EveryChangeToAFolderIsAnnounced) {
    int changes = 0;
    onFilesChanged([&] { ++changes; });
    const auto path = folder.path() / "save";
    writeFile(path, "old");
    std::filesystem::create_symlink("/dev/full", folder.path() / "save.tmp");
    writeFile(path, "new"); // a failed write is announced too, so that nothing is missed
    setAside(path, "for the test");
    deleteFile(folder.path() / "missing");
    readFile(folder.path() / "save.unreadable");
    onFilesChanged([] {});
    EXPECT_EQ(changes, 4);
}

TEST_F(Files, PreferencesOutliveTheLaunchAndADamagedFileIsSetAside) {
    preferences().setInt("count", 3);
    preferences().setFloat("share", 2);
    preferences().setString("gone", "soon");
    preferences().remove("gone");
    relaunch();
    EXPECT_EQ(preferences().getInt("count"), 3);
    EXPECT_EQ(preferences().getFloat("share"), 2);
    EXPECT_EQ(preferences().getString("count", "not a text"), "not a text");
    EXPECT_FALSE(preferences().has("gone"));

    writeFile(Preferences::path(), "[1,");
    relaunch();
    EXPECT_FALSE(preferences().has("count"));
    EXPECT_EQ(readFile(folder.path() / "preferences.json.unreadable"), "[1,");
}

TEST_F(Files, ALinkThatCannotBeFollowedIsSetAsideLikeADamagedFile) {
    namespace fs = std::filesystem;
    const auto path = Preferences::path();
    for (const fs::path& target : {folder.path() / "nowhere", path}) {
        fs::create_symlink(target, path);
        logLines.clear();
        relaunch();
        preferences().setInt("count", 1);
        EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("set aside"))) << target;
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
    for (const std::size_t size : {0, 16, 40}) // two, one and no Base64 padding characters
        EXPECT_EQ(decipher(encipher(std::string(size, 'x'), "a_key"), "a_key"), std::string(size, 'x'));

    EXPECT_THROW(decipher(text, "another_key"), StorageError);
    for (const std::string& damaged :
         {text.substr(0, text.size() - 1), text.substr(4), std::string{}, std::string{"!!!!"}})
        EXPECT_THROW(decipher(damaged, "a_key"), StorageError) << damaged;
}

} // namespace
} // namespace dustmark
