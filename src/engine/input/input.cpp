/*
 * Queues what is reported about fingers and keys, and turns it in the world's input phase into the
 * state that the game reads. The reporting calls only append; advance() first clears what was news
 * in the last tick, then applies reports in order until one has to wait. That one also holds back
 * those behind it, so the order between fingers, keys and text is kept. FingerHold follows a
 * finger through this state by the number of its press.
 */
#include "engine/input/input.h"

#include "engine/scene/world.h"

namespace dustmark {
namespace {

struct Screen {
    Vec2 size{540, 960};
};

bool holds(const std::vector<std::string>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

Input& input() {
    return perLaunch<Input>();
}

Vec2 screenSize() {
    return perLaunch<Screen>().size;
}

void setScreenSize(Vec2 size) {
    // Neither side goes below one pixel: 0 by 600 becomes 1 by 600.
    perLaunch<Screen>().size = glm::max(size, Vec2{1.f});
}

Input::Input() {
    // The callback keeps `this`, so the object must stay at its address for as long as the
    // callback can run.
    world().onPhase(Phase::Input, [this] { advance(); });
}

bool Input::pointerDown() const {
    return std::ranges::any_of(_touches, [](const Touch& touch) { return touch.phase != Touch::Phase::Ended; });
}

bool Input::keyPressed(std::string_view key) const {
    return holds(_pressedKeys, key);
}

bool Input::keyHeld(std::string_view key) const {
    return holds(_heldKeys, key);
}

const Touch* Input::touchOf(int finger) const {
    const auto touch = std::ranges::find(_touches, finger, &Touch::finger);
    return touch == _touches.end() ? nullptr : &*touch;
}

void Input::press(int finger, Vec2 viewport) {
    _reports.push_back({Report::Kind::Press, finger, viewport});
}

void Input::move(int finger, Vec2 viewport) {
    _reports.push_back({Report::Kind::Move, finger, viewport});
}

void Input::release(int finger) {
    _reports.push_back({Report::Kind::Release, finger});
}

void Input::cancel(int finger) {
    _reports.push_back({Report::Kind::Cancel, finger});
}

void Input::cancelAll() {
    std::vector<int> down;
    for (const Touch& touch : _touches)
        if (touch.phase != Touch::Phase::Ended)
            down.push_back(touch.finger);
    // Plays the waiting reports over the listed touches: with finger 1 down and "release 1, press
    // 2" waiting, only finger 2 is cancelled. The cancels join the end of the queue, so a waiting
    // press is still seen first.
    for (const Report& report : _reports) {
        if (report.kind == Report::Kind::Press && std::ranges::find(down, report.finger) == down.end())
            down.push_back(report.finger);
        else if (report.kind == Report::Kind::Release || report.kind == Report::Kind::Cancel)
            std::erase(down, report.finger);
    }
    for (const int finger : down)
        cancel(finger);
}

bool Input::wasCancelled(int press) const {
    return std::ranges::find(_cancelledPresses, press) != _cancelledPresses.end();
}

void Input::pressKey(std::string key) {
    _reports.push_back({.kind = Report::Kind::KeyDown, .text = std::move(key)});
}

void Input::releaseKey(std::string key) {
    _reports.push_back({.kind = Report::Kind::KeyUp, .text = std::move(key)});
}

void Input::type(std::string text) {
    _reports.push_back({.kind = Report::Kind::Text, .text = std::move(text)});
}

void Input::advance() {
    // Has to come before the touches change, as pointerPressed() and pointerReleased() compare the
    // two ticks.
    _wasDown = pointerDown();
    _firstPressOfTick = _presses;
    _pressedKeys.clear();
    _typedText.clear();
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : _touches) {
        touch.phase = Touch::Phase::Still;
        touch.delta = {};
    }
    // A report leaves the queue only once applied; the one that has to wait is tried first in the
    // next tick.
    while (!_reports.empty() && apply(_reports.front()))
        _reports.pop_front();
    if (!_touches.empty())
        _pointerPosition = _touches.front().position;
}

bool Input::apply(const Report& report) {
    switch (report.kind) {
    case Report::Kind::KeyDown:
        if (keyPressed(report.text))
            return false;
        _pressedKeys.push_back(report.text);
        _heldKeys.push_back(report.text);
        return true;
    case Report::Kind::KeyUp:
        // A key tapped within one tick is held through that tick, so that a reader of held keys sees it too.
        if (keyPressed(report.text))
            return false;
        // Removes every entry, since repeated downs without an up list the key more than once.
        std::erase(_heldKeys, report.text);
        return true;
    case Report::Kind::Text: _typedText += report.text; return true;
    default: return applyToTouch(report);
    }
}

bool Input::applyToTouch(const Report& report) {
    // The middle of a 540 by 960 screen, (0.5, 0.5), becomes (270, 480).
    const Vec2 position = report.viewport * screenSize();
    const auto touch = std::ranges::find(_touches, report.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (report.kind == Report::Kind::Press)
            _touches.push_back({report.finger, _presses++, Touch::Phase::Began, report.viewport, position});
        // A move, release or cancel for a finger that is not listed is used up without effect.
        return true;
    }
    // The game sees where a touch began, and where it last was while still down, before it sees what came next.
    if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended)
        return false;
    if (report.kind == Report::Kind::Release || report.kind == Report::Kind::Cancel) {
        if (touch->phase == Touch::Phase::Moved)
            return false;
        touch->phase = Touch::Phase::Ended;
        if (report.kind == Report::Kind::Cancel) {
            touch->cancelled = true;
            constexpr std::size_t remembered = 16;
            _cancelledPresses.push_back(touch->press);
            if (_cancelledPresses.size() > remembered)
                _cancelledPresses.pop_front();
        }
    } else if (report.viewport != touch->viewport) {
        touch->phase = Touch::Phase::Moved;
        // Several moves in one tick add up, so the delta spans them all.
        touch->delta += position - touch->position;
        touch->viewport = report.viewport;
        touch->position = position;
    }
    return true;
}

const Touch* FingerHold::follow() {
    if (_press) {
        if (const Touch* touch = held())
            return touch;
        // Copied first, because letGo() empties `_press`.
        const int ended = *_press;
        letGo();
        _ended = ended;
    }
    // Runs right after a lift too, so a finger that came down in this very tick can be taken at
    // once.
    for (const Touch& touch : input().touches())
        if (touch.phase != Touch::Phase::Ended && touch.press >= _freeFrom) {
            _press = touch.press;
            return &touch;
        }
    return nullptr;
}

const Touch* FingerHold::held() const {
    if (!_press)
        return nullptr;
    const auto& touches = input().touches();
    const auto touch = std::ranges::find(touches, *_press, &Touch::press);
    return touch != touches.end() && touch->phase != Touch::Phase::Ended ? &*touch : nullptr;
}

void FingerHold::take(int finger) {
    letGo();
    if (const Touch* touch = input().touchOf(finger))
        _press = touch->press;
}

bool FingerHold::cancelled() const {
    return _ended && input().wasCancelled(*_ended);
}

void FingerHold::letGo() {
    _press.reset();
    // With presses 3 and 4 down and no new one in this tick, the next number is 5, so finger 4 is
    // not picked up.
    _freeFrom = input().firstPressOfTick();
}

} // namespace dustmark
