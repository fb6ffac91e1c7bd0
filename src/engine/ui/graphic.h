#pragma once

#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/ui/rect.h"

namespace dustmark::ui {

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color;
    /// Touches stop here, and go to the nearest control on or above the object.
    bool takesTouches = false;

    Rect& rect() const;
};

/// A picture, a camera's render texture or, without either, a plain colour.
class Image : public Graphic {
public:
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    TexturePtr picture;
    /// Borders, in the picture's pixels, that keep their size while the middle stretches.
    Insets slices;
    bool keepsAspect = false;
    Fill fill = Fill::None;
    float fillAmount = 1;
};

/// UTF-8 with the tags <color=#RRGGBB>, <size=N>, <size=N%> and <voffset=N>.
class Text : public Graphic {
public:
    struct Glyph {
        int index;
        /// Bottom left, top left, top right, bottom right.
        std::array<Vec2, 4> corners;
        Color color;
    };

    std::string text;
    float fontSize = 48;
    Vec2 alignment = anchor::center;
    bool wraps = false;
    /// Gets smaller as far as it must to stay inside the rectangle.
    bool shrinksToFit = true;
    /// As a share of the font size.
    float outline = 0;
    Color outlineColor = colors::black;
    Vec2 shadowOffset;
    /// May move or tint each glyph just before it is drawn.
    Action<Glyph&> glyphHook;

    /// What the text takes up at its full font size.
    Vec2 preferredSize() const;
};

} // namespace dustmark::ui
