#pragma once

#include "content/kit/widgets/widgets.h"
#include "game/topdown/mode_hud.h"
#include "game/topdown/rewarded_windows.h"

namespace dustmark::topdown {

// The interface that the shooter and the deathmatch share. Each builder adds to the canvas that `hud` is on and fills
// in its fields; call them in the order of drawing.

/// The joystick, the low-health overlay and the movement hint.
void addControls(ModeHud& hud);

/// In the top left corner. "Exit" opens the exit window; "Options" is given back, for the mode to bind.
ui::Button& addCornerButtons(ModeHud& hud);

/// In the top right corner.
ui::Text& addMoneyCounter(ModeHud& hud);

/// An inactive child of the canvas that fills it.
Object& addWindow(ModeHud& hud, std::string name);

/// "ExitWindow", which warns of what is lost. Its "Panel/Answers/Leave" is given back, for the mode to bind.
ui::Button& addExitWindow(ModeHud& hud, std::string warning);

/// A picture before rays, for a panel that stacks it. Gives the picture.
Object& addEmblem(Object& sheet, std::string_view icon, Color glow);
/// "LoseWindow". Its panel is given back, for the mode to stack its buttons in.
Object& addLoseWindow(ModeHud& hud);
/// Fills the window that `options` is on with the two switches, and gives its panel, which stacks what is added to it.
Object& buildOptions(ModeHud& hud, OptionsUI& options);

/// A row with a caption and an amount of money, whose readout it gives.
ui::Text& addRewardRow(Object& panel, std::string name, std::string caption, kit::Placement place = {});

/// "ClaimAds" and "Claim", for a panel that stacks them.
void addClaimButtons(Object& panel, ClaimWindow& window);

void addFade(ModeHud& hud);

} // namespace dustmark::topdown
