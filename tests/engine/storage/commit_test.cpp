/*
 * Interrupts commits of several files and checks that a later start finds all of a moment's
 * changes or none. A watcher called before each file operation can record the folder or return an
 * error in place of the step. New contents wait in files ending in .tmp, and a record named
 * commit.json lists what to replace and remove; once it is whole, the next start carries the
 * commit through. The tests keep two views apart: what the game reads, staged changes included,
 * and what lies on the disk.
 */
#include "engine/storage/commit.h"

#include "support/full_disk.h"
#include "support/world_fixture.h"

#include <fstream>
#include <map>

namespace dustmark {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using Commits = WorldTest;

/// Every file in a folder by name, with its contents.
using Folder = std::map<std::string, std::string>;

Folder contentsOf(const fs::path& folder) {
    Folder found;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder})
        found[entry.path().filename().string()] = readFileOnDisk(entry.path());
    return found;
}

/// Written as they are, past the commits, as a program that ended part-way left them.
void put(const fs::path& path, const std::string& bytes) {
    std::ofstream{path, std::ios::binary} << bytes;
}

void lay(const fs::path& folder, const Folder& files) {
    // remove_all deletes a link without following it, so clearing a folder leaves alone what its
    // links led to.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files)
        put(folder / name, bytes);
}

const std::vector<std::string> names{"main", "town", "league"};

/// The game's files as a start finds them, once it has finished or dropped the last commit.
Folder afterStart(const fs::path& folder) {
    finishInterruptedCommit(folder, names);
    return contentsOf(folder);
}

const Folder before{{"main", "money 10"}, {"town", "no site"}, {"league", "season 1"}};
const Folder after{{"main", "money 0"}, {"town", "a site"}};

/// One moment: two files change and one goes.
void changeAll(const fs::path& folder) {
    // Destroyed at the end of the function, after the three stagings, which is when the commit
    // runs.
    const Moment moment;
    stageFile(folder / "main", "money 0");
    // Asks for no sync of its own, but the steps expected below sync it all the same, as part of a
    // commit with a record.
    stageFile(folder / "town", "a site", Durability::Renamed);
    stageRemoval(folder / "league");
}

TEST_F(Commits, AProgramEndedAtAnyStepOfACommitStartsWithAllOfItOrNone) {
    const fs::path game = folder.path() / "game";
    lay(game, before);
    std::vector<Folder> atEachStep;
    std::vector<FileOperation::Kind> steps;
    fileOperationWatcher() = [&](const FileOperation& step) {
        // Taken before the step is done, so entry n is the folder of a program that ended with n
        // steps behind it.
        atEachStep.push_back(contentsOf(game));
        steps.push_back(step.kind);
        return std::error_code{};
    };
    changeAll(game);
    // The starts below do file operations too, and the watcher would append to the vector that the
    // loop walks.
    fileOperationWatcher() = {};
    using enum FileOperation::Kind;
    // Two new files, synced; the record, synced; a removal and two renames, and the folder synced; the record removed.
    EXPECT_EQ(steps, (std::vector{Create, Write, Sync, Create, Write, Sync, Create, Write, Sync, Remove, Rename, Rename,
                                  Sync, Remove}));
    atEachStep.push_back(contentsOf(game));
    EXPECT_EQ(atEachStep.back(), after);

    int rolledForward = 0;
    for (std::size_t step = 0; step < atEachStep.size(); ++step) {
        const fs::path again = folder.path() / "again";
        lay(again, atEachStep[step]);
        const Folder started = afterStart(again);
        EXPECT_TRUE(started == before || started == after) << "ended before step " << step;
        // Counts folders 8 to 13: from the record fully written, though not yet synced, up to its
        // removal. Folder 7 holds an empty record and falls back to before; folder 14 already
        // equals after.
        rolledForward += started == after && atEachStep[step] != after;
    }
    EXPECT_EQ(rolledForward, 6) << "a commit whose record is written is finished at the start";
}

