#include "engine/render/window.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/touch_cancels.h"

namespace dustmark {
namespace {

constexpr int mouseFinger = 0;

std::string nameOf(const SDL_KeyboardEvent& key) {
    return lowerCase(SDL_GetKeyName(key.keysym.sym));
}

} // namespace

std::filesystem::path userDataFolder(const char* program) {
    const std::unique_ptr<char, void (*)(void*)> folder{SDL_GetPrefPath("", program), SDL_free};
    if (!folder)
        fail("cannot make the data folder: {}", SDL_GetError());
    return folder.get();
}

struct Window::Backend {
    gl::Context context;
    gl::Renderer renderer;
    /// The touch screen's own id for each finger that is down; the place in the list is the finger's number.
    std::vector<std::optional<SDL_FingerID>> fingers;
    /// Of fingers that the system has taken back, whose end SDL is still to report as a lift.
    std::vector<SDL_FingerID> cancelled;

    Backend(const std::string& title, glm::ivec2 size) : context(title, size) {}
};

Window::Window(const std::string& title, glm::ivec2 size) : _backend(std::make_unique<Backend>(title, size)) {
    watchCancelledTouches([backend = _backend.get()](std::int64_t finger) { backend->cancelled.push_back(finger); });
}

Window::~Window() {
    watchCancelledTouches({});
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    setScreenSize(_backend->context.drawableSize());
}

void Window::draw() {
    _backend->renderer.drawInTime(0, screenSize());
    SDL_GL_SwapWindow(_backend->context.window());
}

Vec2 Window::toViewport(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_backend->context.window(), &size.x, &size.y);
    return {(x + 0.5f) / size.x, 1 - (y + 0.5f) / size.y};
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: _closeRequested = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            _focused = true;
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            loseFocus();
        break;
    // A mouse that the system makes out of a touch would be finger 0 a second time: the touch itself counts.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            input().press(mouseFinger, toViewport(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
            input().move(mouseFinger, toViewport(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            input().release(mouseFinger);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event); break;
    case SDL_KEYDOWN:
        if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE)
            input().pressKey(nameOf(event.key));
        break;
    case SDL_KEYUP: input().releaseKey(nameOf(event.key)); break;
    case SDL_TEXTINPUT: input().type(event.text.text); break;
    default: break;
    }
}

// A press that is held while the player turns to another window ends as one that the system took: it does nothing.
// Whatever that press reports later is of no finger.
void Window::loseFocus() {
    _focused = false;
    input().cancelAll();
    std::ranges::fill(_backend->fingers, std::nullopt);
}

void Window::handleFinger(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a touchpad moves the mouse
    auto& fingers = _backend->fingers;
    const std::optional<SDL_FingerID> id = event.tfinger.fingerId;
    auto place = std::ranges::find(fingers, event.type == SDL_FINGERDOWN ? std::nullopt : id);
    if (place == fingers.end()) {
        if (event.type != SDL_FINGERDOWN)
            return;
        place = fingers.insert(place, std::nullopt);
    }
    const int finger = static_cast<int>(place - fingers.begin());
    const Vec2 viewport{event.tfinger.x, 1 - event.tfinger.y};
    auto& cancelled = _backend->cancelled;
    if (event.type == SDL_FINGERDOWN) {
        *place = id;
        std::erase(cancelled, *id);
        input().press(finger, viewport);
    } else if (event.type == SDL_FINGERMOTION) {
        input().move(finger, viewport);
    } else {
        place->reset();
        if (std::erase(cancelled, *id) > 0)
            input().cancel(finger);
        else
            input().release(finger);
    }
}

} // namespace dustmark
