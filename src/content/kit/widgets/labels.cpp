/*
 * Builds the interface's texts and the small widgets around them. Every text passes through
 * readout, which takes its font size, usual size, colour and outline from a table indexed by
 * style; label adds translation to that. The composite widgets join a picture to a readout or a
 * label under the child name "Text". Of these, amount and pill first measure their own height and
 * scale their parts by it.
 */
#include "content/kit/widgets/skin.h"
#include "content/kit/widgets/wording.h"

namespace dustmark::kit {
namespace {

struct Lettering {
    float fontSize;
    Vec2 usualSize;
    /// Brown and wrapping, where the others are cream and outlined.
    bool onParchment;
};

// The rows stand in the order of TextStyle, whose value is the index. A style added without a row
// here makes at() throw.
constexpr std::array<Lettering, 6> letterings{{{96, {940, 130}, false},
                                               {64, {760, 90}, false},
                                               {46, {600, 66}, false},
                                               {34, {400, 48}, false},
                                               {44, {740, 160}, true},
                                               {32, {740, 80}, true}}};
constexpr float shadowShare = 0.06f;
constexpr Vec2 usualAmount{320, 80};
constexpr Vec2 usualPill{290, 80};
constexpr float panelMargin = 0.08f;

/// On a panel, a card or a button, a text's usual width stops short of the edges.
Vec2 usualSizeOn(const Object& parent, Vec2 size) {
    // Only a picture with a left border counts as a surface; without one, or while its width is
    // still 0, the size stays as it is. On a panel 800 wide the limit is 800 * 0.84 = 672, so a
    // Title shrinks from 940 to 672 and a Label keeps its 600.
    const auto* surface = parent.find<ui::Image>();
    if (surface && surface->slices.left > 0 && surface->rect().size().x > 0)
        size.x = std::min(size.x, surface->rect().size().x * (1 - 2 * panelMargin));
    return size;
}

} // namespace

float fontSizeOf(TextStyle style) {
    return letterings.at(static_cast<std::size_t>(style)).fontSize;
}

ui::Text& readout(Object& parent, std::string name, std::string text, TextStyle style, Placement place) {
    const Lettering& lettering = letterings.at(static_cast<std::size_t>(style));
    // The style's size is only a fallback, for a side that the place leaves at 0.
    auto& shown = skin::part(parent, std::move(name), place, usualSizeOn(parent, lettering.usualSize)).add<ui::Text>();
    shown.text = std::move(text);
    shown.fontSize = lettering.fontSize;
    shown.wraps = lettering.onParchment;
    shown.color = lettering.onParchment ? ink::brown : ink::cream;
    shown.outlineColor = ink::dark;
    if (!lettering.onParchment) {
        shown.outline = outlineShare;
        // Unlike the outline, the shadow is in units and not a share: 5.76 down for a font of 96.
        // That is why skin::hugging rescales it along with the font.
        shown.shadowOffset = {0, -shadowShare * lettering.fontSize};
    }
    return shown;
}

// Every fixed text of the interface is made here.
ui::Text& label(Object& parent, std::string name, std::string text, TextStyle style, Placement place) {
    ui::Text& shown = readout(parent, std::move(name), std::move(text), style, place);
    localise(shown.object());
    return shown;
}

// Every widget passed needs its child "Text" by now, so this comes after the captions are built.
void sameCaptionSize(Object& owner, std::initializer_list<const Object*> widgets) {
    auto& row = owner.add<ui::SameTextSize>();
    for (const Object* widget : widgets)
        row.texts.push_back(widget->child("Text").get<ui::Text>());
}

ui::Text& amount(Object& parent, std::string name, std::string_view icon, std::string text, Placement place) {
    Object& line = skin::part(parent, std::move(name), place, usualAmount);
    const Vec2 size = skin::sizeOf(line, usualAmount);
    auto& layout = line.add<ui::Layout>();
    layout.flow = ui::Layout::Flow::Row;
    layout.spacing.x = size.y / 10;
    image(line, "Icon", icon, sized(size.y));
    ui::Text& number = readout(line, "Text", std::move(text), TextStyle::Label, sized(0, size.y));
    // At the usual 320 x 80 the icon takes 80 and the gap 8, which leaves the number up to 232 at
    // font size 57.6. On a line too narrow for that, the number may still take as much as the
    // line's height.
    return skin::hugging(number, size.y * 0.72f, std::max(size.y, size.x - size.y - layout.spacing.x));
}

ui::Text& pill(Object& parent, std::string name, std::string_view icon, Placement place) {
    Object& counter = skin::part(parent, std::move(name), place, usualPill);
    skin::capsule(counter, "pill");
    const float height = skin::sizeOf(counter, usualPill).y;
    // The icon is larger than the pill and overhangs its left end: at a height of 80 it is 104
    // across and centred 28.8 in, so it reaches from -23.2 to 80.8. The text's left margin of 84
    // just clears it, so change these factors together.
    image(counter, "Icon", icon, at(anchor::left, height * 0.36f, 2).sized(height * 1.3f));
    return readout(counter, "Text", "0", TextStyle::Label, filling({height * 1.05f, 8, height * 0.3f, 6}));
}

Object& badge(Object& parent, std::string name, std::string text, Placement place) {
    Object& dot = skin::aside(image(parent, std::move(name), "skin/badge", place).object());
    readout(dot, "Text", std::move(text), TextStyle::Small, filling({8, 10, 8, 6})).fontSize = 38;
    return dot;
}

ui::Text& bubble(Object& parent, std::string name, std::string text, Placement place) {
    Object& balloon = skin::part(parent, std::move(name), place, {720, 200});
    skin::stretched(balloon, "bubble", 52);
    ui::Text& words = label(balloon, "Text", std::move(text), TextStyle::Body, filling({36, 28, 36, 20}));
    image(balloon, "Tail", "skin/bubble_tail", at(anchor::bottom, 0, -10));
    return words;
}

} // namespace dustmark::kit
