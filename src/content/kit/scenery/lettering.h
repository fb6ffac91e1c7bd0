#pragma once

#include "content/kit/modelling/model.h"

#include <set>
#include <string>
#include <string_view>

namespace dustmark::kit {

/// Paints capitals and digits, seen from -z, as large as fits the box around `center`.
void letter(Model& m, Vec3 center, Vec2 box, std::string_view text, Color color);
/// What has been painted so far in this launch.
const std::set<std::string>& letteredTexts();

} // namespace dustmark::kit