TEST_F(Commits, ACommitThatFailsAtAnyStepChangesNoFileTheGameReadsAndALaterOneHoldsEverything) {
    const fs::path game = folder.path() / "game";
    for (int failing = 0;; ++failing) {
        lay(game, before);
        int step = 0;
        fileOperationWatcher() = [&](const FileOperation&) {
            // The counter goes up at every operation, so just one step fails and whatever the
            // commit does after it can succeed.
            return step++ == failing ? std::make_error_code(std::errc::no_space_on_device) : std::error_code{};
        };
        changeAll(game);
        fileOperationWatcher() = {};
        if (failing >= step)
            break; // every step has failed once
        // The game sees its own changes even when the disk did not take them.
        EXPECT_EQ(readFile(game / "main"), "money 0");
        EXPECT_FALSE(fileExists(game / "league"));
        const Folder onDisk = afterStart(game);
        EXPECT_TRUE(onDisk == before || onDisk == after) << "step " << failing;
        // Only the last step, the record's removal, may fail once all is done.
        if (savingTrouble() == SavingTrouble::None)
            EXPECT_EQ(onDisk, after) << "step " << failing;
        else
            EXPECT_EQ(savingTrouble(), SavingTrouble::StorageFull) << "step " << failing;

        {
            const Moment later;
            stageFile(game / "main", "money 5");
        }
        EXPECT_EQ(savingTrouble(), SavingTrouble::None) << "step " << failing;
        // Only main is staged by the later moment; after a failure, town and the removal of league
        // are held until then and written along with it.
        EXPECT_EQ(contentsOf(game), (Folder{{"main", "money 5"}, {"town", "a site"}})) << "step " << failing;
    }
}

TEST_F(Commits, AMomentWaitsForItsEndAndOneFileNeedsNoRecord) {
    const fs::path save = folder.path() / "save";
    std::vector<FileOperation::Kind> steps;
    std::vector<fs::path> paths;
    fileOperationWatcher() = [&](const FileOperation& step) {
        steps.push_back(step.kind);
        paths.push_back(step.path);
        return std::error_code{};
    };
    {
        const Moment outer;
        {
            const Moment inner;
            // Two stagings of one file leave one write, with the last bytes and the stricter
            // durability.
            stageFile(save, "first");
            stageFile(save, "second", Durability::Renamed);
        }
        // The inner moment's end writes nothing while the outer one is open.
        EXPECT_FALSE(fileExistsOnDisk(save));
        EXPECT_EQ(readFile(save), "second");
    }
    EXPECT_EQ(readFileOnDisk(save), "second");
    using enum FileOperation::Kind;
    EXPECT_EQ(steps, (std::vector{Create, Write, Sync, Rename, Sync}))
        << "synced, since its first staging asked for it";
    EXPECT_EQ(paths.back(), folder.path()) << "the new name is synced too";

    steps.clear();
    // Outside any moment a staging commits by itself, at once.
    stageFile(save, "third", Durability::Renamed);
    fileOperationWatcher() = {};
    EXPECT_EQ(steps, (std::vector{Create, Write, Rename})) << "a renamed file waits for no disk";
}

TEST_F(Commits, ARecordThatNamesWhatIsNotTheFolderOwnIsDroppedWhole) {
    const fs::path game = folder.path() / "game", outside = folder.path() / "outside";
    lay(game, before);
    lay(outside, {{"theirs", "theirs"}});
    // Bait: a record followed out of the folder would rename this over theirs.
    put(folder.path() / "outside" / "theirs.tmp", "ours");
    put(game / "main.tmp", "money 99");
    // The first two name something outside the folder next to a proper main, and the third is cut
    // short. None may be followed even in part, or main would read money 99.
    for (const char* record :
         {R"({"replace":["main","../outside/theirs"],"remove":[]})",
          R"({"replace":["main"],"remove":["../outside/theirs"]})", R"({"replace":["main"],"remove":)"}) {
        put(game / "commit.json", record);
        logLines.clear();
        EXPECT_EQ(afterStart(game), before) << record;
        EXPECT_THAT(logLines, testing::ElementsAre(HasSubstr("is not whole"))) << record;
        EXPECT_EQ(contentsOf(outside), (Folder{{"theirs", "theirs"}, {"theirs.tmp", "ours"}})) << record;
        // Dropping the record took the temporary file with it, so the next round needs a new one.
        put(game / "main.tmp", "money 99");
    }
}

/// A whole record of `changeAll` whose files are not yet renamed, as a program ended before its renames left it.
void layDecided(const fs::path& folder) {
    lay(folder, before);
    put(folder / "main.tmp", "money 0");
    put(folder / "town.tmp", "a site");
    put(folder / "commit.json", R"({"replace":["main","town"],"remove":["league"]})");
}

