#pragma once

#include "engine/ui/rect.h"

namespace dustmark::kit {

namespace anchor = ui::anchor;

/// Where a widget goes in its parent, in canvas units with y up. The screen is at least 1080 x 1920.
/// The default is the parent's centre at the widget's usual size, which is all that a row or a column needs.
struct Placement {
    Vec2 anchor = anchor::center;
    /// Of the widget's centre.
    Vec2 offset;
    /// A side of 0 is the widget's usual one.
    Vec2 size;
    /// Along these axes the widget spans its parent, less `margins`.
    bool spansWidth = false, spansHeight = false;
    ui::Insets margins;

    Placement sized(float width, float height) const;
    Placement sized(float side) const { return sized(side, side); }
    void applyTo(ui::Rect& rect, Vec2 usualSize) const;
};

/// From the parent's centre.
Placement at(float x, float y);
Placement at(Vec2 anchor, float x, float y);
Placement sized(float width, float height);
Placement sized(float side);
/// The whole parent.
Placement filling(float margin = 0);
Placement filling(ui::Insets margins);
/// A strip over the parent's whole width, its centre `y` from the anchor's height.
Placement across(Vec2 anchor, float y, float height, float sideMargin = 0);

} // namespace dustmark::kit
