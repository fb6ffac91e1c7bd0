#pragma once

#include "engine/base/math.h"
#include "engine/ui/rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The interface as a player sees it. Points are in viewport coordinates.
namespace dustmark {

struct Widget {
    std::string path;
    /// Of a control, the first text on it.
    std::string text;
    Vec2 point;
    bool pressable = false;
    /// Of a control, where a finger presses it: its rectangles and their margins.
    std::optional<ui::Area> touchArea;
};

/// Each visible text and control, the hindmost first.
std::vector<Widget> visibleWidgets();
/// Whether a visible text contains `words`.
bool showsText(std::string_view words);

struct TapTarget {
    std::optional<Vec2> point;
    /// Why there is no point: "absent", "disabled", "covered by ..."
    std::string obstacle;
};

/// Where to press the widget whose path ends in `path`. Of several, the first that can be pressed counts.
TapTarget findTapTarget(std::string_view path);
bool canTap(std::string_view path);

} // namespace dustmark
