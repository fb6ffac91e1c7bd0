#pragma once

#include "content/sniper/stage.h"

namespace dustmark::sniper {

/// One of the townsfolk, who only makes the place look lived in.
Object& addPasserBy(Stage& stage, Entry& entry);

} // namespace dustmark::sniper
