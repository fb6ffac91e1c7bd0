#pragma once

#include "content/sniper/stage.h"

// The rigs of the bonus levels, one for each level "type".
namespace dustmark::sniper {

/// With the time that a magazine lasts, it must outlast the 1.5 s for which the hero refuses a second refill.
inline constexpr float firstPersonReloadSeconds = 1;

void addCannonRig(Stage& stage, Entry& entry);
void addGatlingRig(Stage& stage, Entry& entry);
void addRevolversRig(Stage& stage, Entry& entry);
void addFirstPersonRig(Stage& stage, Entry& entry);

} // namespace dustmark::sniper
