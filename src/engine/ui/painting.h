#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/interface.h"

namespace dustmark::ui {

/// Turns the graphics into triangles, in one list for each run of them on the same canvas.
void paint(const std::vector<Shown>& shown, std::vector<DrawList>& lists);

} // namespace dustmark::ui
