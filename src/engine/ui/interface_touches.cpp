/*
 * Turns each tick's touches into calls on controls. A touch that begins becomes a Press, which
 * remembers the controls it landed on and a scroll view that may take it over; later moves go to
 * those controls, wherever the finger is by then. The end of the touch settles who is clicked and
 * removes the Press. Hit tests use the same list that is painted, so what lies in front gets the
 * touch.
 */
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

namespace dustmark::ui {
namespace {

/// How far a finger may slip, as a share of the screen's width, before its press is a drag.
constexpr float slip = 0.02f;

// Starts at the object itself and passes over components that are not running, so one further up
// can answer. Null in gives null out, which controlAt relies on.
template <class Kind>
Kind* nearestRunning(const Object* object) {
    for (; object; object = object->parent())
        for (Component* component : object->components())
            if (auto* found = dynamic_cast<Kind*>(component); found && found->running())
                return found;
    return nullptr;
}

/// Several may share an object, as a button and a trigger that shows a hint while it is held do.
Refs<Control> usableControlsOf(const Object& object) {
    Refs<Control> usable;
    for (Component* component : object.components())
        if (auto* control = dynamic_cast<Control*>(component); control && control->usable())
            usable.push_back(control);
    return usable;
}

bool anyKeepsDrags(const Refs<Control>& controls) {
    return std::ranges::any_of(controls, [](const Ref<Control>& control) { return control && control->keepsDrags(); });
}

void send(const Refs<Control>& controls, void (Control::*news)(const Pointer&), const Pointer& pointer) {
    // Each control is looked up just before its call, as the call before it may have destroyed it.
    for (const Ref<Control>& control : controls)
        if (Control* target = control.get())
            guarded(*target, [&] { (target->*news)(pointer); });
}

template <class Test>
Refs<Control> those(Refs<Control> controls, Test test) {
    std::erase_if(controls, [&](const Ref<Control>& control) { return !control || !std::invoke(test, *control); });
    return controls;
}

} // namespace

Object* selectedObject() {
    return perLaunch<Interface>().selected.get();
}

Object* objectAt(Vec2 point) {
    const std::vector<Shown> shown = perLaunch<Interface>().shownGraphics();
    // The list has the hindmost first, so the walk from its end meets the topmost first. A graphic
    // that takes touches stops them even when no control is on or above it.
    for (auto item = shown.rbegin(); item != shown.rend(); ++item)
        if (item->graphic->takesTouches && item->blocksTouches && (!item->clip || item->clip->contains(point)) &&
            item->graphic->rect().containsScreenPoint(point, item->graphic->touchMargin))
            return &item->graphic->object();
    return nullptr;
}

Control* controlAt(Vec2 point) {
    return nearestRunning<Control>(objectAt(point));
}

void Interface::deliverTouches() {
    const std::vector<Touch> touches = input().touches();
    for (const Touch& touch : touches) {
        if (touch.phase == Touch::Phase::Began) {
            _presses.push_back(begin({touch.finger, touch.position, {}, touch.position}));
            continue;
        }
        const auto press = std::ranges::find(_presses, touch.finger, [](const Press& p) { return p.pointer.finger; });
        if (press == _presses.end())
            continue;
        // Comes before the end is handled, so that the last stretch of movement still reaches the
        // controls.
        follow(*press, touch.position);
        if (touch.phase == Touch::Phase::Ended) {
            end(*press, touch.cancelled);
            _presses.erase(press);
        }
    }
}

std::optional<Pointer> takeWaitingPress(Control& control, std::optional<int> finger) {
    return perLaunch<Interface>().takeWaitingPress(control, finger);
}

std::optional<Pointer> Interface::takeWaitingPress(Control& control, std::optional<int> finger) {
    for (Press& press : _presses) {
        // A press that a scroll view may take over is never given away. Without a finger only a
        // waiting press will do, and since the flag is cleared below, it is found that way once.
        if (press.landedOn.get() != &control || press.scroller || !(press.waits || press.pointer.finger == finger))
            continue;
        press.waits = false;
        // A second entry would send the control each event twice.
        if (std::ranges::none_of(press.controls, [&](const Ref<Control>& taker) { return taker.get() == &control; }))
            press.controls.push_back(control);
        return Pointer{.finger = press.pointer.finger,
                       .position = press.pointer.position,
                       .pressPosition = press.pointer.pressPosition};
    }
    return {};
}

Interface::Press Interface::begin(const Pointer& pointer) {
    Press press{pointer};
    selected = {};
    if (Control* touched = controlAt(pointer.position)) {
        press.landedOn = touched;
        press.controls = usableControlsOf(touched->object());
        // Can be true while the list is not empty, when another control on the same object is
        // usable.
        press.waits =
            std::ranges::none_of(press.controls, [&](const Ref<Control>& usable) { return usable.get() == touched; });
        if (!press.controls.empty())
            selected = touched->object();
        if (auto* scroller = nearestRunning<ScrollView>(&touched->object()); scroller && scroller->usable()) {
            // A touch stops the glide even if the control under it keeps the drag for itself.
            scroller->velocity = {};
            if (!anyKeepsDrags(press.controls))
                press.scroller = scroller;
        }
    }
    send(press.controls, &Control::onPointerDown, pointer);
    return press;
}

void Interface::follow(Press& press, Vec2 position) {
    Pointer& pointer = press.pointer;
    pointer.delta = position - std::exchange(pointer.position, position);
    if (pointer.delta == Vec2{})
        return;
    if (!press.dragging) {
        // Measured from where the finger came down, not from the last tick. On a screen 1000
        // pixels wide the limit is 20, so two moves of 12 the same way start a drag at 24, with a
        // delta of 12.
        if (!anyKeepsDrags(press.controls) && distance(position, pointer.pressPosition) < slip * screenSize().x)
            return;
        // The scroll view takes the place of the pressed controls, which are let go here and so
        // get no click later.
        if (press.scroller)
            send(std::exchange(press.controls, Refs<Control>{press.scroller}), &Control::onPointerUp, pointer);
        press.dragging = true;
        send(press.controls, &Control::onBeginDrag, pointer);
    }
    // A control that has stopped running misses the movement but stays in the list, and still
    // hears of the end.
    send(those(press.controls, &Control::running), &Control::onDrag, pointer);
}

void Interface::end(Press& press, bool cancelled) {
    press.pointer.cancelled = cancelled;
    const bool scrolled = press.dragging && press.scroller;
    const Control* touched = scrolled || cancelled ? nullptr : controlAt(press.pointer.position);
    // Chosen before any news goes out, since a handler may change what lies under the finger or
    // what is usable. Objects are compared, not controls, so all the usable ones that share the
    // object are clicked together.
    const Refs<Control> clicked = those(press.controls, [touched](const Control& control) {
        return touched && &control.object() == &touched->object() && control.usable();
    });
    send(press.controls, &Control::onPointerUp, press.pointer);
    send(clicked, &Control::onClick, press.pointer);
    if (press.dragging)
        send(press.controls, &Control::onEndDrag, press.pointer);
}

} // namespace dustmark::ui
