#include "engine/storage/commit.h"

#include "engine/base/launch.h"
#include "engine/base/log.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <vector>

namespace dustmark {
namespace {

namespace fs = std::filesystem;

constexpr const char* recordName = "commit.json";
constexpr const char* temporaryEnding = ".tmp";

/// What is staged and how the last commit went, for the running launch.
struct Commits {
    /// By path, so that the files of a folder come together and in the same order each time.
    std::map<fs::path, StagedChange> staged;
    int openMoments = 0;
    Durability momentDurability = Durability::Renamed;
    /// Whether something was staged since the last commit was tried.
    bool changedSinceTried = false;
    SavingTrouble commitTrouble = SavingTrouble::None;
    /// Moments whose changes a failed commit or storing could not keep, so far.
    std::int64_t refusedMoments = 0;
    SavingTrouble browserTrouble = SavingTrouble::None;
};

Commits& commits() {
    return perLaunch<Commits>();
}

fs::path temporaryOf(const fs::path& path) {
    return path.string() + temporaryEnding;
}

/// A record names files of its own folder only: a plain name, never a path that leads elsewhere.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos &&
           name.find('\0') == name.npos && name.find('\\') == name.npos;
}

struct Record {
    std::vector<std::string> replaced;
    std::vector<std::string> removed;
};

std::string recordText(const Record& record) {
    return jsonText({{"replace", record.replaced}, {"remove", record.removed}}) + '\n';
}

/// A whole record, or nothing for one that was cut short or names what is not the folder's own.
std::optional<Record> readRecord(const fs::path& path) {
    try {
        const Json json = parseJson(readFileOnDisk(path));
        Record record;
        for (const auto& [key, names] :
             {std::pair{"replace", &record.replaced}, std::pair{"remove", &record.removed}}) {
            if (!json.is_object() || !json.contains(key) || !json[key].is_array())
                return {};
            for (const Json& name : json[key]) {
                if (!name.is_string() || !isPlainName(name.get<std::string>()))
                    return {};
                names->push_back(name.get<std::string>());
            }
        }
        return record;
    } catch (const StorageError&) {
        return {};
    }
}

bool isRegularFile(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::regular;
}

/// Carries out the rest of a commit whose record the folder holds, and removes the record. A record that cannot be
/// read was cut short: its commit never began to rename, and the files that it would have replaced are whole.
std::error_code finishRecordedCommit(const fs::path& folder) {
    const fs::path recordPath = folder / recordName;
    if (!fileExistsOnDisk(recordPath))
        return {};
    // The game writes its records as files of their own: a link or a folder at the name is none, and is neither read
    // through nor left to stop every commit.
    if (!isRegularFile(recordPath)) {
        log::error("{} is no record of a commit; the files that it would name stay as they were", recordPath.string());
        return fileops::clearName(recordPath);
    }
    if (const std::optional<Record> record = readRecord(recordPath)) {
        for (const std::string& name : record->replaced) {
            if (!isRegularFile(temporaryOf(folder / name)))
                continue; // renamed before the program ended
            if (const std::error_code error = fileops::rename(temporaryOf(folder / name), folder / name))
                return error;
        }
        for (const std::string& name : record->removed)
            if (const std::error_code error = fileops::remove(folder / name))
                return error;
    } else {
        log::error("The record of a commit in {} is not whole; the files that it names stay as they were",
                   folder.string());
    }
    return fileops::remove(recordPath);
}

using Change = std::pair<std::string, const StagedChange*>;

/// Makes the folder's changes current together: the new files under temporary names, then the record that names
/// them, then the renames. Once the record is whole the commit is decided, and a later commit or start finishes it.
std::error_code commitFolder(const fs::path& folder, const std::vector<Change>& changes, bool sync) {
    if (const std::error_code error = finishRecordedCommit(folder))
        return error;
    std::vector<fs::path> made;
    const auto dropMade = [&] {
        for (const fs::path& temporary : made)
            fileops::remove(temporary);
    };
    Record record;
    for (const auto& [name, change] : changes) {
        (change->bytes ? record.replaced : record.removed).push_back(name);
        if (!change->bytes)
            continue;
        const fs::path temporary = temporaryOf(folder / name);
        if (const std::error_code error = fileops::writeTemporary(temporary, *change->bytes, sync)) {
            dropMade();
            return error;
        }
        made.push_back(temporary);
    }
    const bool recorded = changes.size() > 1;
    const fs::path recordPath = folder / recordName;
    if (recorded) {
        if (const std::error_code error = fileops::writeTemporary(recordPath, recordText(record), sync)) {
            dropMade();
            return error;
        }
    }
    for (const auto& [name, change] : changes) {
        const std::error_code error =
            change->bytes ? fileops::rename(temporaryOf(folder / name), folder / name) : fileops::remove(folder / name);
        if (error) {
            if (!recorded)
                dropMade();
            return error;
        }
    }
    // The new names too, not only the bytes under them, or a power cut may bring the old files back.
    if (sync) {
        if (const std::error_code error = fileops::syncFolder(folder))
            return error;
    }
    if (recorded)
        fileops::remove(recordPath); // else the next commit or start removes it: every rename is done
    return {};
}

SavingTrouble troubleOf(const std::error_code& error) {
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large || error.value() == EDQUOT)
        return SavingTrouble::StorageFull;
    if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
        error == std::errc::operation_not_permitted)
        return SavingTrouble::StorageRefused;
    return SavingTrouble::StorageFailed;
}

