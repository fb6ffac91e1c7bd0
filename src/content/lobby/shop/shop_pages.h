#pragma once

#include "content/lobby/shop/shop_parts.h"
#include "game/ui/shop/page_face_shop.h"
#include "game/ui/shop/page_hero_skin_shop.h"
#include "game/ui/shop/page_riffle_shop.h"

// The hero shop's pages. Each fills the window: its facts stand beside the model, and its slots on the shelf below.
namespace dustmark::lobby {

/// From the top of the screen to the shelf.
inline constexpr float shelfTop = 1010;

PageHeroSkinShop& addSkinPage(Object& window);
PageRiffleShop& addRiflePage(Object& window);
PageFaceShop& addFacePage(Object& window);

} // namespace dustmark::lobby
