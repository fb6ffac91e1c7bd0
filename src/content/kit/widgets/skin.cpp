/*
 * Holds the steps that the widget builders share: adding a child with a rectangle, dressing it
 * with a stretched picture, and measuring or adjusting the result.
 */
#include "content/kit/widgets/skin.h"

#include <fmt/format.h>

namespace dustmark::kit::skin {

Object& part(Object& parent, std::string name, Placement place, Vec2 usualSize) {
    Object& added = parent.addChild(std::move(name));
    added.layer = parent.layer;
    place.applyTo(added.add<ui::Rect>(), usualSize);
    return added;
}

ui::Image& stretched(Object& object, std::string_view picture, ui::Insets borders) {
    auto& shown = object.getOrAdd<ui::Image>();
    shown.picture = loadPicture(fmt::format("skin/{}", picture));
    shown.slices = borders;
    return shown;
}

ui::Image& stretched(Object& object, std::string_view picture, float border) {
    return stretched(object, picture, {border, border, border, border});
}

ui::Image& capsule(Object& object, std::string_view picture) {
    ui::Image& shown = stretched(object, picture, 0);
    // The borders are one pixel short of half the height: a picture 100 tall gets 49 on each side,
    // which leaves 2 to stretch. The picture is loaded first because its height is read here.
    const float radius = shown.picture->size().y / 2 - 1;
    shown.slices = {radius, radius, radius, radius};
    return shown;
}

Object& aside(Object& object) {
    object.get<ui::Rect>().ignoresLayout = true;
    return object;
}

Vec2 sizeOf(const Object& widget, Vec2 usualSize) {
    const Vec2 size = widget.get<ui::Rect>().size();
    // Each side is judged by itself. Margins inside a parent without a size can even make a side
    // negative, and that counts as usual too.
    return {size.x > 0 ? size.x : usualSize.x, size.y > 0 ? size.y : usualSize.y};
}

ui::Text& hugging(ui::Text& text, float fontSize, float widest) {
    // The ratio needs the old font size, so the shadow is scaled before the font changes.
    text.shadowOffset *= fontSize / text.fontSize;
    text.fontSize = fontSize;
    text.hugsUpTo = widest;
    return text;
}

} // namespace dustmark::kit::skin
