/*
 * Builds the kit's buttons out of a picture, a label or an icon, and a component for presses.
 * Text, icon and price buttons start from `blankButton`, the close button from `roundButton`, and
 * each path ends up in `makeButton`, which makes the object touchable and gives it its click
 * sound. Contents are laid out by numbers from the button's size, within the face that `faceOf`
 * leaves free above the lower lip.
 */
#include "content/kit/widgets/skin.h"
#include "game/ui/button_click_sound.h"

#include <fmt/format.h>

namespace dustmark::kit {
namespace {

constexpr Vec2 usualButton{460, 150};
constexpr Vec2 usualRound{140, 140};
/// Of a close button and a text button; their targets reach further.
constexpr float usualSmallSide = 120;
constexpr ui::Insets buttonBorders{56, 66, 56, 66};
/// The share of a button's height that its lower lip takes.
constexpr float lip = 0.1f;

std::string_view nameOf(Tone tone) {
    // The order must match that of `Tone`, whose value is the index; a value past the fifth
    // throws. The names are also part of the picture paths, as in "skin/button_go".
    static constexpr std::array<std::string_view, 5> names{"go", "advert", "leave", "neutral", "wood"};
    return names.at(static_cast<std::size_t>(tone));
}

ui::Button& blankButton(Object& parent, std::string name, Tone tone, Placement place) {
    Object& object = skin::part(parent, std::move(name), place, usualButton);
    skin::stretched(object, fmt::format("button_{}", nameOf(tone)), buttonBorders);
    // Comes after the picture, so that `makeButton` finds a graphic and adds no clear one.
    ui::Button& made = makeButton(object);
    made.disabledPicture = loadPicture("skin/button_off");
    return made;
}

/// The part of a button that things are written on.
ui::Insets faceOf(Vec2 size) {
    // Left, bottom, right, top. At 460 by 150 the margins are 30, 24, 30 and 8; above a height of
    // 150 they grow no further.
    const float side = std::min(30.f, size.y / 5);
    return {side, std::min(size.y, usualButton.y) * (lip + 0.06f), side, 8};
}

float fontSizeFor(Vec2 size) {
    // A height of 150 gives 60; below 85 and above 180 the limits hold.
    return std::clamp(size.y * 0.4f, 34.f, 72.f);
}

} // namespace

// A small button is easier to hit than it looks.
void skin::widenTarget(Object& object) {
    // Half of what is missing goes on each side, so a button 30 units too narrow gets 15 left and
    // right. A bigger one gets none, and a size that is not known counts as large enough.
    const Vec2 lack = glm::max(Vec2{smallestTarget} - sizeOf(object, Vec2{smallestTarget}), Vec2{}) / 2.f;
    object.get<ui::Graphic>().touchMargin = lack;
}

TexturePtr buttonPicture(Tone tone) {
    return loadPicture(fmt::format("skin/button_{}", nameOf(tone)));
}

ui::Button& makeButton(Object& object) {
    // Touches land on a graphic, so an object without one gets an invisible image. This has to
    // come first, as the next two steps need the graphic; the click sound and the button are not
    // added twice if they exist.
    if (!object.find<ui::Graphic>())
        object.add<ui::Image>().color = colors::clear;
    object.get<ui::Graphic>().takesTouches = true;
    skin::widenTarget(object);
    object.getOrAdd<ButtonClickSound>();
    return object.getOrAdd<ui::Button>();
}

ui::Button& button(Object& parent, std::string name, std::string text, Tone tone, Placement place) {
    // An advert button carries the video icon even when the caller asks for plain text.
    if (tone == Tone::Advert)
        return iconButton(parent, std::move(name), "icons/video", std::move(text), tone, place);
    ui::Button& made = blankButton(parent, std::move(name), tone, place);
    const Vec2 size = skin::sizeOf(made.object(), usualButton);
    // Without text there is no child "Text" to look up later.
    if (!text.empty())
        label(made.object(), "Text", std::move(text), TextStyle::Heading, filling(faceOf(size))).fontSize =
            fontSizeFor(size);
    return made;
}

ui::Button& iconButton(Object& parent, std::string name, std::string_view icon, std::string text, Tone tone,
                       Placement place) {
    ui::Button& made = blankButton(parent, std::move(name), tone, place);
    Object& object = made.object();
    const Vec2 size = skin::sizeOf(object, usualButton);
    const ui::Insets face = faceOf(size);
    const Vec2 room = ui::Area{{}, size}.less(face).size();
    // Limited by the height, by a fixed 120 and by the width: the whole face when the icon stands
    // alone, a third of it beside text. At 460 by 150 the height decides, with 93.
    const float iconSide = std::min({size.y * 0.62f, 120.f, text.empty() ? room.x : room.x / 3});

    // No layout, so that what a window adds to the button stays where it was put.
    const float lift = (face.bottom - face.top) / 2;
    if (text.empty()) {
        image(object, "Icon", icon, at(0, lift).sized(iconSide));
        return made;
    }
    image(object, "Icon", icon, at(anchor::left, face.left + iconSide / 2, lift).sized(iconSide));
    // The text starts 10 beyond the icon, at 133 from the left edge at the usual size.
    const Placement beside = filling({face.left + iconSide + 10, face.bottom, face.right, face.top});
    label(object, "Text", std::move(text), TextStyle::Heading, beside).fontSize = fontSizeFor(size);
    return made;
}

ui::Button& priceButton(Object& parent, std::string name, std::string text, std::string_view currencyIcon,
                        std::string price, Tone tone, Placement place) {
    ui::Button& made = blankButton(parent, std::move(name), tone, place);
    Object& object = made.object();
    const Vec2 size = skin::sizeOf(object, usualButton);
    const ui::Area face = ui::Area{-size / 2.f, size / 2.f}.less(faceOf(size));
    // `level` is the height of the band's middle within the face and `share` the part of the face
    // it fills, up to 96. At the usual size the face is 118 high, so a price alone gets 87.
    const auto band = [&face](float level, float share) {
        return at(0, face.at({0, level}).y).sized(face.size().x, std::min(face.size().y * share, 96.f));
    };
    const bool twoLines = !text.empty();
    if (twoLines)
        label(object, "Text", std::move(text), TextStyle::Label, band(0.74f, 0.42f));
    amount(object, "Price", currencyIcon, std::move(price), twoLines ? band(0.29f, 0.52f) : band(0.5f, 0.74f));
    return made;
}

ui::Text& priceOf(const ui::Button& button) {
    // Holds for buttons from `priceButton`, which names the child "Price"; renaming it there
    // breaks this path.
    return button.object().child("Price/Text").get<ui::Text>();
}

ui::Button& roundButton(Object& parent, std::string name, std::string_view icon, Tone tone, Placement place) {
    Object& object = skin::part(parent, std::move(name), place, usualRound);
    skin::stretched(object, fmt::format("round_{}", nameOf(tone)), 0).keepsAspect = true;
    // The icon is measured by the height and sits slightly above the middle: 84 wide and 4.9 up
    // for a side of 140.
    const float side = skin::sizeOf(object, usualRound).y;
    image(object, "Icon", icon, at(0, side * 0.035f).sized(side * 0.6f));
    ui::Button& made = makeButton(object);
    made.disabledPicture = loadPicture("skin/round_off");
    return made;
}

ui::Button& closeButton(Object& panel, std::string name, Placement place) {
    // A placement without a size means that the caller leaves it to the kit.
    if (place.size == Vec2{})
        place.size = Vec2{usualSmallSide};
    ui::Button& made = roundButton(panel, std::move(name), "icons/close", Tone::Leave, place);
    skin::aside(made.object());
    return made;
}

ui::Button& textButton(Object& parent, std::string name, std::string text, Placement place) {
    Object& object = skin::part(parent, std::move(name), place, {usualButton.x, usualSmallSide});
    label(object, "Text", std::move(text), TextStyle::Label, filling());
    return makeButton(object);
}

ui::Button& touchArea(Object& parent, std::string name, Placement place) {
    return makeButton(node(parent, std::move(name), place));
}

} // namespace dustmark::kit
