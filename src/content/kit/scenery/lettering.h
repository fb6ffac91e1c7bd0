#pragma once

#include "content/kit/modelling/model.h"

#include <string_view>

namespace dustmark::kit {

/// Paints capitals and digits, seen from -z, as large as fits the box around `center`.
void letter(Model& m, Vec3 center, Vec2 box, std::string_view text, Color color);

} // namespace dustmark::kit
