#include "support/crash_sweep.h"

#include "engine/storage/cipher.h"
#include "engine/storage/commit.h"
#include "engine/storage/json.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/preferences.h"
#include "game/core/save.h"
#include "game/core/save_arcade.h"
#include "game/core/static_setting.h"
#include "platform/service_settings.h"
#include "playtest/widgets.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>

namespace dustmark {
namespace {

namespace fs = std::filesystem;

/// The files of a data folder by name, as they are on the disk.
using Files = std::map<std::string, std::string>;
/// Each value that a game keeps, by its place: "/main/money", "/store/receipts/0".
using Saved = std::map<std::string, Json>;

/// The analytics journal is no part of the saves, and may lose its last line.
constexpr const char* journalName = "events.jsonl";

const char* const noticeTexts[]{"PROGRESS CANNOT BE SAVED: THE STORAGE IS FULL",
                                "PROGRESS CANNOT BE SAVED: THE STORAGE REFUSES IT",
                                "PROGRESS CANNOT BE SAVED RIGHT NOW"};

LaunchOptions launchOn(const fs::path& folder) {
    return {.dataFolder = folder, .now = DateTime::parse("2026-12-26T12:00:00+00:00")};
}

Files filesIn(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder})
        if (entry.is_regular_file() && entry.path().filename() != journalName)
            files[entry.path().filename().string()] = readFileOnDisk(entry.path());
    return files;
}

void lay(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files)
        std::ofstream{folder / name, std::ios::binary} << bytes;
}

const char* nameOf(FileOperation::Kind kind) {
    using enum FileOperation::Kind;
    switch (kind) {
    case Create: return "create";
    case Write: return "write";
    case Sync: return "sync";
    case Rename: return "rename";
    case Remove: return "remove";
    }
    return "";
}

void flatten(const Json& json, const std::string& place, Saved& into) {
    if (json.is_object() && !json.empty()) {
        for (const auto& [key, value] : json.items())
            flatten(value, place + "/" + key, into);
    } else if (json.is_array() && !json.empty()) {
        for (std::size_t at = 0; at < json.size(); ++at)
            flatten(json[at], fmt::format("{}/{}", place, at), into);
    } else {
        into[place] = json;
    }
}

/// What the running launch's data folder holds, decoded as the game reads it.
Saved savedNow() {
    const fs::path folder = dataFolder();
    const auto read = [&](const std::string& name, const std::function<Json(const std::string&)>& decode) -> Json {
        const fs::path path = folder / name;
        if (!fileExistsOnDisk(path))
            return nullptr;
        try {
            return decode(readFileOnDisk(path));
        } catch (const StorageError& error) {
            return fmt::format("unreadable: {}", error.what());
        }
    };
    Json all;
    all["main"] = read(StaticSetting::GameFileName, [](const std::string& bytes) {
        const Save save = fromNrbf<Save>(bytes);
        return toJson(Save::storedType(), &save);
    });
    all["arcade"] = read(StaticSetting::ArcadeGameFileName, [](const std::string& bytes) {
        const SaveArcade save = fromNrbf<SaveArcade>(bytes);
        return toJson(SaveArcade::storedType(), &save);
    });
    all["league"] = read("leaderboard", [](const std::string& bytes) {
        return parseJson(decipher(bytes, serviceSettings().leagueFileKey));
    });
    for (const char* name : {"preferences.json", "store.json", "consent.json", "notifications.json"})
        all[fs::path{name}.stem().string()] = read(name, [](const std::string& bytes) { return parseJson(bytes); });
    Saved saved;
    flatten(all, "", saved);
    return saved;
}

/// The files as a start leaves them once it has finished or dropped the commit that was under way.
Files recovered(const Files& files) {
    const TemporaryFolder folder;
    lay(folder.path(), files);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files)
        if (name.ends_with(".tmp"))
            names.push_back(name.substr(0, name.size() - 4));
    finishInterruptedCommit(folder.path(), names);
    return filesIn(folder.path());
}

/// What a game started on these files keeps after a few seconds of play: a purchase left undelivered is delivered
/// then, as a start would deliver it.
Saved startAgain(const Files& files) {
    const TemporaryFolder folder;
    lay(folder.path(), files);
    Driver game{launchOn(folder.path())};
    game.run(2);
    game.suspend(); // which saves everything
    return savedNow();
}

/// The places whose values differ, but for those left out.
std::set<std::string> changed(const Saved& before, const Saved& after, const std::vector<std::string>& ignored) {
    std::set<std::string> places;
    for (const Saved* side : {&before, &after})
        for (const auto& [place, value] : *side)
            places.insert(place);
    std::erase_if(places, [&](const std::string& place) {
        const auto was = before.find(place), is = after.find(place);
        const bool same = was != before.end() && is != after.end() && was->second == is->second;
        return same ||
               std::ranges::any_of(ignored, [&](const std::string& prefix) { return place.starts_with(prefix); });
    });
    return places;
}

Json at(const Saved& saved, const std::string& place) {
    const auto found = saved.find(place);
    return found != saved.end() ? found->second : Json("(none)");
}

