/*
 * Asks Linux for the running executable's place once, and keeps its folder.
 */
#include "engine/base/assets.h"

namespace dustmark {

const std::filesystem::path& programFolder() {
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

} // namespace dustmark
