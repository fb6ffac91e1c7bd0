#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dustmark {

/// Stored data that cannot be read: missing, damaged, too large or of the wrong kind.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether anything has that name, also a link that leads nowhere, which reading then refuses.
bool fileExists(const std::filesystem::path& path);
/// The whole file, or a StorageError.
std::string readFile(const std::filesystem::path& path);
/// How far a write has gone when it returns. A synced file outlasts a power cut; a renamed one is whole however the
/// program ends, but may be lost with the machine, and costs no wait for the disk: for a file rewritten many times a
/// second, whose synced writes come when the game pauses or leaves.
enum class Durability { Synced, Renamed };

/// Writes a new file under a temporary name, syncs and renames. Nothing is written through what had that name: a link
/// or a leftover is removed, and a folder set aside. A failure is logged, keeps the old file and gives false.
bool writeFile(const std::filesystem::path& path, std::string_view bytes, Durability durability = Durability::Synced);
/// Adds to the end of the file, for a journal that may lose its last line but never what came before. A link in its
/// place, of either kind, is set aside rather than followed, and the file begins afresh. A failure is logged and gives
/// false.
bool appendToFile(const std::filesystem::path& path, std::string_view bytes);
/// Removes the temporary files that writes of these files in the folder left when they never finished; the files that
/// they were to replace are still whole. Nothing else in the folder is touched, nor is a link followed.
void removeUnfinishedWrites(const std::filesystem::path& folder, std::span<const std::string> names);
/// Whether a new file can be made in the folder. It is tried with a file of a name that nothing had, which is then
/// removed; nothing else in the folder is touched.
bool canMakeFilesIn(const std::filesystem::path& folder);
/// A missing file is no failure; any other is logged.
void deleteFile(const std::filesystem::path& path);
/// Renames a file that cannot be read to a name that is still free, so that it is never overwritten, and logs why.
void setAside(const std::filesystem::path& path, std::string_view reason);
/// Called after each change that these make to a folder, whether or not it succeeded. A browser keeps the data
/// folder in memory, and stores it then.
void onFilesChanged(std::function<void()> handler);

} // namespace dustmark
