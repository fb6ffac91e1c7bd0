#pragma once

#include "engine/base/log.h"
#include "engine/base/math.h"

#include <filesystem>
#include <memory>
#include <string>

union SDL_Event;

namespace dustmark {

/// What a Window throws when it gets no OpenGL ES 3 context to draw with: in a browser, one that has no WebGL 2, or
/// cannot draw with it on this device.
class NoDrawingContext : public EngineError {
public:
    using EngineError::EngineError;
};

/// The resizable window in which the running world is seen and touched. The mouse is finger 0.
class Window {
public:
    /// Shrinks to fit a smaller desktop. Without a display it throws an EngineError that says so, and without a GL
    /// context a NoDrawingContext.
    Window(const std::string& title, glm::ivec2 size);
    ~Window();

    /// Hands what the player did, and the window's size in pixels, to the running world.
    void pollEvents();
    void draw();

    bool closeRequested() const { return _closeRequested; }
    bool focused() const { return _focused; }

private:
    struct Backend;

    void handle(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void loseFocus();
    Vec2 toViewport(int x, int y) const;

    std::unique_ptr<Backend> _backend;
    bool _closeRequested = false;
    bool _focused = true;
};

/// The folder that the system gives this user for the program's files.
std::filesystem::path userDataFolder(const char* program);

} // namespace dustmark
