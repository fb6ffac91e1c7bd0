#pragma once

#include "engine/base/color.h"
#include "engine/render/detail.h"
#include "engine/render/draw_statistics.h"

#include <filesystem>
#include <vector>

// Pictures of the running world without a window. The first one of a launch makes a GL context that needs no display.
namespace dustmark {

struct Screenshot {
    int width = 0, height = 0;
    /// Four bytes a pixel, the top row first.
    std::vector<std::uint8_t> pixels;

    /// In viewport coordinates: from 0 to 1, y up.
    Color at(float x, float y) const;
    /// As PNG. A failure is an engine error.
    void save(const std::filesystem::path& file) const;
};

/// Of the size of `screenSize()`.
Screenshot takeScreenshot(Detail detail = Detail::Full);
/// Draws a picture as the window would, and waits until it is complete: for timing.
DrawStatistics drawUnseen();

} // namespace dustmark
