#include "engine/ui/controls.h"

namespace dustmark::ui {
namespace {

/// The share of its speed that a glide keeps after one second.
constexpr float glideRetention = 0.1f;
/// Slower than this, in units per second, is at rest.
constexpr float restSpeed = 10;
/// The share of the way back from beyond an end that one tick covers.
constexpr float springShare = 0.2f;
constexpr float snapDistance = 0.5f;
/// How much of the finger's way beyond an end the content follows.
constexpr float overdrag = 0.35f;
/// How much of the last tick's movement goes into the speed of a throw.
constexpr float throwSmoothing = 0.4f;

} // namespace

Area ScrollView::travel() const {
    const Area view = object().get<Rect>().area();
    const Vec2 position = content->anchoredPosition();
    Vec2 pivot{};
    for (const Object* at = &content->object(); at && at != &object(); at = at->parent())
        pivot += Vec2{at->localPosition()};

    // Content that is smaller than the view rests in its top left corner.
    const Vec2 slack = glm::max(content->size() - view.size(), Vec2{});
    const Vec2 home = position + view.at(anchor::topLeft) - (pivot + content->area().at(anchor::topLeft));
    Area range{home - Vec2{slack.x, 0}, home + Vec2{0, slack.y}};
    if (!horizontal)
        range.min.x = range.max.x = position.x;
    if (!vertical)
        range.min.y = range.max.y = position.y;
    return range;
}

Vec2 ScrollView::scrollPosition() const {
    const Area range = travel();
    const Vec2 position = content->anchoredPosition();
    return {inverseLerp(range.max.x, range.min.x, position.x), 1 - inverseLerp(range.min.y, range.max.y, position.y)};
}

void ScrollView::setScrollPosition(Vec2 position) {
    rebuildLayout(content->object());
    velocity = {};
    content->setAnchoredPosition(travel().at(1.f - glm::clamp(position, 0.f, 1.f)));
}

void ScrollView::onBeginDrag(const Pointer& pointer) {
    if (_dragging)
        return;
    _dragging = pointer.finger;
    _grip = content->anchoredPosition() - object().get<Rect>().screenToLocal(pointer.position - pointer.delta);
}

void ScrollView::onDrag(const Pointer& pointer) {
    if (_dragging != pointer.finger)
        return;
    const Area range = travel();
    const Vec2 wanted = object().get<Rect>().screenToLocal(pointer.position) + _grip;
    const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
    content->setAnchoredPosition(allowed + (wanted - allowed) * overdrag * Vec2{horizontal, vertical});
}

void ScrollView::onEndDrag(const Pointer& pointer) {
    if (_dragging != pointer.finger)
        return;
    _dragging.reset();
    // A finger that the system took was not thrown: the content only springs back inside its ends.
    if (pointer.cancelled)
        velocity = {};
}

void ScrollView::glide() {
    const Area range = travel();
    Vec2 position = content->anchoredPosition();
    for (int side = 0; side < 2; ++side) {
        const float beyond = position[side] - std::clamp(position[side], range.min[side], range.max[side]);
        velocity[side] *= beyond != 0 ? 0.5f : std::pow(glideRetention, time().realDelta);
        if (std::abs(velocity[side]) < restSpeed)
            velocity[side] = 0;
        position[side] += velocity[side] * time().realDelta;
        position[side] -= std::abs(beyond) < snapDistance ? beyond : beyond * springShare;
    }
    // Rounding in the range must not keep the content creeping.
    if (distance(position, content->anchoredPosition()) > 0.01f)
        content->setAnchoredPosition(position);
}

void ScrollView::onLateUpdate() {
    if (!content)
        return;
    if (_dragging)
        velocity = lerp(velocity, (content->anchoredPosition() - _lastPosition) / time().realDelta, throwSmoothing);
    else
        glide();
    if (const Vec2 position = content->anchoredPosition(); std::exchange(_lastPosition, position) != position)
        scrolled(scrollPosition());
}

void ScrollView::onDisable() {
    _dragging.reset();
    velocity = {};
}

} // namespace dustmark::ui
