#pragma once

#include "content/lobby/canvas_parts.h"
#include "game/services/ads_button_guards.h"
#include "game/ui/currency_widgets.h"
#include "game/ui/shop/shop_common.h"

// What the shops, the reward box and the upgrade window are built from.
namespace dustmark::lobby {

inline constexpr int perksOfASkin = 3;

struct HeroStage {
    kit::Preview preview;
    /// Carries the hero, and is free to be turned.
    Object& turntable;
    /// Has the states "Hero_inventory_select" and "Hero_inventory_up".
    Animator& animator;
    PreviewHero model;
};

/// A live picture of the hero on a round platform, wearing the chosen face. Its camera sees only `layer`.
HeroStage addHeroStage(Object& parent, Object& stageParent, kit::Placement place, int layer);
/// Turns the object to and fro about the vertical, `reach` degrees to each side of `heading`.
void sway(Object& object, float heading, float reach);

/// A flash and a ring of sparkles, unseen until it is played.
ClipPlayer& addBurst(Object& parent, std::string name, kit::Placement place);
/// A gleam "Mask_flash" over a button.
Object& addGleam(Object& button);
/// Has an advertisement button run that placement, and show a clock in place of its "Icon" while none is ready.
AdsCheckerOnButton& runsAdvert(ui::Button& button, std::string placement);
/// An inactive cover "LOCK" with a countdown "Text", which stops touches.
Object& addLockCover(Object& parent, kit::Placement place);

/// A counter in the top row, `x` from the right edge, that follows a balance. Gives its icon.
Object& addBalance(Object& window, std::string name, std::string_view icon, MoneyTextChecker::MonetTypeEnum type,
                   float x);
/// A row of a stat panel: an "Icon", a "Text_name" and, at the right, a "Text_value".
Object& addStatLine(Object& parent, std::string name, std::string_view icon, std::string caption, Vec2 size);
/// An inactive padlock on a dark veil.
Object& addPadlock(Object& parent, std::string name, kit::Placement lock);

/// Gives the object an animator that rests until the clip is played by its name.
Animator& playsOnDemand(Object& object, Clip clip);

} // namespace dustmark::lobby
