#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dustmark {

/// The folder that holds the running program, whatever the working folder is.
const std::filesystem::path& programFolder();

/// Where "levels/01.json" lies on disk; an empty path gives the asset folder itself.
std::filesystem::path assetPath(std::string_view path = {});
bool assetExists(std::string_view path);
/// The whole file; a missing one is an engine error that names the path.
std::string readAsset(std::string_view path);

} // namespace dustmark
