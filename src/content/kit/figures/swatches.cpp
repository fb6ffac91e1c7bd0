/*
 * Finds the colour of each swatch for an outfit. A garment with an alpha of 0 is not worn: where
 * garments overlap on the body the outermost worn one shows, and elsewhere the clear colour is
 * passed on so that the garment's faces vanish.
 */
#include "content/kit/figures/swatches.h"

namespace dustmark::kit {
namespace {

// Calls nest from the outside in. If nothing is worn, the innermost colour is returned as it is,
// even a clear one.
Color over(Color garment, Color beneath) {
    return worn(garment) ? garment : beneath;
}

} // namespace

Color colorOf(Swatch swatch, const Outfit& outfit) {
    // Trim borrows its garment's alpha, so it disappears with a garment that isn't worn instead of
    // floating in the air.
    const auto trimOf = [&](Color garment) { return outfit.trim.withAlpha(garment.a); };
    switch (swatch) {
    case Swatch::Flesh: return outfit.flesh;
    case Swatch::Hair: return outfit.hair;
    case Swatch::Stubble: return lerp(outfit.flesh, outfit.hair, 0.35f);
    case Swatch::Shirt: return outfit.shirt;
    case Swatch::Torso: return over(outfit.jacket, over(outfit.vest, outfit.shirt));
    // The vest is left out here, so under a bare vest the shoulders show the shirt while the torso
    // shows the vest.
    case Swatch::Shoulders: return over(outfit.poncho, over(outfit.jacket, outfit.shirt));
    case Swatch::Sleeves: return over(outfit.jacket, outfit.shirt);
    case Swatch::Cuffs: return over(outfit.gloves, outfit.shirt);
    case Swatch::Hands: return over(outfit.gloves, outfit.flesh);
    case Swatch::Trousers: return over(outfit.skirt, outfit.trousers);
    case Swatch::Boots: return outfit.boots;
    case Swatch::Belt: return outfit.belt;
    case Swatch::Trim: return outfit.trim;
    case Swatch::Lapels: return outfit.jacket;
    case Swatch::Coat: return outfit.coat;
    // Both ends have the coat's alpha, so the blend stays clear when there is no coat.
    case Swatch::CoatTrim: return lerp(outfit.coat, trimOf(outfit.coat), 0.6f);
    case Swatch::Poncho: return outfit.poncho;
    case Swatch::PonchoTrim: return trimOf(outfit.poncho);
    case Swatch::Cape: return outfit.cape;
    case Swatch::CapeTrim: return trimOf(outfit.cape);
    case Swatch::Skirt: return outfit.skirt;
    case Swatch::SkirtTrim: return trimOf(outfit.skirt);
    case Swatch::Apron: return outfit.apron;
    case Swatch::Chaps: return outfit.chaps;
    case Swatch::Braces: return outfit.braces;
    case Swatch::Bandolier: return outfit.bandolier;
    case Swatch::Cartridges: return trimOf(outfit.bandolier);
    case Swatch::Bandana: return outfit.bandana;
    case Swatch::Mask: return outfit.mask;
    case Swatch::Tie: return outfit.tie;
    case Swatch::Fur: return outfit.fur;
    case Swatch::Epaulettes: return outfit.epaulettes;
    case Swatch::Badge: return outfit.badge;
    case Swatch::Holster: return outfit.holster;
    // Listed instead of a `default`, so that a compiler can warn of a new swatch without a colour.
    case Swatch::White:
    case Swatch::Count: break;
    }
    return colors::white;
}

} // namespace dustmark::kit
