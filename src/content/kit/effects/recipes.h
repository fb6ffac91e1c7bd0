/*
 * Declares the shared colours and the recipes that `effect` chooses from. A recipe gives nothing
 * back: it adds its layers to the `Layers` it is handed, and the first one added becomes the
 * system the caller gets, so reordering them changes what `emit` gives.
 */
#pragma once

#include "content/kit/effects/layers.h"

// One recipe for each `kit::Effect`. A spray reads: count, lifetime, speed, size, colours.
namespace dustmark::kit::effects {

// Often used in pairs, as a spray's `color` and `otherColor`: `dust` with `darkDust` under feet
// and hooves, `hotFlame` with `yellowFlame` in the sparkles.
inline constexpr Color dust = rgb(0xFBEED2);
inline constexpr Color darkDust = rgb(0xE6CFA4);
inline constexpr Color smoke = rgb(0xF2EEE8);
inline constexpr Color greySmoke = rgb(0xCBC7C4);
inline constexpr Color hotFlame = rgb(0xFFF0A0);
inline constexpr Color yellowFlame = rgb(0xFFC531);

// combat_recipes.cpp
/// `size` is 1 for a rifle.
void muzzleFlash(Layers& layers, float size);
void cannonFlash(Layers& layers);
void impactDust(Layers& layers);
void woodSplinters(Layers& layers);
void metalSparks(Layers& layers);
void hitPuff(Layers& layers);
void headShot(Layers& layers);
void critical(Layers& layers);
void explosion(Layers& layers);
void glassShards(Layers& layers);
void fuseSparks(Layers& layers);
void smokeTrail(Layers& layers);
void heal(Layers& layers);
void shield(Layers& layers);

// world_recipes.cpp
void chips(Layers& layers, Piece piece, Span size, Color light, Color dark);
void footDust(Layers& layers);
void hoofDust(Layers& layers);
void buildDust(Layers& layers);
void coinSparkle(Layers& layers);
void confetti(Layers& layers);
void chimneySmoke(Layers& layers);
void campFire(Layers& layers);
void snowfall(Layers& layers);

} // namespace dustmark::kit::effects
