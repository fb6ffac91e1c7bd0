/*
 * Makes tweens of numbers, vectors and colours by giving `tweenTo` a getter and a setter, or, for
 * colours, `startTween` a lambda of their own. Fields are held by reference and read when the
 * tween begins, so a field must live as long as its target.
 */
#include "engine/render/camera.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace dustmark::tween {
namespace {

template <class Value>
Tween between(const Entity& target, Value from, Value to, float seconds, std::function<void(Value)> set) {
    // The getter returns the given start, so nothing is read at the beginning. The share is not
    // clamped: from 0 to 10, an overshooting 1.1 sets 11.
    return tweenTo(
        target, to, seconds, [from] { return from; }, std::move(set));
}

template <class Value>
Tween inPlace(const Entity& target, Value& field, Value to, float seconds) {
    return tweenTo(
        target, to, seconds, [&field] { return field; }, [&field](Value value) { field = value; });
}

} // namespace

Tween value(const Entity& target, float from, float to, float seconds, std::function<void(float)> set) {
    return between(target, from, to, seconds, std::move(set));
}

Tween value(const Entity& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return between(target, from, to, seconds, std::move(set));
}

Tween field(const Entity& target, float& field, float to, float seconds) {
    return inPlace(target, field, to, seconds);
}

Tween field(const Entity& target, Vec3& field, Vec3 to, float seconds) {
    return inPlace(target, field, to, seconds);
}

Tween field(const Entity& target, Color& field, Color to, float seconds) {
    return startTween(target, seconds, [&field, to] {
        // From share 1 on it writes `to` itself, so the end is exact and an overshooting ease
        // stops at the target colour.
        return [&field, from = field, to](float share) { field = share < 1 ? lerp(from, to, share) : to; };
    });
}

Tween anchoredMove(ui::Rect& rect, Vec2 to, float seconds) {
    return tweenTo(
        rect, to, seconds, [&rect] { return rect.anchoredPosition(); },
        [&rect](Vec2 position) { rect.setAnchoredPosition(position); });
}

Tween fade(ui::Graphic& graphic, float to, float seconds) {
    // Changes the alpha alone, while `color` writes the alpha too; run together on one graphic,
    // they overwrite each other's alpha.
    return field(graphic, graphic.color.a, to, seconds);
}

Tween fade(ui::Group& group, float to, float seconds) {
    return field(group, group.alpha, to, seconds);
}

Tween color(ui::Graphic& graphic, Color to, float seconds) {
    return field(graphic, graphic.color, to, seconds);
}

Tween fieldOfView(Camera& camera, float to, float seconds) {
    return field(camera, camera.fieldOfView, to, seconds);
}

} // namespace dustmark::tween