TEST_F(Commits, AStartThatCannotFinishACommitReadsWhatItDecidedAndTheNextCommitKeepsItWhole) {
    const fs::path game = folder.path() / "game";
    for (const int failing : {0, 1}) { // the first rename, or the second once the first is done
        layDecided(game);
        int renames = 0;
        fileOperationWatcher() = [&](const FileOperation& step) {
            // The count goes up only at renames, since && stops before it at other kinds.
            const bool fails = step.kind == FileOperation::Kind::Rename && renames++ == failing;
            return fails ? std::make_error_code(std::errc::io_error) : std::error_code{};
        };
        finishInterruptedCommit(game, names);
        fileOperationWatcher() = {};
        // One rename failed, so part of the commit still lies in a .tmp file; the game reads the
        // decided contents anyway.
        EXPECT_EQ(readFile(game / "main"), "money 0") << "rename " << failing;
        EXPECT_EQ(readFile(game / "town"), "a site") << "rename " << failing;
        EXPECT_FALSE(fileExists(game / "league")) << "rename " << failing;
        EXPECT_EQ(savingTrouble(), SavingTrouble::StorageFailed) << "rename " << failing;
        {
            const Moment later;
            stageFile(game / "main", "money 5");
        }
        EXPECT_EQ(savingTrouble(), SavingTrouble::None) << "rename " << failing;
        EXPECT_EQ(contentsOf(game), (Folder{{"main", "money 5"}, {"town", "a site"}})) << "rename " << failing;
        logLines.clear();
    }
}

TEST_F(Commits, ALinkOrAFolderAtTheRecordsNameIsNoRecordAndStopsNoCommit) {
    const fs::path game = folder.path() / "game", outside = folder.path() / "outside";
    // Well formed on purpose: if followed through the link, it would turn main into money 99 and
    // remove town.
    const std::string theirs = R"({"replace":["main"],"remove":["town"]})";
    for (const bool link : {false, true}) {
        lay(game, before);
        lay(outside, {{"theirs", theirs}});
        put(game / "main.tmp", "money 99");
        if (link)
            fs::create_symlink(outside / "theirs", game / "commit.json");
        else
            lay(game / "commit.json", {{"inside", "kept"}});
        finishInterruptedCommit(game, names);
        EXPECT_EQ(readFileOnDisk(game / "main"), "money 10") << "link " << link;
        EXPECT_EQ(readFileOnDisk(game / "town"), "no site") << "link " << link;
        EXPECT_EQ(contentsOf(outside), (Folder{{"theirs", theirs}})) << "link " << link;
        {
            const Moment later;
            stageFile(game / "main", "money 5");
            stageFile(game / "town", "a site");
        }
        EXPECT_EQ(savingTrouble(), SavingTrouble::None) << "link " << link;
        EXPECT_EQ(readFileOnDisk(game / "main"), "money 5") << "link " << link;
        EXPECT_EQ(readFileOnDisk(game / "town"), "a site") << "link " << link;
        // The folder was moved aside with its contents, which makes room for the new record.
        if (!link) {
            EXPECT_EQ(readFileOnDisk(game / "commit.json.unreadable" / "inside"), "kept");
        }
        EXPECT_FALSE(fileExistsOnDisk(game / "commit.json"));
        logLines.clear();
    }
}

TEST_F(Commits, AFullDiskIsSaidUntilACommitHoldsItAll) {
    const fs::path save = folder.path() / "save", town = folder.path() / "town";
    {
        const FullDisk full;
        {
            const Moment moment;
            stageFile(save, std::string(100, 's'));
            stageFile(town, std::string(100, 't'));
        }
        EXPECT_EQ(savingTrouble(), SavingTrouble::StorageFull);
        // Fails again but adds no second line to the log: the test expects one line for the
        // trouble and one for its end.
        retryFailedCommit();
        EXPECT_EQ(savingTrouble(), SavingTrouble::StorageFull);
    }
    EXPECT_FALSE(fileExistsOnDisk(save));
    EXPECT_EQ(readFile(town), std::string(100, 't'));
    // The end of the shortage wrote nothing by itself; it takes this retry to bring the held files
    // to the disk.
    retryFailedCommit();
    EXPECT_EQ(savingTrouble(), SavingTrouble::None);
    EXPECT_EQ(readFileOnDisk(save), std::string(100, 's'));
    EXPECT_EQ(readFileOnDisk(town), std::string(100, 't'));
    EXPECT_THAT(logLines, testing::ElementsAre(HasSubstr("Progress cannot be saved"), "Progress is saved again"));
}

} // namespace
} // namespace dustmark
