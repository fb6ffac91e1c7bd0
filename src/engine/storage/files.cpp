/*
 * Reads files through what is staged for the next commit, and takes the single disk steps of which
 * commits are made. readFile and fileExists ask stagedChange first and go to the disk only when
 * nothing is staged for the path. The renames, removals, writes and syncs of a commit pass through
 * announce before they act, so a watcher can make them fail. Appending works apart from commits,
 * with its bytes going straight to the file. One handler, shared by the whole process, hears of
 * appends, of files set aside and of tellFilesChanged.
 */
#include "engine/storage/files.h"

#include "engine/base/log.h"
#include "engine/storage/file_operations.h"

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

// Starts as a handler that does nothing, so it can be called without a check; one set later must
// not be empty.
std::function<void()>& filesChanged() {
    static std::function<void()> handler = [] {};
    return handler;
}

// Must come right after the failed call, before another can overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Writes all the bytes, syncs them if asked and closes the file; on the first failure, gives its reason. A commit's
/// steps are told to the watcher of file operations, a journal's are not: it is no part of the saves.
std::error_code put(int file, const fs::path& path, std::string_view bytes, bool sync, bool told = true) {
    std::error_code error = told ? fileops::announce(FileOperation::Kind::Write, path) : std::error_code{};
    while (!bytes.empty() && !error) {
        // write may take fewer bytes than it is given: if it takes 4 of 10, the next turn writes
        // the other 6. A call interrupted by a signal (EINTR) is repeated unchanged, and one that
        // writes nothing counts as an I/O error, or the loop might never end.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            error = written == 0 ? std::make_error_code(std::errc::io_error) : lastError();
    }
    if (!error && sync && !(error = fileops::announce(FileOperation::Kind::Sync, path)) && fsync(file) != 0)
        error = lastError();
    // The file is closed after a failure too, since put owns it from the call on. close can report
    // a late write error, which counts only if no earlier one is held.
    if (close(file) != 0 && !error)
        error = lastError();
    return error;
}

std::string readWhole(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        throw StorageError(error.message());
    // A file of exactly 16 << 20 = 16777216 bytes still passes. The check comes before the string
    // is made, so a larger file costs no memory.
    if (size > largestFile)
        throw StorageError("the file is too large");
    std::string bytes(size, '\0');
    // A file that cannot be opened, or that has shrunk since its size was taken, fails here.
    if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw StorageError("the file cannot be read");
    return bytes;
}

} // namespace

namespace fileops {

std::error_code clearName(const fs::path& path) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link to a folder is removed like a file, not
    // set aside.
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type == fs::file_type::not_found)
        return {};
    if (type != fs::file_type::directory)
        return fileops::remove(path);
    const fs::path aside = fileops::nameAside(path);
    error = fileops::rename(path, aside);
    if (error)
        log::error("The folder {} is in the way of a write, and cannot be set aside: {}", path.string(),
                   error.message());
    else
        log::error("The folder {} is in the way of a write; it is set aside as {}", path.string(),
                   aside.filename().string());
    return error;
}

std::error_code announce(FileOperation::Kind kind, const fs::path& path) {
    return fileOperationWatcher() ? fileOperationWatcher()({kind, path}) : std::error_code{};
}

std::error_code writeTemporary(const fs::path& temporary, std::string_view bytes, bool sync) {
    std::error_code ignored;
    fs::create_directories(temporary.parent_path(), ignored);
    std::error_code error = clearName(temporary);
    if (!error)
        error = announce(FileOperation::Kind::Create, temporary);
    if (error)
        return error;
    // Only a file that this makes is written, never one that a link or another name leads to.
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0)
        return lastError();
    error = put(file, temporary, bytes, sync);
    if (error)
        fileops::remove(temporary);
    return error;
}

std::error_code rename(const fs::path& from, const fs::path& to) {
    std::error_code error = announce(FileOperation::Kind::Rename, to);
    if (!error)
        fs::rename(from, to, error);
    return error;
}

std::error_code remove(const fs::path& path) {
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found)
        return {};
    error = announce(FileOperation::Kind::Remove, path);
    if (!error)
        fs::remove(path, error);
    return error;
}

