#include "engine/storage/files.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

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

enum class Mode { Replace, Append };

std::error_code put(const fs::path& path, std::string_view bytes, Mode mode) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file{
        std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb")};
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && (mode == Mode::Append || fsync(fileno(file.get())) == 0);
    return written ? std::error_code{} : std::error_code{errno, std::generic_category()};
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

bool writeFile(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + temporaryEnding;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::error_code error = put(temporary, bytes, Mode::Replace);
    if (!error)
        fs::rename(temporary, path, error);
    if (error) {
        log::error("Cannot write {}: {}", path.string(), error.message());
        unlink(temporary.c_str());
    }
    filesChanged()();
    return !error;
}

bool appendToFile(const fs::path& path, std::string_view bytes) {
    const std::error_code error = put(path, bytes, Mode::Append);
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

void deleteFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error)
        log::error("Cannot delete {}: {}", path.string(), error.message());
    filesChanged()();
}

void setAside(const fs::path& path, std::string_view reason) {
    fs::path aside = path.string() + ".unreadable";
    for (int number = 2; fileExists(aside); ++number)
        aside = fmt::format("{}.unreadable{}", path.string(), number);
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
