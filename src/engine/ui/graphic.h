#pragma once

#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/ui/rect.h"

#include <span>

namespace dustmark::ui {

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color;
    /// Touches stop here, and go to the nearest control on or above the object.
    bool takesTouches = false;
    /// How far beyond the rectangle it still takes them.
    Vec2 touchMargin;

    Rect& rect() const;

private:
    void onPlaced() override;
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

/// UTF-8 with the tags <color=#RRGGBB>, <size=N>, <size=N%>, <voffset=N> and <voffset=Nem>.
class Text : public Graphic {
public:
    struct Glyph {
        int index;
        /// Bottom left, top left, top right, bottom right.
        std::array<Vec2, 4> corners;
        Color color;
        char32_t character = 0;
    };

    std::string text;
    float fontSize = 48;
    Vec2 alignment = anchor::center;
    bool wraps = false;
    /// Gets smaller as far as it must to stay inside the rectangle.
    bool shrinksToFit = true;
    /// The most of its font size that it is shown at; `showAtOneSize` lowers it.
    float largestShare = 1;
    /// When above 0, a text of one line that would have to shrink below this share of its font size is shown at that
    /// share and cut short with an ellipsis instead, as a long name is.
    float cutBelow = 0;
    /// As a share of the font size.
    float outline = 0;
    Color outlineColor = colors::black;
    Vec2 shadowOffset;
    /// Off, tags are shown as they were typed.
    bool readsTags = true;
    bool showsCaret = false;
    /// When above 0, a `Layout` makes the rectangle as wide as the text, up to this.
    float hugsUpTo = 0;
    /// May move or tint each glyph just before it is drawn.
    Action<Glyph&> glyphHook;

    /// What the text takes up at its full font size.
    Vec2 preferredSize() const;
    /// The share of its font size at which it is shown.
    float shrinkage() const;

private:
    /// Layouts ask in every tick.
    mutable struct {
        std::string text;
        float fontSize = 0, width = 0;
        Vec2 size;
    } _measured;
};

/// Shows the texts at one size: the largest at which each of those shown fits.
void showAtOneSize(std::span<Text* const> texts);

/// Gives texts that are read side by side, such as the captions of a row of tabs, one size: the largest at which each
/// of those shown fits. A long word then takes the others down with it, rather than standing out small among them.
class SameTextSize : public Component {
public:
    Refs<Text> texts;

private:
    void onLateUpdate() override;
};

} // namespace dustmark::ui
