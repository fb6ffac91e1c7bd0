#pragma once

#include "content/kit/figures/look.h"

namespace dustmark::kit {

/// The cells of one row of an outfit texture. A body's faces hold no colours: each points at a cell, so that another
/// texture is another outfit, and a clear cell takes a garment off.
enum class Swatch {
    White,
    Flesh,
    Hair,
    Stubble,
    Shirt,
    Torso,
    Shoulders,
    Sleeves,
    Cuffs,
    Hands,
    Trousers,
    Boots,
    Belt,
    Trim,
    Lapels,
    Coat,
    CoatTrim,
    Poncho,
    PonchoTrim,
    Cape,
    CapeTrim,
    Skirt,
    SkirtTrim,
    Apron,
    Chaps,
    Braces,
    Bandolier,
    Cartridges,
    Bandana,
    Mask,
    Tie,
    Fur,
    Epaulettes,
    Badge,
    Holster,
    Count,
};

inline constexpr int swatchCount = static_cast<int>(Swatch::Count);

Color colorOf(Swatch swatch, const Outfit& outfit);

/// Stands for a swatch while a body is modelled. The swatch rides in the alpha, which shading leaves alone.
constexpr Color paint(Swatch swatch, float brightness = 1) {
    return {brightness, brightness, brightness, 1.f + static_cast<int>(swatch)};
}

/// The swatch of a colour that `paint` made; any plain colour lies on the white one.
constexpr Swatch swatchOf(Color painted) {
    return static_cast<Swatch>(static_cast<int>(painted.a) - 1);
}

inline bool worn(Color garment) {
    return garment.a > 0;
}

} // namespace dustmark::kit
