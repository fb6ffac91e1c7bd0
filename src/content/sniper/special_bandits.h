#pragma once

#include "content/sniper/stage.h"

// The bandits who need more than a quick shot.
namespace dustmark::sniper {

/// Fires a set number of shots at each of his points.
Object& addGunman(Stage& stage, Entry& entry);
Object& addGrenadier(Stage& stage, Entry& entry);
Object& addEnemySniper(Stage& stage, Entry& entry);
Object& addShieldBearer(Stage& stage, Entry& entry);

void registerGrenade();

} // namespace dustmark::sniper
