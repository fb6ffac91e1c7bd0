#include "engine/render/gl/context.h"

#include "engine/base/log.h"
#include "engine/render/window.h"

namespace dustmark::gl {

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
    // In a browser a window is its canvas, and either fails only where WebGL 2 does.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        const std::string reason = SDL_GetError();
        close();
        throw NoDrawingContext(fmt::format("no OpenGL ES 3 context: {}", reason));
    }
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
