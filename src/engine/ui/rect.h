#pragma once

#include "engine/scene/object.h"

#include <array>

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

/// An upright rectangle.
struct Area {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    Vec2 at(Vec2 share) const { return min + size() * share; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> corners() const { return {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    /// Sharing an edge is not overlapping.
    bool overlaps(const Area& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Area less(Insets insets) const {
        return {min + Vec2{insets.left, insets.bottom}, max - Vec2{insets.right, insets.top}};
    }
};

/// The rectangle of an interface object, tied to its parent's by anchors; y points up. The object's position is the
/// pivot, so moving, scaling and turning the object work as everywhere else.
class Rect : public Component {
public:
    /// A parent's `Layout` leaves it where it is.
    bool ignoresLayout = false;

    /// A fixed size, with its centre `offset` from a point of the parent.
    Rect& place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent, less the insets.
    Rect& stretch(Insets insets = {});

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Rect& setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return _pivot; }
    /// Keeps the anchored position, so the rectangle shifts.
    Rect& setPivot(Vec2 pivot);
    /// Of the pivot, from the anchors.
    Vec2 anchoredPosition() const;
    Rect& setAnchoredPosition(Vec2 position);
    /// The size beyond what the anchors span.
    Vec2 extraSize() const { return _extraSize; }
    Rect& setExtraSize(Vec2 size);
    Vec2 size() const { return _size; }
    /// Keeps the anchors.
    Rect& setSize(Vec2 size);

    /// In the object's own space.
    Area area() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }
    Vec3 worldCenter() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// Where a point of the screen, in pixels, lies from the pivot, in the rectangle's own units.
    Vec2 screenToLocal(Vec2 point) const;
    Vec2 localToScreen(Vec2 point) const;
    bool containsScreenPoint(Vec2 point, Vec2 margin = {}) const;
    /// The pixels that it spans.
    Area screenArea() const;

private:
    void onPlaced() override { refresh(); }
    void onEnable() override { refresh(); }

    Area parentArea() const;
    /// Brings the pose and the size, and those of the rectangles below, in line with the anchors.
    void refresh();
    static void refreshBelow(const Object& parent);

    Vec2 _anchorMin = anchor::center, _anchorMax = anchor::center, _pivot = anchor::center;
    Vec2 _extraSize{100.f}, _size{100.f};
    /// The anchored position and the local position as of the last refresh; whatever has moved the object since has
    /// moved both.
    Vec2 _anchored, _local;
};

} // namespace dustmark::ui
