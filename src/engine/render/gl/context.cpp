#include "engine/render/gl/context.h"

#include "engine/base/log.h"

namespace dustmark::gl {
namespace {

constexpr glm::ivec2 smallestWindow{180, 320};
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

Context::~Context() {
    close();
}

void Context::open(const std::string& title, glm::ivec2 size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Never used, but without one Mesa 22 takes a software shortcut that miscolours whole tiles of the interface.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        giveUp("no OpenGL ES 3 context");
}

void Context::close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Context::giveUp(std::string_view problem) {
    const std::string reason = SDL_GetError();
    close();
    fail("{}: {}", problem, reason);
}

} // namespace dustmark::gl
