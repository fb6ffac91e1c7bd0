#include "engine/render/gl/context.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

// In a browser the window is the page's canvas. The page's layout decides its size, and the drawing follows.
namespace dustmark::gl {
namespace {

constexpr const char* canvas = "#canvas";
/// Sharp on a phone, and no more: a drawing buffer of about 1080 x 2340 pixels at most.
constexpr double mostPixels = 1080.0 * 2340.0;

Vec2 cssSize() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(canvas, &width, &height);
    return glm::max(Vec2{width, height}, Vec2{1});
}

} // namespace

/// A page's tests draw on its canvas too, which may be out of sight.
Context::Context(Unseen) : Context({}, {}) {}

Context::Context(const std::string& title, glm::ivec2) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        giveUp("the page cannot draw");
    // Neither resizable nor high-density in SDL's sense: the canvas' buffer is sized here, not by SDL. The mouse is
    // measured in the window's units, which stay as they began whatever the canvas' size.
    open(title, glm::max(glm::ivec2{cssSize()}, smallestWindow), 0);
}

glm::ivec2 Context::drawableSize() const {
    const Vec2 css = cssSize();
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), std::sqrt(mostPixels / (css.x * css.y)));
    const glm::ivec2 wanted = glm::max(glm::ivec2{glm::round(css * static_cast<float>(ratio))}, 1);
    glm::ivec2 now;
    emscripten_get_canvas_element_size(canvas, &now.x, &now.y);
    if (now != wanted)
        emscripten_set_canvas_element_size(canvas, wanted.x, wanted.y);
    return wanted;
}

} // namespace dustmark::gl