std::error_code syncFolder(const fs::path& folder) {
#ifdef __EMSCRIPTEN__
    // The browser's storing of the folder is what outlasts the page.
    (void)folder;
    return {};
#else
    if (const std::error_code error = announce(FileOperation::Kind::Sync, folder))
        return error;
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0)
        return lastError();
    std::error_code error;
    // A file system that cannot sync a folder keeps its names in order by itself.
    if (fsync(file) != 0 && errno != EINVAL)
        error = lastError();
    close(file);
    return error;
#endif
}

fs::path nameAside(const fs::path& path) {
    // For town.json the names tried are town.json.unreadable, then town.json.unreadable2, then
    // town.json.unreadable3, until one is free; a dangling link counts as taken.
    fs::path aside = path.string() + ".unreadable";
    for (int number = 2; fileExistsOnDisk(aside); ++number)
        aside = fmt::format("{}.unreadable{}", path.string(), number);
    return aside;
}

} // namespace fileops

bool fileExistsOnDisk(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string readFileOnDisk(const fs::path& path) {
    return readWhole(path);
}

bool fileExists(const fs::path& path) {
    // A staged removal makes the file missing here even while the disk still has it.
    if (const StagedChange* staged = stagedChange(path))
        return staged->bytes.has_value();
    return fileExistsOnDisk(path);
}

std::string readFile(const fs::path& path) {
    if (const StagedChange* staged = stagedChange(path)) {
        if (!staged->bytes)
            throw StorageError("the file is removed");
        return *staged->bytes;
    }
    return readWhole(path);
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
    // This asks about the open file, not the path, so the answer holds for the very file that
    // would be written.
    const bool sharedFile = !error && fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink > 1;
    if (sharedFile)
        close(file);
    // O_NOFOLLOW makes open fail with this error on a link, but a loop of links in the folders
    // above gives it too, so the path itself is checked before it is renamed.
    if (sharedFile ||
        (error == std::errc::too_many_symbolic_link_levels && fs::is_symlink(fs::symlink_status(path, ignored)))) {
        // The link is kept, and the file begins afresh beside it.
        const fs::path aside = fileops::nameAside(path);
        error = fileops::rename(path, aside);
        if (!error) {
            log::error("{} is a link, which is not written through; it is set aside as {}", path.string(),
                       aside.filename().string());
            file = openAtEnd();
            error = file >= 0 ? std::error_code{} : lastError();
        }
    }
    if (!error)
        error = put(file, path, bytes, false, false);
    if (error)
        log::error("Cannot write {}: {}", path.string(), error.message());
    filesChanged()();
    return !error;
}

bool appendToJournal(const fs::path& path, std::string_view bytes, std::uintmax_t fullSize, const fs::path& previous) {
    std::error_code error;
    // The size is tested before the append, so a file may end over the limit: with fullSize 1000,
    // one of 990 bytes grows by 50 to 1040, and the next call moves it to previous, replacing an
    // older file there. A link is not a regular file and is left to appendToFile.
    if (fs::symlink_status(path, error).type() == fs::file_type::regular && fs::file_size(path, error) >= fullSize &&
        !error)
        fileops::rename(path, previous);
    return appendToFile(path, bytes);
}

bool canMakeFilesIn(const fs::path& folder) {
    // mkstemp writes the name it chose over the X's, so probe then holds the path to unlink.
    std::string probe = (folder / ".writable.XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0)
        return false;
    close(file);
    unlink(probe.c_str());
    return true;
}

void setAside(const fs::path& path, std::string_view reason) {
    // The staged change goes first, or readers would still be given it and the next commit would
    // carry it out.
    forgetStagedChange(path);
    const fs::path aside = fileops::nameAside(path);
    const std::error_code error = fileops::rename(path, aside);
    if (error)
        log::error("Cannot read {} ({}), nor set it aside: {}", path.string(), reason, error.message());
    else
        log::error("Cannot read {} ({}); it is set aside as {}", path.string(), reason, aside.filename().string());
    filesChanged()();
}

void onFilesChanged(std::function<void()> handler) {
    filesChanged() = std::move(handler);
}

void tellFilesChanged() {
    filesChanged()();
}

} // namespace dustmark