/// Stages what a whole record in the folder has yet to change on the disk.
void stageUnfinished(const fs::path& folder) {
    const fs::path recordPath = folder / recordName;
    const std::optional<Record> record = isRegularFile(recordPath) ? readRecord(recordPath) : std::nullopt;
    if (!record)
        return;
    Commits& state = commits();
    for (const std::string& name : record->replaced) {
        const fs::path temporary = temporaryOf(folder / name);
        if (!isRegularFile(temporary))
            continue; // in place already
        try {
            state.staged[folder / name] = {readFileOnDisk(temporary), Durability::Synced};
        } catch (const StorageError& error) {
            log::error("Cannot read {}: {}", temporary.string(), error.what());
        }
    }
    for (const std::string& name : record->removed)
        state.staged[folder / name] = {std::nullopt, Durability::Synced};
}

} // namespace

void stageFile(const fs::path& path, std::string bytes, Durability durability) {
    Commits& state = commits();
    StagedChange& change = state.staged[path];
    change.bytes = std::move(bytes);
    change.durability = std::max(change.durability, durability);
    state.changedSinceTried = true;
    if (!state.openMoments)
        commitStaged();
}

void stageRemoval(const fs::path& path) {
    Commits& state = commits();
    StagedChange& change = state.staged[path];
    change.bytes.reset();
    state.changedSinceTried = true;
    if (!state.openMoments)
        commitStaged();
}

Moment::Moment(Durability durability) {
    Commits& state = commits();
    if (state.openMoments++ == 0)
        state.momentDurability = durability;
    else
        state.momentDurability = std::max(state.momentDurability, durability);
}

Moment::~Moment() {
    Commits& state = commits();
    if (--state.openMoments == 0 && state.changedSinceTried)
        commitStaged(state.momentDurability);
}

bool commitStaged(Durability durability) {
    Commits& state = commits();
    const bool fresh = std::exchange(state.changedSinceTried, false);
    if (state.staged.empty())
        return true;
    std::map<fs::path, std::vector<Change>> byFolder;
    bool sync = durability == Durability::Synced;
    for (const auto& [path, change] : state.staged) {
        byFolder[path.parent_path()].emplace_back(path.filename().string(), &change);
        sync = sync || change.durability == Durability::Synced;
    }
    std::error_code failure;
    for (const auto& group : byFolder) {
        const fs::path& folder = group.first;
        if (const std::error_code error = commitFolder(folder, group.second, sync); error && !failure)
            failure = error;
        else if (!error)
            std::erase_if(state.staged, [&](const auto& staged) { return staged.first.parent_path() == folder; });
    }
    const SavingTrouble before = state.commitTrouble;
    state.commitTrouble = failure ? troubleOf(failure) : SavingTrouble::None;
    state.refusedMoments += failure && fresh;
    if (failure && before == SavingTrouble::None)
        log::error("Progress cannot be saved ({}); the game plays on with it and tries again", failure.message());
    else if (!failure && before != SavingTrouble::None)
        log::info("Progress is saved again");
    tellFilesChanged();
    return !failure;
}

void retryFailedCommit() {
    if (commits().commitTrouble != SavingTrouble::None)
        commitStaged();
}

void finishInterruptedCommit(const fs::path& folder, std::span<const std::string> names) {
    if (const std::error_code error = finishRecordedCommit(folder)) {
        // Its temporary files are kept for the next commit, which finishes it first. Until then the game reads what the
        // record decided, not the files that it has yet to replace: a later commit that wrote what was read from those
        // would keep them beside the others of the record.
        log::error("Cannot finish the last commit in {}: {}", folder.string(), error.message());
        stageUnfinished(folder);
        commits().commitTrouble = troubleOf(error);
        return;
    }
    for (const std::string& name : names)
        if (isRegularFile(temporaryOf(folder / name)))
            fileops::remove(temporaryOf(folder / name));
}

SavingTrouble savingTrouble() {
    const Commits& state = commits();
    return std::max(state.commitTrouble, state.browserTrouble);
}

std::int64_t refusedMoments() {
    return commits().refusedMoments;
}

void tellBrowserStorage(SavingTrouble trouble) {
    commits().browserTrouble = trouble;
    commits().refusedMoments += trouble != SavingTrouble::None;
}

const StagedChange* stagedChange(const fs::path& path) {
    const auto& staged = commits().staged;
    if (staged.empty())
        return nullptr;
    const auto found = staged.find(path);
    return found != staged.end() ? &found->second : nullptr;
}

void forgetStagedChange(const fs::path& path) {
    commits().staged.erase(path);
}

FileOperationWatcher& fileOperationWatcher() {
    static FileOperationWatcher watcher;
    return watcher;
}

} // namespace dustmark
