/*
 * Turns touches and keys into the values of interface controls. Toggle, slider and dropdown have a
 * silent setter that stores the value and updates the picture, and a plain one that also calls
 * `changed` if the stored value differs. The text input and the joystick keep their focus or
 * finger from tick to tick until it is given up.
 */
#include "engine/ui/controls.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/rich_text.h"

namespace dustmark::ui {
namespace {

constexpr float squashSeconds = 0.06f;
constexpr float caretBlinkSeconds = 1;

} // namespace

bool Control::usable() const {
    // One enabled group that is not interactable, here or further up, blocks the control; a
    // disabled group has no say.
    for (const Object* at = &object(); at; at = at->parent())
        if (const Group* group = at->find<Group>(); group && group->enabled() && !group->interactable)
            return false;
    return interactable && running();
}

void Button::onEnable() {
    _held = false;
    _squash = 0;
}

void Button::onUpdate() {
    // Real time keeps the speed independent of the time scale. At 0.06 seconds for the whole way,
    // a tick of 0.03 covers half.
    _squash = moveTowards(_squash, _held ? 1.f : 0.f, time().realDelta / squashSeconds);
}

void Toggle::setOn(bool on) {
    const bool was = _on;
    setOnSilently(on);
    if (on != was)
        changed(on);
}

void Toggle::setOnSilently(bool on) {
    _on = on;
    if (shownWhenOn)
        shownWhenOn->setActive(on);
    if (shownWhenOff)
        shownWhenOff->setActive(!on);
}

void Slider::setValue(float value) {
    const float was = _value;
    setValueSilently(value);
    // Compares what was stored, not what was asked for: with a maximum of 10, setting 12 on a
    // slider already at 10 reports nothing.
    if (_value != was)
        changed(_value);
}

void Slider::setValueSilently(float value) {
    if (std::isnan(value))
        value = minValue;
    // If `minValue` exceeds `maxValue`, `minValue` wins, being applied last.
    _value = std::max(minValue, std::min(wholeNumbers ? std::nearbyint(value) : value, maxValue));
    showValue();
}

void Slider::showValue() {
    const float share = inverseLerp(minValue, maxValue, _value);
    if (fillRect && fillRect->anchorMax() != Vec2{share, 1})
        fillRect->setAnchors(anchor::bottomLeft, {share, 1});
    if (const Vec2 point{share, 0.5f}; handleRect && handleRect->anchorMax() != point)
        handleRect->setAnchors(point, point);
}

void Slider::onDrag(const Pointer& pointer) {
    const Ref<Rect> moved = handleRect ? handleRect : fillRect;
    // Anchors are shares of the parent's rectangle, so the finger is measured against the parent
    // of the handle, or else of the fill; with neither, against the slider itself.
    const Rect& track = (moved ? *moved->object().parent() : object()).get<Rect>();
    const float share = inverseLerp(track.area().min.x, track.area().max.x, track.screenToLocal(pointer.position).x);
    setValue(lerp(minValue, maxValue, share));
}

void Dropdown::setValue(int index) {
    const int was = _value;
    setValueSilently(index);
    if (_value != was)
        changed(_value);
}

void Dropdown::setValueSilently(int index) {
    // With no options the upper limit is -1, and the outer `max` makes it 0; the caption is then
    // empty.
    _value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption)
        caption->text = options.empty() ? "" : options[_value];
}

void Dropdown::choose(int index) {
    // Closes first, so that listeners of `changed` find no list open.
    close();
    setValue(index);
}

void Dropdown::close() {
    destroy(std::exchange(_list, {}));
}

void Dropdown::onClick(const Pointer&) {
    if (_list)
        close();
    else if (buildList)
        _list = buildList(*this);
}

void TextInput::setText(std::string text) {
    // `maxLength` counts decoded characters, not bytes, so a cut does not split one.
    std::u32string characters = decodeUtf8(text);
    if (maxLength > 0 && std::ssize(characters) > maxLength)
        text = encodeUtf8(characters.substr(0, maxLength));
    if (label)
        label->text = text;
    if (std::exchange(_text, text) != text)
        changed(text);
}

void TextInput::focus() {
    _focused = true;
    perLaunch<Interface>().selected = object();
}

void TextInput::onUpdate() {
    if (!_focused)
        return;
    if (!input().typedText().empty())
        setText(_text + input().typedText());
    if (input().keyPressed("backspace") && !_text.empty()) {
        // Removes a whole character, as an accented letter may take several bytes in UTF-8.
        std::u32string characters = decodeUtf8(_text);
        characters.pop_back();
        setText(encodeUtf8(characters));
    }
    if (label)
        label->showsCaret = std::fmod(time().realNow, caretBlinkSeconds) < caretBlinkSeconds / 2;
    if (input().keyPressed("return") || input().keyPressed("escape") || selectedObject() != &object())
        endEdit();
}

void TextInput::endEdit() {
    if (!std::exchange(_focused, false))
        return;
    if (label)
        label->showsCaret = false;
    // A copy, so the callback may change the text while it still reads its argument.
    editEnded(std::string{_text});
}

void Joystick::onCreate() {
    current = this;
    release();
}

void Joystick::release() {
    _finger.reset();
    _push = {};
    if (base)
        base->object().setActive(false);
}

// A stick that was off while a finger came down on it, or while it held one (the town's camera flight turns it off),
// belongs to that finger when it comes alive: the player need not lift and press again.
void Joystick::onUpdate() {
    if (!usable()) {
        if (_finger) {
            // Must come before `release`, which clears `_finger`.
            _fingerWhenOff = _finger;
            release();
        }
    } else if (!_finger) {
        if (const std::optional<Pointer> waiting = takeWaitingPress(*this, std::exchange(_fingerWhenOff, {})))
            onPointerDown(*waiting);
    }
}

void Joystick::onPointerDown(const Pointer& pointer) {
    // The first finger keeps the stick; others are ignored until it is released.
    if (_finger)
        return;
    _finger = pointer.finger;
    // A finger that it takes late pushes from where it came down.
    _origin = object().get<Rect>().screenToLocal(pointer.pressPosition);
    base->object().setPosition(object().pointToWorld({_origin, 0}));
    base->object().setActive(true);
    onDrag(pointer);
}

void Joystick::onDrag(const Pointer& pointer) {
    if (_finger != pointer.finger)
        return;
    const float radius = base->size().x / 2;
    const Vec2 offset = object().get<Rect>().screenToLocal(pointer.position) - _origin;
    // The push is at most 1 long. With a radius of 100, an offset of 50 gives a push of 0.5, and
    // one of 300 gives 1, with the knob on the rim.
    _push = offset / std::max(radius, length(offset));
    knob->setAnchoredPosition(_push * radius);
}

void Joystick::onPointerUp(const Pointer& pointer) {
    if (_finger == pointer.finger)
        release();
}

} // namespace dustmark::ui
