#include "engine/storage/files.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dustmark {
namespace {

namespace fs = std::filesystem;

/// Hundreds of times the largest file that the game writes.
constexpr std::uintmax_t largestFile = 16 << 20;

constexpr const char* temporaryEnding = ".tmp";

std::function<void()>& filesChanged() {
    static std::function<void()> handler = [] {};
    return handler;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Writes all the bytes and closes the file; on the first failure, gives its reason.
std::error_code put(int file, std::string_view bytes, bool sync) {
    std::error_code error;
    while (!bytes.empty() && !error) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            error = written == 0 ? std::make_error_code(std::errc::io_error) : lastError();
    }
    if (!error && sync && fsync(file) != 0)
        error = lastError();
    if (close(file) != 0 && !error)
        error = lastError();
    return error;
}

/// A name beside the file's that nothing has yet, so that what is set aside there overwrites nothing.
fs::path nameAside(const fs::path& path) {
    fs::path aside = path.string() + ".unreadable";
    for (int number = 2; fileExists(aside); ++number)
        aside = fmt::format("{}.unreadable{}", path.string(), number);
    return aside;
}

/// Frees the temporary name of a write for a new file, so that nothing is written through what was there: a leftover
/// or a link is removed (a link's target is left as it is), and a folder is set aside.
std::error_code clearTemporaryName(const fs::path& temporary, const fs::path& path) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(temporary, error).type();
    if (type == fs::file_type::not_found)
        return {};
    if (type != fs::file_type::directory) {
        fs::remove(temporary, error);
        return error;
    }
    const fs::path aside = nameAside(temporary);
    fs::rename(temporary, aside, error);
    if (error)
        log::error("The folder {} is in the way of writing {}, and cannot be set aside: {}", temporary.string(),
                   path.filename().string(), error.message());
    else
        log::error("The folder {} is in the way of writing {}; it is set aside as {}", temporary.string(),
                   path.filename().string(), aside.filename().string());
    return error;
}

} // namespace

bool fileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string readFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        throw StorageError(error.message());
    if (size > largestFile)
        throw StorageError("the file is too large");
    std::string bytes(size, '\0');
    if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw StorageError("the file cannot be read");
    return bytes;
}

bool writeFile(const fs::path& path, std::string_view bytes, Durability durability) {
    const fs::path temporary = path.string() + temporaryEnding;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::error_code error = clearTemporaryName(temporary, path);
    bool made = false;
    if (!error) {
        // Only a file that this makes is written, never one that a link or another name leads to.
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        made = file >= 0;
        error = made ? put(file, bytes, durability == Durability::Synced) : lastError();
    }
    if (!error)
        fs::rename(temporary, path, error);
    if (error) {
        log::error("Cannot write {}: {}", path.string(), error.message());
        if (made)
            unlink(temporary.c_str());
    }
    filesChanged()();
    return !error;
}

bool appendToFile(const fs::path& path, std::string_view bytes) {
    const auto openAtEnd = [&] {
        return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    };
    int file = openAtEnd();
    std::error_code error = file >= 0 ? std::error_code{} : lastError();
    std::error_code ignored;
    // A file with another name elsewhere, which a hard link gives it, is that other file too.
    struct stat opened {};
    const bool sharedFile = !error && fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink > 1;
    if (sharedFile)
        close(file);
    if (sharedFile ||
        (error == std::errc::too_many_symbolic_link_levels && fs::is_symlink(fs::symlink_status(path, ignored)))) {
        // The link is kept, and the file begins afresh beside it.
        const fs::path aside = nameAside(path);
        fs::rename(path, aside, error);
        if (!error) {
            log::error("{} is a link, which is not written through; it is set aside as {}", path.string(),
                       aside.filename().string());
            file = openAtEnd();
            error = file >= 0 ? std::error_code{} : lastError();
        }
    }
    if (!error)
        error = put(file, bytes, false);
    if (error)
        log::error("Cannot write {}: {}", path.string(), error.message());
    filesChanged()();
    return !error;
}

void removeUnfinishedWrites(const fs::path& folder, std::span<const std::string> names) {
    for (const std::string& name : names) {
        const fs::path temporary = folder / (name + temporaryEnding);
        std::error_code ignored;
        if (fs::symlink_status(temporary, ignored).type() == fs::file_type::regular)
            deleteFile(temporary);
    }
}

bool canMakeFilesIn(const fs::path& folder) {
    std::string probe = (folder / ".writable.XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0)
        return false;
    close(file);
    unlink(probe.c_str());
    return true;
}

void deleteFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error)
        log::error("Cannot delete {}: {}", path.string(), error.message());
    filesChanged()();
}

void setAside(const fs::path& path, std::string_view reason) {
    const fs::path aside = nameAside(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        log::error("Cannot read {} ({}), nor set it aside: {}", path.string(), reason, error.message());
    else
        log::error("Cannot read {} ({}); it is set aside as {}", path.string(), reason, aside.filename().string());
    filesChanged()();
}

void onFilesChanged(std::function<void()> handler) {
    filesChanged() = std::move(handler);
}

} // namespace dustmark
