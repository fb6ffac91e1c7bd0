#pragma once

#include "content/arcade/town_parts.h"
#include "content/kit/widgets/widgets.h"
#include "game/arcade/ui/arcade_main_ui.h"

// The town's canvas and its windows. Each function adds its part, hidden, and tells the screen of it.
namespace dustmark::arcade {

void addMainScreen(Object& scene, ArcadeGameController& controller, QuestController& quests);

void addSellWindow(ArcadeMainUi& screen);
void addHeroUpgradeWindow(ArcadeMainUi& screen);
void addBuildingDetails(ArcadeMainUi& screen);
void addSettings(ArcadeMainUi& screen, ArcadeGameController& controller);
void addLootWindow(ArcadeMainUi& screen);
void addShop(ArcadeMainUi& screen, Object& scene);

/// Hides the object and gives it a group and the clips "IN_window" and "OUT_window", which fade it.
Object& makeWindow(Object& window);

} // namespace dustmark::arcade
