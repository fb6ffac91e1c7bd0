#pragma once

#include "engine/render/texture.h"
#include "engine/ui/rect.h"

/// The interface's typeface, with a fallback for the characters that it lacks. Lengths are shares of the font size.
namespace dustmark::ui::font {

inline constexpr float capHeight = 0.71f;
inline constexpr float lineHeight = 1.18f;

float advanceOf(char32_t character);

struct Picture {
    /// Null for a character without ink.
    TexturePtr page;
    /// From the pen's place on the baseline.
    Area box;
    Area uv;
};

/// White, sharp at a font size of `pixels`, and grown all round by `outline`.
const Picture& pictureOf(char32_t character, float pixels, float outline);

} // namespace dustmark::ui::font
