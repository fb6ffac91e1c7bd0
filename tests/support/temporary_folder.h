#pragma once

#include <filesystem>
#include <string_view>

namespace dustmark {

/// An empty folder that is removed again, with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A file of tests/fixtures.
std::filesystem::path fixturePath(std::string_view name);

} // namespace dustmark
