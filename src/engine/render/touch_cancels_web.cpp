#include "engine/render/touch_cancels.h"

#include <emscripten/html5.h>

namespace dustmark {
namespace {

std::function<void(std::int64_t)>& listener() {
    static std::function<void(std::int64_t)> cancelled;
    return cancelled;
}

} // namespace

// The browser says `touchcancel`; SDL's own listener on the canvas turns it into a lift. This one listens on the
// window while the event comes down to the canvas, so it always hears first.
void watchCancelledTouches(std::function<void(std::int64_t)> cancelled) {
    const bool first = !listener();
    listener() = std::move(cancelled);
    if (!first)
        return;
    emscripten_set_touchcancel_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE,
                                        [](int, const EmscriptenTouchEvent* event, void*) {
                                            for (int touch = 0; touch < event->numTouches; ++touch)
                                                if (event->touches[touch].isChanged && listener())
                                                    listener()(event->touches[touch].identifier);
                                            return EM_FALSE;
                                        });
}

} // namespace dustmark
