#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Reading the data folder, and the few changes to it that are no part of a moment of play. The game's files change
// only by commits (commit.h).
namespace dustmark {

/// Stored data that cannot be read: missing, damaged, too large or of the wrong kind.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether anything has that name, also a link that leads nowhere, which reading then refuses. A file that a commit
/// still holds (commit.h) exists as that commit leaves it.
bool fileExists(const std::filesystem::path& path);
/// The whole file, or a StorageError; as a commit that still waits for the disk leaves it, as `fileExists` has it.
std::string readFile(const std::filesystem::path& path);
/// What the disk holds now, whatever a commit holds: for tools that look at the disk.
bool fileExistsOnDisk(const std::filesystem::path& path);
std::string readFileOnDisk(const std::filesystem::path& path);

/// How far a commit has gone when it returns. A synced one outlasts a power cut; a renamed one is whole however the
/// program ends, but may be lost with the machine, and costs no wait for the disk: for files rewritten many times a
/// second, whose synced commits come when the game pauses or leaves.
enum class Durability { Renamed, Synced };

/// Adds to the end of the file, for a journal that may lose its last line but never what came before. A link in its
/// place, of either kind, is set aside rather than followed, and the file begins afresh. A failure is logged and gives
/// false.
bool appendToFile(const std::filesystem::path& path, std::string_view bytes);
/// As `appendToFile`, but a journal that has grown to `fullSize` bytes is first moved to `previous`, over the one
/// before it, so that the two never hold much more than twice that.
bool appendToJournal(const std::filesystem::path& path, std::string_view bytes, std::uintmax_t fullSize,
                     const std::filesystem::path& previous);
/// Whether a new file can be made in the folder. It is tried with a file of a name that nothing had, which is then
/// removed; nothing else in the folder is touched.
bool canMakeFilesIn(const std::filesystem::path& folder);
/// Renames a file that cannot be read to a name that is still free, so that it is never overwritten, and logs why.
void setAside(const std::filesystem::path& path, std::string_view reason);
/// Called after each change to the data folder, a commit, an appended line or a file set aside, whether or not it
/// succeeded. A browser keeps the data folder in memory, and stores it then.
void onFilesChanged(std::function<void()> handler);

} // namespace dustmark
