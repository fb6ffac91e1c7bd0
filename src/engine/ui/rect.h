#pragma once

#include "engine/scene/object.h"

namespace dustmark::ui {

/// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 bottomLeft{0.f, 0.f}, bottom{0.5f, 0.f}, bottomRight{1.f, 0.f};
inline constexpr Vec2 left{0.f, 0.5f}, center{0.5f, 0.5f}, right{1.f, 0.5f};
inline constexpr Vec2 topLeft{0.f, 1.f}, top{0.5f, 1.f}, topRight{1.f, 1.f};
} // namespace anchor

struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// The rectangle of an interface object, tied to its parent's by anchors; y points up. The object's position is the
/// pivot, so moving, scaling and turning the object work as everywhere else.
class Rect : public Component {
public:
    /// A fixed size, with its centre `offset` from a point of the parent.
    Rect& place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent, less the insets.
    Rect& stretch(Insets insets = {});

    Vec2 anchorMin() const;
    Vec2 anchorMax() const;
    Rect& setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const;
    /// Keeps the anchored position, so the rectangle shifts.
    Rect& setPivot(Vec2 pivot);
    /// Of the pivot, from the anchors.
    Vec2 anchoredPosition() const;
    Rect& setAnchoredPosition(Vec2 position);
    /// The size beyond what the anchors span.
    Vec2 extraSize() const;
    Rect& setExtraSize(Vec2 size);
    Vec2 size() const;
    /// Keeps the anchors.
    Rect& setSize(Vec2 size);

    Vec3 worldCenter() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// Where a point of the screen, in pixels, lies from the pivot, in the rectangle's own units.
    Vec2 screenToLocal(Vec2 point) const;
    Vec2 localToScreen(Vec2 point) const;
    bool containsScreenPoint(Vec2 point) const;
};

} // namespace dustmark::ui
