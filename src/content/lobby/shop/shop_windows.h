#pragma once

#include "content/lobby/canvas_parts.h"

// The windows in which the hero is equipped and improved.
namespace dustmark::lobby {

// Templates of the window registry.
void buildHeroShop(Object& root);
void buildRewardBox(Object& root);

// Parts of the level canvas.
void addUpgradeWindow(MainUI& canvas, Object& scene);
void addUpgradeButtons(MainUI& canvas);

/// The first level with the earlier shop panels over it. Only the developer console loads it.
void registerEarlierShopScene();

} // namespace dustmark::lobby
