#include "engine/render/gl/context.h"

#include <algorithm>

namespace dustmark::gl {
namespace {

constexpr float desktopShare = 0.94f; // leaves room for the title bar

glm::ivec2 fittedToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h))
        return size;
    const Vec2 room = Vec2{desktop.w, desktop.h} / Vec2{size};
    return Vec2{size} * std::min(room.x, room.y) * desktopShare;
}

} // namespace

Context::Context(Unseen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        giveUp("cannot draw without a display");
    open({}, smallestWindow, SDL_WINDOW_HIDDEN);
    // The driver stays loaded for the next launch: starting it is slow, and it leaks whenever it is unloaded.
    [[maybe_unused]] static const bool kept =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

Context::Context(const std::string& title, glm::ivec2 size) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself SDL falls back to a driver that shows nothing. The environment may still choose any.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        giveUp("no display to open a window on");
    open(title, fittedToDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window, smallestWindow.x, smallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Context::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

} // namespace dustmark::gl
