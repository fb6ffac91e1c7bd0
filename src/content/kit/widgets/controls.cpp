/*
 * Builds the kit's controls: each is an object with its drawing and a ui component that is told
 * which children it moves or shows. The parts build on each other: a slider is a bar made
 * interactive, and the open list of a drop-down is a `scrollList` filled with buttons. Children
 * are made and linked before the starting value is set, so that the component has its parts by
 * then.
 */
#include "content/kit/widgets/skin.h"

namespace dustmark::kit {
namespace {

constexpr Vec2 usualBar{600, 56};
constexpr Vec2 usualSwitch{200, 100};
constexpr Vec2 usualField{640, 120};
constexpr float optionHeight = skin::smallestTarget;
constexpr int mostOptionsShown = 7;
/// Above every window.
constexpr int openListOrder = 30000;

/// Gives the margin that the fill keeps from the rim.
float trough(Object& object) {
    skin::capsule(object, "trough");
    // Follows the height within limits: 7.3 for the usual 56, and never more than 9.
    return std::clamp(skin::sizeOf(object, usualBar).y * 0.13f, 2.f, 9.f);
}

ui::Image& fill(Object& parent, Color color, Placement place) {
    ui::Image& shown = skin::capsule(node(parent, "Fill", place), "fill");
    shown.color = color;
    return shown;
}

/// Gives the text of a box that shows what was typed or chosen.
ui::Text& field(Object& object, float rightMargin) {
    // The box itself takes the touches, so `widenTarget` can enlarge it; the text only shows the
    // content.
    skin::stretched(object, "field", 36).takesTouches = true;
    skin::widenTarget(object);
    // The right margin is the caller's, because a drop-down needs room there for its arrow.
    ui::Text& text = readout(object, "Text", "", TextStyle::Body, filling({36, 14, rightMargin, 14}));
    text.wraps = false;
    text.fontSize = 50;
    text.alignment = anchor::left;
    return text;
}

void addOption(Object& list, ui::Dropdown& owner, int index) {
    Object& option = node(list, owner.options[index], across(anchor::center, 0, optionHeight));
    // The cover is there before `makeButton` runs, so the whole row is the target. Rows that are
    // not chosen are clear but can still be pressed.
    cover(option, Surface::Plain).color = index == owner.value() ? ink::gold : colors::clear;
    ui::Text& text = readout(option, "Text", owner.options[index], TextStyle::Body, filling({22, 8, 22, 8}));
    text.wraps = false;
    text.alignment = anchor::left;
    makeButton(option).onPress(owner, &ui::Dropdown::choose, index);
}

/// Centred on the drop-down, as far as the screen lets it be.
Object& buildOptionList(ui::Dropdown& owner) {
    constexpr float rim = 18;
    const int count = static_cast<int>(owner.options.size());
    Object& root = canvas(owner.object(), "List", openListOrder);
    // Made before the box and therefore behind it: a press that misses the options lands here and
    // closes the list.
    touchArea(root, "Outside", sized(10000)).onPress(owner, &ui::Dropdown::close);

    // Beyond seven options the list shows seven and a half, and the cut row tells that there is
    // more to scroll to. Three options get exactly three rows, plus the rim on both sides.
    const float height = optionHeight * std::min<float>(count, mostOptionsShown + 0.5f) + 2 * rim;
    const auto& screen = ui::rootCanvasOf(root)->object().get<ui::Rect>();
    // The drop-down's height on the screen, measured from the screen's middle.
    const float level = screen.object().pointToLocal(root.position()).y;
    // How far the box's middle may move from the screen's middle before an edge is cut off. On a
    // screen 1080 high a box of 500 has 290, so for a drop-down at -400 the box is moved up by
    // 110. A list taller than the screen gets 0 and is centred on it.
    const float reach = std::max(0.f, (screen.size().y - height) / 2);
    Object& box = node(root, "Box", across(anchor::center, std::clamp(level, -reach, reach) - level, height));
    skin::stretched(box, "field", 36);

    ui::ScrollView& options = scrollList(box, "Options", 1, 0, filling(rim));
    options.content->object().get<ui::Layout>().padding = {};
    for (int index = 0; index < count; ++index)
        addOption(options.content->object(), owner, index);
    // Position 1 is the top and 0 the bottom, so the value is turned round: the second of five
    // options gives 0.75, which brings the current choice into view.
    options.setScrollPosition({0, 1 - inverseLerp(0, count - 1, owner.value())});
    return root;
}

} // namespace

ui::Slider& bar(Object& parent, std::string name, Color color, Placement place) {
    Object& object = skin::part(parent, std::move(name), place, usualBar);
    auto& made = object.add<ui::Slider>();
    // A bar shows a value and does not let the player drag it; `slider` turns this on again.
    made.interactable = false;
    const float margin = trough(object);
    // The slider resizes this rectangle, so the margin has to be settled before it is made.
    made.fillRect = fill(object, color, filling(margin)).rect();
    made.setValueSilently(0);
    return made;
}

ui::Image& fillBar(Object& parent, std::string name, Color color, Placement place) {
    Object& object = skin::part(parent, std::move(name), place, usualBar);
    const float margin = trough(object);
    ui::Image& shown = fill(object, color, filling(margin));
    // Unlike `bar`, the picture keeps its size and is uncovered from the left, with no slider
    // involved.
    shown.fill = ui::Image::Fill::FromLeft;
    return shown;
}

ui::Slider& slider(Object& parent, std::string name, Placement place) {
    ui::Slider& made = bar(parent, std::move(name), ink::gold, place);
    made.interactable = true;
    // The image of the trough that `bar` put on the same object. It catches the touches, with 40
    // more around it because the bar is thin.
    auto& track = made.object().get<ui::Image>();
    track.takesTouches = true;
    track.touchMargin = Vec2{40};
    made.handleRect = image(made.object(), "Handle", "skin/knob", sized(96)).rect();
    // `bar` set the value before there was a handle, so it is set once more.
    made.setValueSilently(0);
    return made;
}

Object& switchFace(Object& parent, std::string name, bool on, Placement place) {
    return image(parent, std::move(name), on ? "skin/switch_on" : "skin/switch_off", place).object();
}

ui::Toggle& toggle(Object& parent, std::string name, bool on, Placement place) {
    Object& object = skin::part(parent, std::move(name), place, usualSwitch);
    auto& target = object.add<ui::Image>();
    // The two faces take turns being shown, so a clear image on the parent takes the touches
    // whichever is visible.
    target.color = colors::clear;
    target.takesTouches = true;
    skin::widenTarget(object);
    auto& made = object.add<ui::Toggle>();
    made.shownWhenOn = switchFace(object, "On", true, filling());
    made.shownWhenOff = switchFace(object, "Off", false, filling());
    // Comes last, since both faces must be linked before one of them is chosen.
    made.setOnSilently(on);
    return made;
}

ui::Dropdown& dropdown(Object& parent, std::string name, std::vector<std::string> options, Placement place) {
    Object& object = skin::part(parent, std::move(name), place, usualField);
    auto& made = object.add<ui::Dropdown>();
    made.options = std::move(options);
    // The arrow below covers 30 to 94 from the right edge, so a margin of 110 keeps the caption 16
    // clear of it.
    made.caption = field(object, 110);
    // Kept as a function, so the list is built when the drop-down calls for it and reads the
    // options and value of that moment.
    made.buildList = buildOptionList;
    made.setValueSilently(0);
    image(object, "Arrow", "icons/arrow_down", at(anchor::right, -62, 0).sized(64));
    return made;
}

ui::TextInput& textField(Object& parent, std::string name, std::string text, Placement place) {
    Object& object = skin::part(parent, std::move(name), place, usualField);
    auto& made = object.add<ui::TextInput>();
    made.label = field(object, 36);
    // Typed text is shown as it is, so characters that look like a tag stay visible and change no
    // formatting.
    made.label->readsTags = false;
    made.setText(std::move(text));
    return made;
}

ui::ScrollView& scrollList(Object& parent, std::string name, int columns, float spacing, Placement place) {
    using Flow = ui::Layout::Flow;
    Object& view = wash(parent, std::move(name), colors::clear, place).object();
    // The clear picture lets a drag begin between the items as well as on them.
    view.get<ui::Image>().takesTouches = true;
    view.add<ui::Mask>();
    auto& made = view.add<ui::ScrollView>();
    // The number of columns also picks the direction: 0 is a row that scrolls sideways, 1 a column
    // and more a grid, both of which scroll up and down.
    made.horizontal = columns == 0;
    made.vertical = !made.horizontal;

    // The content is stretched across the view and pinned to the edge where reading starts, the
    // left or the top, so it grows away from that edge as items are added.
    made.content = node(view, "Content").get<ui::Rect>();
    if (made.horizontal)
        made.content->setAnchors(anchor::bottomLeft, anchor::topLeft).setPivot(anchor::left);
    else
        made.content->setAnchors(anchor::topLeft, anchor::topRight).setPivot(anchor::top);
    auto& layout = made.content->object().add<ui::Layout>();
    layout.flow = made.horizontal ? Flow::Row : columns == 1 ? Flow::Column : Flow::Grid;
    layout.columns = columns;
    layout.spacing = Vec2{spacing};
    layout.padding = {spacing, spacing, spacing, spacing};
    // Makes the content as large as its items, and thereby gives the view something to scroll.
    layout.fitsContent = true;
    return made;
}

ui::Joystick& joystick(Object& parent, std::string name, Placement place) {
    ui::Image& area = wash(parent, std::move(name), colors::clear, place);
    // The whole clear area answers to the finger, not just the drawn stick.
    area.takesTouches = true;
    auto& made = area.object().add<ui::Joystick>();
    made.base = image(area.object(), "Base", "skin/stick").rect();
    // A child of the base, so that it moves along with it.
    made.knob = image(made.base->object(), "Knob", "skin/knob").rect();
    // Puts the stick into its state of rest, which needs the base and the knob to be linked.
    made.release();
    return made;
}

} // namespace dustmark::kit
