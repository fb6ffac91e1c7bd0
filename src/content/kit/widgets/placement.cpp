/*
 * Turns a short description of a widget's place into the anchors, size and position of its
 * rectangle. The free functions each fill in the fields for one common case, and applyTo does the
 * conversion for all of them.
 */
#include "content/kit/widgets/placement.h"

namespace dustmark::kit {

// Works on a copy and leaves the spans alone, so a size given along a spanned axis has no effect.
Placement Placement::sized(float width, float height) const {
    Placement resized = *this;
    resized.size = {width, height};
    return resized;
}

void Placement::applyTo(ui::Rect& rect, Vec2 usualSize) const {
    const ui::Area inner = ui::Area{}.less(margins);
    Vec2 min = anchor, max = anchor, center = offset;
    Vec2 extra{size.x != 0 ? size.x : usualSize.x, size.y != 0 ? size.y : usualSize.y};
    // A spanned axis ignores offset and size, and the margins alone decide. Margins of 84 and 24
    // make the widget 108 narrower than its parent and move its centre by 30; negative margins
    // make it larger.
    for (int side = 0; side < 2; ++side)
        if (side == 0 ? spansWidth : spansHeight) {
            min[side] = 0;
            max[side] = 1;
            extra[side] = inner.size()[side];
            center[side] = inner.at(anchor::center)[side];
        }
    // The position is that of the pivot, while a place speaks of the centre, hence the correction:
    // with a width of 200 and a pivot at 0.3, the pivot lies 40 to the left of the centre.
    rect.setAnchors(min, max).setExtraSize(extra).setAnchoredPosition(center + (rect.pivot() - 0.5f) * extra);
}

Placement at(float x, float y) {
    return at(anchor::center, x, y);
}

Placement at(Vec2 anchor, float x, float y) {
    return {.anchor = anchor, .offset = {x, y}};
}

Placement sized(float width, float height) {
    return {.size = {width, height}};
}

Placement sized(float side) {
    return sized(side, side);
}

Placement filling(float margin) {
    return filling({margin, margin, margin, margin});
}

Placement filling(ui::Insets margins) {
    return {.spansWidth = true, .spansHeight = true, .margins = margins};
}

Placement across(Vec2 anchor, float y, float height, float sideMargin) {
    return {.anchor = anchor,
            .offset = {0, y},
            .size = {0, height},
            .spansWidth = true,
            .margins = {sideMargin, 0, sideMargin, 0}};
}

} // namespace dustmark::kit
