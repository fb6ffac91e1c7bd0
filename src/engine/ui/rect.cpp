/*
 * Keeps an object's local position and a rectangle's size in line with its anchors, and converts
 * between screen and local points. The setters store their value and call refresh, which works out
 * pose and size from the parent's area and passes a change of size on to the rectangles below. The
 * object may also be moved directly: the next refresh finds the difference from the position it
 * last stored and adds it to the anchored position.
 */
#include "engine/ui/rect.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace dustmark::ui {
namespace {

const Camera* viewerOf(const Object& object) {
    const Canvas* canvas = rootCanvasOf(object);
    return canvas ? canvas->viewer() : nullptr;
}

} // namespace

Rect& Rect::place(Vec2 anchor, Vec2 offset, Vec2 size) {
    _anchorMin = _anchorMax = anchor;
    _extraSize = size;
    // Offset is meant for the centre but the anchored position for the pivot: with a pivot of (0,
    // 0) and a size of 100 by 40, an offset of 0 becomes (-50, -20).
    return setAnchoredPosition(offset + (_pivot - 0.5f) * size);
}

Rect& Rect::stretch(Insets insets) {
    // Gives a negative size: insets of 10 left and 30 right make the extra width -40, and a
    // central pivot is anchored at 10 - 20 = -10.
    const Area margins = Area{}.less(insets);
    _anchorMin = anchor::bottomLeft;
    _anchorMax = anchor::topRight;
    _extraSize = margins.size();
    return setAnchoredPosition(margins.at(_pivot));
}

Rect& Rect::setAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    refresh();
    return *this;
}

Rect& Rect::setPivot(Vec2 pivot) {
    _pivot = pivot;
    refresh();
    // The origin of the local space has shifted against the rectangle although the size is
    // unchanged, so refresh alone would not reach the children.
    refreshBelow(object());
    return *this;
}

Vec2 Rect::anchoredPosition() const {
    return _anchored + (Vec2{object().localPosition()} - _local);
}

Rect& Rect::setAnchoredPosition(Vec2 position) {
    _anchored = position;
    // Must be set along with the anchored position, or refresh would add earlier movement of the
    // object to it.
    _local = object().localPosition();
    refresh();
    return *this;
}

Rect& Rect::setExtraSize(Vec2 size) {
    _extraSize = size;
    refresh();
    return *this;
}

Rect& Rect::setSize(Vec2 size) {
    return setExtraSize(size - parentArea().size() * (_anchorMax - _anchorMin));
}

Area Rect::parentArea() const {
    const Object* parent = object().parent();
    const Rect* outer = parent ? parent->findInParents<Rect>() : nullptr;
    // Without an outer rectangle the anchors all fall on the origin and the size is just the extra
    // size.
    return outer ? outer->area() : Area{};
}

void Rect::refresh() {
    const Area outer = parentArea();
    const Area anchors{outer.at(_anchorMin), outer.at(_anchorMax)};
    // Has to come before _local is overwritten, since it measures how far the object has moved
    // from it.
    _anchored = anchoredPosition();
    _local = anchors.at(_pivot) + _anchored;
    object().setLocalPosition({_local, object().localPosition().z});
    const Vec2 size = outer.size() * (_anchorMax - _anchorMin) + _extraSize;
    // The new size is stored before going down, because the children read it through parentArea.
    // An unchanged size ends the descent.
    if (std::exchange(_size, size) != size)
        refreshBelow(object());
}

void Rect::refreshBelow(const Object& parent) {
    for (const Object* child : parent.childrenView()) {
        if (Rect* rect = child->find<Rect>())
            rect->refresh();
        else
            refreshBelow(*child);
    }
}

Vec3 Rect::worldCenter() const {
    return object().pointToWorld({area().at(anchor::center), 0});
}

std::array<Vec3, 4> Rect::worldCorners() const {
    std::array<Vec3, 4> corners;
    std::ranges::transform(area().corners(), corners.begin(), [this](Vec2 corner) {
        return object().pointToWorld({corner, 0});
    });
    return corners;
}

Vec2 Rect::screenToLocal(Vec2 point) const {
    const Camera* viewer = viewerOf(object());
    const Ray ray = viewer ? viewer->screenRay(point) : Ray{Vec3{point, 0}};
    const Vec3 normal = object().forward();
    const float slope = dot(ray.direction, normal);
    // A ray parallel to the plane never meets it; its origin is used instead of dividing by zero.
    const float reach = slope == 0 ? 0 : dot(object().position() - ray.origin, normal) / slope;
    // Solved in the rectangle's plane, so that a z scale of 0 does no harm.
    const Mat4& toWorld = object().toWorld();
    const glm::mat3 axes{Vec3{toWorld[0]}, Vec3{toWorld[1]}, normal};
    return glm::determinant(axes) == 0 ? Vec2{} : Vec2{inverse(axes) * (ray.at(reach) - object().position())};
}

Vec2 Rect::localToScreen(Vec2 point) const {
    const Vec3 inWorld = object().pointToWorld({point, 0});
    const Camera* viewer = viewerOf(object());
    return viewer ? viewer->worldToScreen(inWorld) : inWorld;
}

bool Rect::containsScreenPoint(Vec2 point, Vec2 margin) const {
    const Vec3 scale = object().worldScale();
    const Camera* viewer = viewerOf(object());
    // These cases would pass the test below: a flat scale makes screenToLocal answer with the
    // pivot, and a plane behind the viewer is still met at a negative reach. The margin is in the
    // rectangle's units, not in pixels.
    if (scale.x == 0 || scale.y == 0 || (viewer && viewer->worldToScreen(worldCenter()).z <= 0))
        return false;
    return Area{area().min - margin, area().max + margin}.contains(screenToLocal(point));
}

Area Rect::screenArea() const {
    // Starts inside out, so the first corner sets both ends. A turned rectangle gives the upright
    // box around it.
    Area spanned{Vec2{infinity}, Vec2{-infinity}};
    for (const Vec2& corner : area().corners()) {
        const Vec2 pixel = localToScreen(corner);
        spanned = {glm::min(spanned.min, pixel), glm::max(spanned.max, pixel)};
    }
    return spanned;
}

} // namespace dustmark::ui
