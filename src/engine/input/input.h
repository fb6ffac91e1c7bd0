#pragma once

#include "engine/base/math.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dustmark {

struct Touch {
    enum class Phase { Began, Moved, Still, Ended };

    int finger = 0;
    /// Counts the presses since launch: a finger that came down later has a higher number.
    int press = 0;
    Phase phase = Phase::Began;
    /// From 0 to 1, y up.
    Vec2 viewport;
    /// Pixels, y up.
    Vec2 position;
    /// Pixels since the last tick.
    Vec2 delta;
    /// Ended because the system took the finger back (a call, a system gesture, the window losing focus) rather than
    /// because it was lifted: its gesture ends as if it had never been made, and does nothing that a lift would.
    bool cancelled = false;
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
    /// That finger's touch in this tick, lifted or not; null when it is not listed.
    const Touch* touchOf(int finger) const;
    /// The number that the first press of this tick has, or would have.
    int firstPressOfTick() const { return _firstPressOfTick; }
    /// Whether that press ended because the system took its finger, also some ticks after it was last listed.
    bool wasCancelled(int press) const;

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
    /// The system takes the finger back: it ends as a release does, marked as cancelled.
    void cancel(int finger);
    /// Every finger that is down, or is reported to come down, is cancelled: the window has lost the focus.
    void cancelAll();
    void pressKey(std::string key);
    void releaseKey(std::string key);
    void type(std::string text);

private:
    struct Report {
        enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp, Text };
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
    /// The latest presses that were cancelled, oldest first; a few are enough for a gesture that looks a tick late.
    std::deque<int> _cancelledPresses;
    std::vector<std::string> _pressedKeys, _heldKeys;
    std::string _typedText;
    Vec2 _pointerPosition;
    bool _wasDown = false;
    int _presses = 0, _firstPressOfTick = 0;
};

/// A control's hold on the finger that began its gesture, until that finger is lifted. Another finger neither ends the
/// hold nor takes it over; one that was already down when the hold last let go of a finger, or was handed to another,
/// belongs to a gesture of its own and is never taken.
class FingerHold {
public:
    /// For every tick in which the control listens. The held finger's touch while it is down; null once it is lifted.
    /// When none is held, takes the oldest finger that is down and free.
    const Touch* follow();
    /// The held finger's touch, without taking one; null once it is lifted.
    const Touch* held() const;
    /// Gives the hold to that finger. The fingers that were down before this tick are no longer free.
    void take(int finger);
    /// Holds nothing. The fingers that were down before this tick are no longer free.
    void letGo();
    /// Whether the finger that `follow` last saw end was taken by the system rather than lifted: what its gesture
    /// would do at a lift is then left undone.
    bool cancelled() const;

private:
    /// The held finger's press: its finger number may come down again as another press.
    std::optional<int> _press;
    /// The press that `follow` last saw end.
    std::optional<int> _ended;
    /// Fingers pressed earlier than this are others'.
    int _freeFrom = 0;
};

Input& input();

/// In pixels.
Vec2 screenSize();
void setScreenSize(Vec2 size);

} // namespace dustmark
