#pragma once

#include "content/sniper/stage.h"

// The rigs of the bonus levels, one for each level "type".
namespace dustmark::sniper {

void addCannonRig(Stage& stage, Entry& entry);
void addGatlingRig(Stage& stage, Entry& entry);
void addRevolversRig(Stage& stage, Entry& entry);
void addFirstPersonRig(Stage& stage, Entry& entry);

} // namespace dustmark::sniper
