#pragma once

#include "engine/base/math.h"

#include <SDL.h>

#include <memory>
#include <string>

// Everything in this folder is private to engine/render.
namespace dustmark::gl {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A current OpenGL ES 3 context and its window. It must outlive every GL object.
class Context {
public:
    struct Unseen {};

    /// Needs no display.
    explicit Context(Unseen);
    Context(const std::string& title, glm::ivec2 size);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    SDL_Window* window() const { return _window; }
    /// The size of what is drawn, in pixels; on the web this is when the canvas follows the page's layout.
    glm::ivec2 drawableSize() const;

private:
    static constexpr glm::ivec2 smallestWindow{180, 320};

    void open(const std::string& title, glm::ivec2 size, Uint32 flags);
    void close();
    [[noreturn]] void giveUp(std::string_view problem);

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

} // namespace dustmark::gl
