#pragma once

#include <string_view>

namespace dustmark {
class Object;
}

// The levels of the sniper family, which are built from the files in assets/levels; docs/levels.md has their format.
namespace dustmark::sniper {

/// Builds a whole scene from the text of a level file; `source` names it in errors.
void buildLevel(Object& scene, std::string_view source, std::string_view text);

/// The main levels' scenes, and the templates that combat loads by path.
void registerLevels();

} // namespace dustmark::sniper
