#pragma once

#include "engine/storage/commit.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The single steps by which the storage layer changes the disk, each told to the watcher of file operations first.
// Only the storage layer's own files include this.
namespace dustmark {

/// A change that a commit still holds: the file's new contents, or none for its removal.
struct StagedChange {
    std::optional<std::string> bytes;
    Durability durability = Durability::Renamed;
};
/// What is staged for that path, or null: what the game reads there until a commit holds it.
const StagedChange* stagedChange(const std::filesystem::path& path);
/// Drops what is staged for a file that is being set aside.
void forgetStagedChange(const std::filesystem::path& path);
void tellFilesChanged();

} // namespace dustmark

namespace dustmark::fileops {

/// The watcher's word on one step: an error makes it fail so, without touching the disk.
std::error_code announce(FileOperation::Kind kind, const std::filesystem::path& path);

/// Makes a new file at a free temporary name beside `path` (a leftover or a link there is removed first, a folder set
/// aside) and writes the bytes into it, synced or not. On failure nothing of it is left.
std::error_code writeTemporary(const std::filesystem::path& temporary, std::string_view bytes, bool sync);
std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// A missing file is no failure.
std::error_code remove(const std::filesystem::path& path);
/// Frees a name for a new file of the game's, so that nothing is written or read through what was there: a leftover or
/// a link is removed (a link's target is left as it is), and a folder is set aside.
std::error_code clearName(const std::filesystem::path& path);

/// Makes the renames and removals in the folder so far outlast a power cut.
std::error_code syncFolder(const std::filesystem::path& folder);

/// A name beside the file's that nothing has yet, so that what is set aside there overwrites nothing.
std::filesystem::path nameAside(const std::filesystem::path& path);

} // namespace dustmark::fileops
