#pragma once

#include "engine/storage/files.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>

// The game's files change only by commits. One moment of play (a tick, or a handler outside one) often changes
// several files: the main save, the town's, the league's, the store's receipts. The code of the moment stages what
// changed, and the moment's end commits it all: every staged file becomes current together, or none of them does,
// at whatever instant the program dies.
//
// A commit writes each new file under a temporary name (NAME.tmp beside it), then a record that names them all
// (commit.json), then renames each into place and removes the record. A start finishes the renames of a whole record
// before anything is read, and drops a record cut short with the temporary files. A commit of one file needs no record.
//
// A commit that fails (a full disk, a folder made read-only) changes nothing that the game reads back: its changes stay
// staged, readers see them, and they are tried again with the next change and whenever `retryFailedCommit` is called,
// until a commit holds them all.
namespace dustmark {

/// Stages the file's new contents for the moment's commit; outside a moment, commits it at once. A renamed file costs
/// no wait for the disk, for files rewritten many times a second; one synced file makes the whole commit synced.
void stageFile(const std::filesystem::path& path, std::string bytes, Durability durability = Durability::Synced);
/// Stages the file's removal; a missing file is no failure.
void stageRemoval(const std::filesystem::path& path);

/// While one lives, what is staged waits; when the outermost one ends, it is committed. A pause or a quit asks for a
/// synced commit, so that what was only renamed before outlasts a power cut too.
class Moment {
public:
    explicit Moment(Durability durability = Durability::Renamed);
    ~Moment();
    Moment(const Moment&) = delete;
    Moment& operator=(const Moment&) = delete;
};

/// Commits what is staged now, synced if asked, also inside a moment. Gives whether the disk holds it all.
bool commitStaged(Durability durability = Durability::Renamed);
/// After a failed commit, tries again to commit what it left staged. Nothing happens while the saves are kept.
void retryFailedCommit();

/// At start, before anything in the folder is read: renames into place what a whole record of an unfinished commit
/// names, drops a record cut short, and removes the temporary files that writes of these files left. Nothing else in
/// the folder is touched, nor is a link followed. Renames that fail are left to the next commit, and until it holds
/// them the game reads what the record decided, staged, and the trouble is said.
void finishInterruptedCommit(const std::filesystem::path& folder, std::span<const std::string> names);

/// Why what the player does is not being kept, if it is not.
enum class SavingTrouble {
    None,
    /// The disk or the browser's quota is full.
    StorageFull,
    /// The folder or the browser's storage refuses the game's files.
    StorageRefused,
    /// Any other failure, such as a fault of the disk.
    StorageFailed,
};
/// The worst of the last commit's failure and the browser's word on storing the folder.
SavingTrouble savingTrouble();
/// How many times so far a commit of new changes, or a storing of them in the browser, has failed: it grows as the
/// player goes on doing what cannot be saved.
std::int64_t refusedMoments();
/// Called by the page when the browser stores the data folder, or refuses to, and why.
void tellBrowserStorage(SavingTrouble trouble);

/// One step by which a commit changes the disk, as the watcher of file operations hears of it.
struct FileOperation {
    enum class Kind { Create, Write, Sync, Rename, Remove };
    Kind kind;
    const std::filesystem::path& path;
};
/// For tests: hears of every step of every commit before it is taken, and may make it fail with an error instead.
using FileOperationWatcher = std::function<std::error_code(const FileOperation&)>;
FileOperationWatcher& fileOperationWatcher();

} // namespace dustmark
