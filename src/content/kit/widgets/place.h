#pragma once

#include "engine/ui/rect.h"

namespace dustmark::kit {

namespace anchor = ui::anchor;

/// Where a widget goes in its parent, in canvas units with y up. The screen is at least 1080 x 1920.
/// The default is the parent's centre at the widget's usual size, which is all that a row or a column needs.
struct Place {
    Vec2 anchor = anchor::center;
    /// Of the widget's centre.
    Vec2 offset;
    /// A side of 0 is the widget's usual one.
    Vec2 size;
    /// Along these axes the widget spans its parent, less `margins`.
    bool spansWidth = false, spansHeight = false;
    ui::Insets margins;

    Place sized(float width, float height) const;
    Place sized(float side) const { return sized(side, side); }
    void applyTo(ui::Rect& rect, Vec2 usualSize) const;
};

/// From the parent's centre.
Place at(float x, float y);
Place at(Vec2 anchor, float x, float y);
Place sized(float width, float height);
Place sized(float side);
/// The whole parent.
Place filling(float margin = 0);
Place filling(ui::Insets margins);
/// A strip over the parent's whole width, its centre `y` from the anchor's height.
Place across(Vec2 anchor, float y, float height, float sideMargin = 0);

} // namespace dustmark::kit
