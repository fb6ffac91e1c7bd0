#pragma once

#include "engine/render/mesh.h"

namespace dustmark::kit {

enum class Hat {
    None,
    // The hero's, in the order of his skins.
    Cattleman,
    TenGallon,
    Sombrero,
    Gambler,
    Coonskin,
    Kepi,
    Miner,
    TopHat,
    Campaign,
    Bowler,
    Railway,
    Longhorn,
    // Bandits'.
    Outlaw,
    Bandido,
    Slouch,
    Derby,
    Powder,
    Stalker,
    IronPot,
    // The target's and the boss's.
    GildedStetson,
    GildedTopHat,
    GildedSombrero,
    Horned,
    // Townsfolk's.
    Straw,
    Boater,
    Bonnet,
    Flowered,
};

inline constexpr Hat banditHats[] = {Hat::Outlaw, Hat::Bandido, Hat::Slouch, Hat::Derby};
inline constexpr Hat targetHats[] = {Hat::GildedStetson, Hat::GildedTopHat, Hat::GildedSombrero};

/// From the head's joint. Pushed back a little, a hat leaves the eyes in sight from above.
inline constexpr Vec3 hatSeat{0, 0.305f, -0.012f};
inline constexpr float hatTilt = -9;

/// The origin is the middle of the opening.
MeshPtr hatMesh(Hat hat);

} // namespace dustmark::kit
