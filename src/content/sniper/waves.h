#pragma once

#include "content/sniper/stage.h"

namespace dustmark::sniper {

/// The level's "waves", whose figures must be there by then.
void addWaves(Stage& stage, Entry& level);

} // namespace dustmark::sniper
