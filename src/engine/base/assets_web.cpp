#include "engine/base/assets.h"

namespace dustmark {

/// The page's packed files are unpacked at the root of the browser's file system: /assets and /fonts.
const std::filesystem::path& programFolder() {
    static const std::filesystem::path folder = "/";
    return folder;
}

} // namespace dustmark
