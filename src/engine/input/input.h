#pragma once

#include "engine/base/math.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace dustmark {

struct Touch {
    enum class Phase { Began, Moved, Still, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    /// From 0 to 1, y up.
    Vec2 viewport;
    /// Pixels, y up.
    Vec2 position;
    /// Pixels since the last tick.
    Vec2 delta;
};

/// What the player is doing in this tick. The mouse is finger 0. The interface swallows nothing.
class Input {
public:
    Input();

    /// Oldest first. A lifted finger is still listed, as ended, for one tick.
    const std::vector<Touch>& touches() const { return _touches; }
    int touchCount() const { return static_cast<int>(_touches.size()); }

    /// Whether any finger is on the screen.
    bool pointerDown() const;
    /// The first finger came down in this tick.
    bool pointerPressed() const { return pointerDown() && !_wasDown; }
    /// The last finger was lifted in this tick.
    bool pointerReleased() const { return !pointerDown() && _wasDown; }
    /// Pixels: where the oldest finger is, or last was.
    Vec2 pointerPosition() const { return _pointerPosition; }

    /// Keys go by their lower-case names: "a", "1", "space", "escape", "return", "backspace", "left shift".
    bool keyPressed(std::string_view key) const;
    bool keyHeld(std::string_view key) const;
    /// UTF-8 typed in this tick.
    const std::string& typedText() const { return _typedText; }

    // ---- For the window and the playtest driver. It takes effect in the next tick; a press and its release are never
    // folded into one, for fingers and keys alike, so that whatever reads a tick sees every press.

    void press(int finger, Vec2 viewport);
    void move(int finger, Vec2 viewport);
    void release(int finger);
    void pressKey(std::string key);
    void releaseKey(std::string key);
    void type(std::string text);

private:
    struct Report {
        enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text };
        Kind kind;
        int finger = 0;
        Vec2 viewport;
        std::string text;
    };

    void advance();
    /// False when the report has to wait for the next tick.
    bool apply(const Report& report);
    bool applyToTouch(const Report& report);

    std::deque<Report> _reports;
    std::vector<Touch> _touches;
    std::vector<std::string> _pressedKeys, _heldKeys;
    std::string _typedText;
    Vec2 _pointerPosition;
    bool _wasDown = false;
};

Input& input();

/// In pixels.
Vec2 screenSize();
void setScreenSize(Vec2 size);

} // namespace dustmark
