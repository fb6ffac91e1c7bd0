/*
 * Makes a uniquely named folder in the system's temporary directory, which lasts as long as its
 * object, and finds fixtures under the program's folder.
 */
#include "support/temporary_folder.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <cstdlib>

namespace dustmark {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dustmark-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data()))
        fail("cannot make a folder like {}", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path fixturePath(std::string_view name) {
    return programFolder() / "fixtures" / name;
}

} // namespace dustmark
