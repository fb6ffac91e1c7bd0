/*
 * Finds and reads files in the assets folder beside the program.
 */
#include "engine/base/assets.h"

#include "engine/base/log.h"

#include <fstream>
#include <sstream>

namespace dustmark {

std::filesystem::path assetPath(std::string_view path) {
    return programFolder() / "assets" / path;
}

bool assetExists(std::string_view path) {
    // With an error code, a failing lookup answers false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(assetPath(path), ignored);
}

std::string readAsset(std::string_view path) {
    std::ifstream file(assetPath(path), std::ios::binary);
    if (!file)
        fail("missing asset \"{}\"", path);
    std::ostringstream content;
    // An empty file adds nothing, and the result is an empty string.
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace dustmark
