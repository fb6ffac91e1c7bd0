#pragma once

#include "content/kit/widgets/widgets.h"

/// What the widget builders share.
namespace dustmark::kit::skin {

/// The least that a finger's target spans each way: 44 pixels of the narrowest phone that the game is played on,
/// 360 pixels across for the 1080 units of the interface.
constexpr float smallestTarget = 132;

/// A child with a rectangle.
Object& part(Object& parent, std::string name, Placement place, Vec2 usualSize);
/// Shows "skin/<picture>" on the object, stretched between borders of that width.
ui::Image& stretched(Object& object, std::string_view picture, ui::Insets borders);
ui::Image& stretched(Object& object, std::string_view picture, float border);
/// A picture with round ends, of any height.
ui::Image& capsule(Object& object, std::string_view picture);
/// Keeps the object out of its parent's row or column.
Object& aside(Object& object);

/// The widget's size, for the parts that grow with it. One that spans a parent without a size yet counts as usual.
Vec2 sizeOf(const Object& widget, Vec2 usualSize);
/// Has the graphic on the object take touches `smallestTarget` across at least, however small it looks.
void widenTarget(Object& object);
/// Gives a text in a row that font size, and just the width that it needs of `widest`.
ui::Text& hugging(ui::Text& text, float fontSize, float widest);

} // namespace dustmark::kit::skin