/// Which side each changed value took, where they did not all take one side.
std::string mixOf(const Saved& found, const Saved& before, const Saved& after, const std::set<std::string>& places) {
    int asBefore = 0, asAfter = 0;
    std::string neither;
    for (const std::string& place : places) {
        const Json value = at(found, place);
        asBefore += value == at(before, place);
        asAfter += value == at(after, place);
        if (value != at(before, place) && value != at(after, place))
            neither += fmt::format(" {} is {} (before {}, after {});", place, value.dump(), at(before, place).dump(),
                                   at(after, place).dump());
    }
    const int count = static_cast<int>(places.size());
    if (asBefore == count || asAfter == count)
        return "";
    // The side that fewer of them took is the one to name.
    const bool nameAfter = asAfter <= asBefore;
    std::string sides;
    for (const std::string& place : places)
        if ((at(found, place) == at(after, place)) == nameAfter)
            sides += fmt::format(" {}", place);
    return neither.empty() ? fmt::format("{} of {} values as {}:{}", nameAfter ? asAfter : asBefore, count,
                                         nameAfter ? "after" : "before", sides)
                           : "values of neither side:" + neither;
}

struct Heard {
    FileOperation::Kind kind;
    std::string path;
    /// The folder just before it.
    Files before;
};

} // namespace

void sweep(const Spending& spending) {
    SCOPED_TRACE(spending.name);
    std::vector<Heard> heard;
    Files first, last;
    {
        const TemporaryFolder folder;
        Driver game{launchOn(folder.path())};
        spending.prepare(game);
        game.run(0.5f);
        first = filesIn(folder.path());
        fileOperationWatcher() = [&](const FileOperation& operation) {
            heard.push_back({operation.kind, operation.path.filename().string(), filesIn(folder.path())});
            return std::error_code{};
        };
        spending.act(game);
        game.run(1);
        fileOperationWatcher() = {};
        last = filesIn(folder.path());
        ASSERT_TRUE(game.engineErrors().empty()) << game.engineErrors().front();
    }
    const Saved before = startAgain(first), after = startAgain(last);
    std::vector<std::string> ignored = spending.ignored;
    ignored.push_back("/main/timeToPlayAllTime"); // counted by the clock, whatever the player does
    ignored.push_back("/preferences/levelStart"); // whether a level was left unfinished, for the analytics
    ignored.push_back("/notifications");          // the reminders, which each scene schedules afresh
    const std::set<std::string> places = changed(before, after, ignored);
    ASSERT_FALSE(places.empty()) << "the act changes nothing that is saved";
    ASSERT_FALSE(heard.empty());

    // Ended just before each operation. Folders that a start would leave alike are played only once.
    std::map<Files, std::string> seen;
    for (std::size_t at = 0; at < heard.size(); ++at) {
        const Files left = recovered(heard[at].before);
        if (!seen.contains(left))
            seen[left] = mixOf(startAgain(left), before, after, places);
        EXPECT_EQ(seen[left], "") << "ended before operation " << at << " (" << nameOf(heard[at].kind) << " "
                                  << heard[at].path << ")";
    }

    testing::Test::RecordProperty("operations", static_cast<int>(heard.size()));
    testing::Test::RecordProperty("folders", static_cast<int>(seen.size()));
    std::printf("%s: %zu file operations, %zu folders to start again on\n", spending.name.c_str(), heard.size(),
                seen.size());

    // Each operation failing once: the game goes on, says so, and saves it all soon after.
    for (std::size_t failing = 0; failing < heard.size(); ++failing) {
        const std::string what =
            fmt::format("operation {} ({} {}) failing", failing, nameOf(heard[failing].kind), heard[failing].path);
        const TemporaryFolder folder;
        Files kept;
        {
            Driver game{launchOn(folder.path())};
            spending.prepare(game);
            game.run(0.5f);
            std::size_t count = 0;
            bool failed = false, told = false, troubled = false;
            fileOperationWatcher() = [&](const FileOperation&) {
                if (count++ != failing)
                    return std::error_code{};
                failed = true;
                return std::make_error_code(std::errc::no_space_on_device);
            };
            game.ticked.subscribe(game, [&](double) {
                // Looking through a screen as full as a shop takes long, and the notice can be up only in a tick that
                // began with a failed commit behind it.
                const bool troubledNow = savingTrouble() != SavingTrouble::None;
                told = told || ((troubled || troubledNow) &&
                                std::ranges::any_of(noticeTexts, [](const char* text) { return showsText(text); }));
                troubled = troubledNow;
            });
            spending.act(game);
            game.run(1);
            fileOperationWatcher() = {};
            EXPECT_TRUE(failed) << what << ": never reached";
            // A commit that failed is tried again with the next change, or else within a few seconds.
            EXPECT_TRUE(game.runUntil([] { return savingTrouble() == SavingTrouble::None; }, 3.5f))
                << what << ": still not saved";
            // A commit whose every file is in place is done, even if its record is removed only by the next one.
            const bool doneAnyway =
                heard[failing].kind == FileOperation::Kind::Remove && heard[failing].path == "commit.json";
            EXPECT_TRUE(told || doneAnyway) << what << ": the player is not told";
            EXPECT_TRUE(game.engineErrors().empty()) << what << ": " << game.engineErrors().front();
            game.suspend();
            kept = filesIn(folder.path());
        }
        // Read as the act's two sides are, by a start on the folder: values that count starts or scenes come out alike.
        const Saved again = startAgain(kept);
        for (const std::string& place : places)
            EXPECT_EQ(at(again, place), at(after, place)) << what << ": " << place << " is not saved";
    }
}

std::string testNameOf(const Spending& spending) {
    std::string name;
    for (const char letter : spending.name)
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += letter;
    return name;
}

void PrintTo(const Spending& spending, std::ostream* out) {
    *out << spending.name;
}

} // namespace dustmark
