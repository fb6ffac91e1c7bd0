/*
 * Builds the structure of a window: canvases, plain rectangles, rows and columns, pictures,
 * surfaces and whole dialogs. The builders stack on each other: a rectangle comes from skin::part,
 * a component is added to it, and the larger pieces combine smaller ones. A dialog, for example,
 * dims its window, lays a framed panel on it, hangs a ribbon on that and plays an animation. Sizes
 * of 0 fall back to the usual sizes below.
 */
#include "content/kit/widgets/skin.h"

namespace dustmark::kit {
namespace {

constexpr Vec2 usualNode{100, 100};
constexpr Vec2 usualPanel{800, 400};
constexpr Vec2 usualRibbon{760, 170};
constexpr float stackedRowHeight = 160;
constexpr Color dusk = rgb(0x1A0D07);

Object& arranged(Object& parent, std::string name, ui::Layout::Flow flow, float spacing, Placement place) {
    // In a column there is no height to fill: a row takes a button's, and the others what they hold.
    const bool stacked = place.spansHeight && parent.find<ui::Layout>();
    // This replaces the whole place, its margins and anchor included. A place with a height of its
    // own, such as sized(600, 200), does not come here and is kept.
    if (stacked)
        place = across(anchor::center, 0, stackedRowHeight);
    auto& layout = node(parent, std::move(name), place).add<ui::Layout>();
    layout.flow = flow;
    layout.spacing = Vec2{spacing};
    // A row keeps its fixed 160; only a column or a grid inside another layout grows with its
    // children.
    layout.fitsContent = stacked && flow != ui::Layout::Flow::Row;
    return layout.object();
}

} // namespace

Object& makeCanvas(Object& object, int sortOrder) {
    auto& added = object.getOrAdd<ui::Canvas>();
    added.sortOrder = sortOrder;
    added.fit();
    return object;
}

Object& canvas(Object& parent, std::string name, int sortOrder) {
    return makeCanvas(parent.addChild(std::move(name)), sortOrder);
}

Object& worldCanvas(Object& parent, std::string name, Vec2 size, float metres) {
    Object& added = skin::part(parent, std::move(name), {}, size);
    added.add<ui::Canvas>(ui::Canvas::Space::World);
    // One scale serves both axes: 500 x 250 units at 2 metres give 0.004, so the canvas is 1 metre
    // tall. The width must not be 0, as it is the divisor.
    added.setLocalScale(metres / size.x);
    return added;
}

Object& node(Object& parent, std::string name, Placement place) {
    return skin::part(parent, std::move(name), place, usualNode);
}

Object& put(Object& object, Placement place) {
    auto& rect = object.getOrAdd<ui::Rect>();
    // The present size stands in as the usual one, so a place without a size, such as at(0, 50),
    // moves the object and leaves its size alone.
    place.applyTo(rect, rect.size());
    return object;
}

Object& row(Object& parent, std::string name, float spacing, Placement place) {
    return arranged(parent, std::move(name), ui::Layout::Flow::Row, spacing, place);
}

Object& column(Object& parent, std::string name, float spacing, Placement place) {
    return arranged(parent, std::move(name), ui::Layout::Flow::Column, spacing, place);
}

Object& grid(Object& parent, std::string name, int columns, float spacing, Placement place) {
    Object& added = arranged(parent, std::move(name), ui::Layout::Flow::Grid, spacing, place);
    added.get<ui::Layout>().columns = columns;
    return added;
}

ui::Image& image(Object& parent, std::string name, std::string_view picture, Placement place) {
    // An empty path is allowed: the image then has no picture and the usual size of a node, 100 x
    // 100, for code that sets a picture later.
    const TexturePtr texture = picture.empty() ? nullptr : loadPicture(picture);
    auto& shown = skin::part(parent, std::move(name), place, texture ? texture->size() : usualNode).add<ui::Image>();
    shown.picture = texture;
    shown.keepsAspect = true;
    return shown;
}

ui::Image& wash(Object& parent, std::string name, Color color, Placement place) {
    auto& shown = node(parent, std::move(name), place).add<ui::Image>();
    shown.color = color;
    return shown;
}

ui::Image& rays(Object& parent, std::string name, Placement place, Color color) {
    ui::Image& shown = image(parent, std::move(name), "skin/rays", place);
    shown.color = color;
    // Set aside, so that rays added to a row or a column do not take up a place in it.
    motion::play(skin::aside(shown.object()), motion::spin());
    return shown;
}

ui::Image& cover(Object& object, Surface surface) {
    struct Look {
        std::string_view picture;
        float border;
        bool solid;
    };
    // In the order of Surface, whose value is the index. A new surface needs its row at the same
    // position.
    static constexpr std::array<Look, 7> looks{{{"frame", 100, true},
                                                {"parchment", 44, true},
                                                {"wood", 48, true},
                                                {"brass", 44, true},
                                                {"inset", 36, false},
                                                {"shade", 36, false},
                                                {"plain", 32, false}}};
    const Look& look = looks.at(static_cast<std::size_t>(surface));
    ui::Image& shown = skin::stretched(object, look.picture, look.border);
    // A see-through surface still takes touches when it is the face of a button. The button is
    // looked up here, so it must be on the object before the surface is put on.
    shown.takesTouches = look.solid || object.find<ui::Button>();
    return shown;
}

Object& panel(Object& parent, std::string name, Surface surface, Placement place) {
    return cover(skin::part(parent, std::move(name), place, usualPanel), surface).object();
}

Object& ribbon(Object& parent, std::string name, std::string title, Placement place) {
    Object& banner = skin::part(parent, std::move(name), place, usualRibbon);
    skin::stretched(banner, "ribbon", {130, 84, 130, 84});
    // The text's margins shrink with a ribbon lower than usual but never grow: a height of 85
    // halves them to 52.5, 26, 52.5 and 5, while one of 340 keeps them as they are.
    const float share = std::min(1.f, skin::sizeOf(banner, usualRibbon).y / usualRibbon.y);
    label(banner, "Text", std::move(title), TextStyle::Heading,
          filling({105 * share, 52 * share, 105 * share, 10 * share}));
    return banner;
}

ui::Image& dim(Object& window, float alpha) {
    // The window gets a rectangle only if it has none, so one that was placed before keeps its
    // place.
    if (!window.find<ui::Rect>())
        put(window, filling());
    auto& veil = window.getOrAdd<ui::Image>();
    veil.color = dusk.withAlpha(alpha);
    veil.takesTouches = true;
    return veil;
}

Object& dialog(Object& window, std::string name, std::string title, Vec2 size) {
    // This comes first because it makes sure that the window has a rectangle for the panel to be
    // placed in.
    dim(window);
    Object& sheet = panel(window, std::move(name), Surface::Framed, sized(size.x, size.y));
    if (size.y == 0) {
        auto& stack = sheet.add<ui::Layout>();
        stack.spacing = Vec2{32};
        // The ribbon's centre is 14 below the panel's top edge and its usual height is 170, so it
        // reaches 99 down. The upper padding of 130 keeps the first entry clear of it.
        stack.padding = {70, 84, 70, title.empty() ? 84.f : 130.f};
        stack.fitsContent = true;
    }
    if (!title.empty()) {
        // At the default width of 900 the ribbon is 710 wide, 95 short of the panel on each side;
        // from a width of 950 it stays at 760. The panel must be wider than 190 for this to leave
        // a width at all.
        const Placement top = at(anchor::top, 0, -14).sized(std::min(usualRibbon.x, size.x - 190), 0);
        // The panel may be a stack, and the ribbon has to hang on its edge instead of becoming the
        // first entry.
        skin::aside(ribbon(sheet, "Title", std::move(title), top));
    }
    // Only the panel pops in; the dimmed window behind it keeps its scale.
    return motion::play(sheet, motion::popIn());
}

} // namespace dustmark::kit
