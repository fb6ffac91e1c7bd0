#pragma once

#include "content/sniper/stage.h"

// All that a level file can ask for. A new kind is one function and one line in kinds.cpp.
namespace dustmark::sniper {

/// By the level's "type". Each reads the entry "hero", adds him with his camera and sets the controller's `gameType`.
const std::vector<Kind<void>>& rigKinds();
/// Each gives back the figure's root.
const std::vector<Kind<Object&>>& figureKinds();
/// Props are built after the figures, so they may refer to them.
const std::vector<Kind<void>>& propKinds();

} // namespace dustmark::sniper
