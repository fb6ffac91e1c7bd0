#pragma once

#include "content/kit/widgets/widgets.h"

/// What the widget builders share.
namespace dustmark::kit::skin {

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
/// Gives a text in a row that font size, and just the width that it needs of `widest`.
ui::Text& hugging(ui::Text& text, float fontSize, float widest);

} // namespace dustmark::kit::skin
