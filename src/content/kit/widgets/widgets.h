#pragma once

// The parts that every window is made of. Each builder adds one child called `name` to `parent` and gives back its
// main component, whose `object()` is that child. The names of inner parts are given in quotes; rename them freely.
//
//     Object& panel = kit::dialog(window, "Panel", "SETTINGS");
//     kit::closeButton(panel, "Close").onPress(options, &Options::close);
//     kit::label(panel, "Caption", "MUSIC", kit::TextStyle::Body, kit::at(-150, 80));
//     kit::button(panel, "Go", "PLAY", kit::Tone::Go, kit::at(kit::anchor::bottom, 0, 150));
//
// Pictures go by resource path: "icons/gold", "skin/rays".
#include "content/kit/widgets/motions.h"
#include "content/kit/widgets/placement.h"
#include "engine/ui/controls.h"

namespace dustmark::kit {

/// The interface's colours, for texts and tints.
namespace ink {
inline constexpr Color dark = rgb(0x33190C);
inline constexpr Color brown = rgb(0x5E3518);
inline constexpr Color cream = rgb(0xFFF6DF);
inline constexpr Color gold = rgb(0xFFD43B);
inline constexpr Color green = rgb(0x86DB3C);
inline constexpr Color red = rgb(0xF2503C);
inline constexpr Color blue = rgb(0x4DB5F5);
inline constexpr Color purple = rgb(0xB773F0);
inline constexpr Color grey = rgb(0xB3A898);
} // namespace ink

// ---- Structure.

/// Makes `object` itself a screen canvas, and gives it back.
Object& makeCanvas(Object& object, int sortOrder = 0);
Object& canvas(Object& parent, std::string name, int sortOrder = 0);
/// A canvas that stands in the world, `size` canvas units large and `metres` wide.
Object& worldCanvas(Object& parent, std::string name, Vec2 size, float metres);
/// An invisible rectangle; without a place it fills its parent.
Object& node(Object& parent, std::string name, Placement place = filling());
/// Gives any object a rectangle, or moves the one it has: for the root of a template.
Object& put(Object& object, Placement place);

// These line up their active children, which keep their sizes.
Object& row(Object& parent, std::string name, float spacing = 24, Placement place = filling());
Object& column(Object& parent, std::string name, float spacing = 24, Placement place = filling());
Object& grid(Object& parent, std::string name, int columns, float spacing = 24, Placement place = filling());

// ---- Pictures and panels.

/// Keeps the picture's proportions; its usual size is the picture's own (128 for an icon).
ui::Image& image(Object& parent, std::string name, std::string_view picture, Placement place = {});
/// A plain rectangle of colour that lets touches through.
ui::Image& wash(Object& parent, std::string name, Color color, Placement place = filling());
/// Slowly turning rays, to go behind a prize.
ui::Image& rays(Object& parent, std::string name, Placement place = {}, Color color = ink::gold);

enum class Surface {
    /// Paper in a wooden frame: a window.
    Framed,
    Parchment,
    Wood,
    Brass,
    /// A darker hollow in parchment, for a slot or a list's row.
    Inset,
    /// Dark and translucent, behind what is shown over the world.
    Shade,
    /// White with round corners, to be tinted.
    Plain,
};
/// Stops touches, but for the last three surfaces.
Object& panel(Object& parent, std::string name, Surface surface = Surface::Parchment, Placement place = filling());
/// Gives an object that has a rectangle the surface.
ui::Image& cover(Object& object, Surface surface);
/// A red banner with a "Text".
Object& ribbon(Object& parent, std::string name, std::string title, Placement place = {});

/// Makes `window` itself darken, and stop touches to, what is behind it. Without a rectangle it gets its parent's.
ui::Image& dim(Object& window, float alpha = 0.72f);
/// Dims `window` and gives it a framed panel that pops in, with a ribbon "Title" unless the title is empty.
/// With a height of 0 the panel stacks what is added to it in a column, and grows to fit.
Object& dialog(Object& window, std::string name, std::string title, Vec2 size = {900, 0});

// ---- Texts. They shrink to fit their place.

enum class TextStyle {
    /// Cream and outlined, 96 units high; these four read on anything.
    Title,
    /// 64 units.
    Heading,
    /// 46 units.
    Label,
    /// 34 units.
    Small,
    /// Brown, for parchment; 44 units, wraps.
    Body,
    /// Brown, for parchment; 32 units, wraps.
    Note,
};
float fontSizeOf(TextStyle style);
/// An outline's width, as a share of the font size.
inline constexpr float outlineShare = 0.09f;

/// A fixed text, which is translated.
ui::Text& label(Object& parent, std::string name, std::string text, TextStyle style = TextStyle::Label,
                Placement place = {});
/// A text that game code writes, which is left alone.
ui::Text& readout(Object& parent, std::string name, std::string text, TextStyle style = TextStyle::Label,
                  Placement place = {});
/// Shows the captions of those widgets, their children "Text", at one size: the largest at which each of them fits, so
/// that a long word in one language does not stand out small among the others. `owner` stays active with them.
void sameCaptionSize(Object& owner, std::initializer_list<const Object*> widgets);
/// An "Icon" and a readout "Text", centred together: a price or a reward.
ui::Text& amount(Object& parent, std::string name, std::string_view icon, std::string text, Placement place = {});
/// A currency counter: a dark pill with an "Icon" at its left end and a readout "Text".
ui::Text& pill(Object& parent, std::string name, std::string_view icon, Placement place = {});
/// A red dot with a readout "Text" on the parent's upper right corner.
Object& badge(Object& parent, std::string name, std::string text = "!",
              Placement place = at(anchor::topRight, -14, -14));

// ---- Buttons.

enum class Tone { Go, Advert, Leave, Neutral, Wood };
/// The picture of a button of that tone, for swapping.
TexturePtr buttonPicture(Tone tone);

/// 460 x 150, with a label "Text" unless the text is empty. An advertisement's also has a video "Icon".
ui::Button& button(Object& parent, std::string name, std::string text, Tone tone = Tone::Go, Placement place = {});
/// With an "Icon" before its "Text".
ui::Button& iconButton(Object& parent, std::string name, std::string_view icon, std::string text, Tone tone = Tone::Go,
                       Placement place = {});
/// A label "Text" above an amount "Price"; without a text, only the price. `priceOf` reaches the number.
ui::Button& priceButton(Object& parent, std::string name, std::string text, std::string_view currencyIcon,
                        std::string price, Tone tone = Tone::Go, Placement place = {});
ui::Text& priceOf(const ui::Button& button);
/// 140 across, with an "Icon".
ui::Button& roundButton(Object& parent, std::string name, std::string_view icon, Tone tone = Tone::Wood,
                        Placement place = {});
/// On the panel's upper right corner.
ui::Button& closeButton(Object& panel, std::string name, Placement place = at(anchor::topRight, -30, -30));
/// Only a "Text": the quiet way out of an offer.
ui::Button& textButton(Object& parent, std::string name, std::string text, Placement place = {});
/// Invisible.
ui::Button& touchArea(Object& parent, std::string name, Placement place = filling());
/// Makes a button of an object that has a rectangle, such as a card or a picture.
ui::Button& makeButton(Object& object);

// ---- Other controls.

/// A trough with a "Fill"; set its value, from 0 to 1.
ui::Slider& bar(Object& parent, std::string name, Color color = ink::green, Placement place = {});
/// The same look, for code that sets a `fillAmount`: gives the "Fill" image.
ui::Image& fillBar(Object& parent, std::string name, Color color = ink::green, Placement place = {});
ui::Slider& slider(Object& parent, std::string name, Placement place = {});
/// A switch that shows its "On" or its "Off".
ui::Toggle& toggle(Object& parent, std::string name, bool on = true, Placement place = {});
/// Only the picture of a switch, for code that swaps two objects itself.
Object& switchFace(Object& parent, std::string name, bool on, Placement place = {});
ui::Dropdown& dropdown(Object& parent, std::string name, std::vector<std::string> options, Placement place = {});
ui::TextInput& textField(Object& parent, std::string name, std::string text = {}, Placement place = {});
/// Add the entries to `content->object()`, named "Content". More than one column makes a grid, and 0 a row that
/// scrolls sideways.
ui::ScrollView& scrollList(Object& parent, std::string name, int columns = 1, float spacing = 20,
                           Placement place = filling());
/// The floating stick, over the area that it answers in.
ui::Joystick& joystick(Object& parent, std::string name, Placement place = filling());

// ---- Showpieces.

/// 280 x 360, in a colour, with an "Icon" unless that is empty.
Object& card(Object& parent, std::string name, Color color, std::string_view icon = {}, Placement place = {});
/// A square hollow of 180, with an "Icon" unless that is empty.
Object& slot(Object& parent, std::string name, std::string_view icon = {}, Placement place = {});
/// A golden frame around its parent: the chosen card.
Object& highlight(Object& parent, std::string name);
/// A tapping "Hand" whose fingertip is at the object's position.
Object& pointer(Object& parent, std::string name, Placement place = {});
/// A speech bubble with a wrapping label "Text" and a "Tail" below.
ui::Text& bubble(Object& parent, std::string name, std::string text, Placement place = {});

struct Preview {
    ui::Image& image;
    Camera& camera;
    /// Put the model here, at the origin; the camera looks at it from +z.
    Object& stage;
};
/// A live picture of a model that is about `height` metres tall around `focus`. The stage is a new child of
/// `stageParent`, which must not be inside a canvas, far from the scene and from every other stage.
Preview preview(Object& parent, std::string name, Object& stageParent, Vec3 focus, float height, Placement place = {});

} // namespace dustmark::kit
