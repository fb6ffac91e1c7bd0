#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

#include <ranges>

namespace dustmark::ui {
namespace {

/// How far a finger may slip, as a share of the screen's width, before its press is a drag.
constexpr float slip = 0.02f;

template <class Kind>
Kind* nearestRunning(const Object* object) {
    for (; object; object = object->parent())
        for (Component* component : object->components())
            if (auto* found = dynamic_cast<Kind*>(component); found && found->running())
                return found;
    return nullptr;
}

void send(const Ref<Control>& control, void (Control::*news)(const Pointer&), const Pointer& pointer) {
    if (Control* target = control.get())
        guarded(*target, [&] { (target->*news)(pointer); });
}

} // namespace

Object* selectedObject() {
    return perLaunch<Interface>().selected.get();
}

Object* objectAt(Vec2 point) {
    const std::vector<Shown> shown = perLaunch<Interface>().shownGraphics();
    for (const Shown& item : shown | std::views::reverse)
        if (item.graphic->takesTouches && item.blocksTouches && (!item.clip || item.clip->contains(point)) &&
            item.graphic->rect().containsScreenPoint(point, item.graphic->touchMargin))
            return &item.graphic->object();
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
        follow(*press, touch.position);
        if (touch.phase == Touch::Phase::Ended) {
            end(*press);
            _presses.erase(press);
        }
    }
}

Interface::Press Interface::begin(const Pointer& pointer) {
    Press press{pointer};
    if (Control* control = controlAt(pointer.position)) {
        if (control->usable())
            press.control = control;
        ScrollView* scroller = nearestRunning<ScrollView>(&control->object());
        if (scroller && scroller->usable()) {
            scroller->velocity = {};
            if (!press.control || !control->keepsDrags())
                press.scroller = scroller;
        }
    }
    perLaunch<Interface>().selected = press.control ? &press.control->object() : nullptr;
    send(press.control, &Control::onPointerDown, pointer);
    return press;
}

void Interface::follow(Press& press, Vec2 position) {
    Pointer& pointer = press.pointer;
    pointer.delta = position - std::exchange(pointer.position, position);
    if (pointer.delta == Vec2{})
        return;
    if (!press.dragging) {
        const bool eager = press.control && press.control->keepsDrags();
        if (!eager && distance(position, pointer.pressPosition) < slip * screenSize().x)
            return;
        if (press.scroller)
            send(std::exchange(press.control, press.scroller), &Control::onPointerUp, pointer);
        press.dragging = true;
        send(press.control, &Control::onBeginDrag, pointer);
    }
    if (press.control && press.control->running())
        send(press.control, &Control::onDrag, pointer);
}

void Interface::end(const Press& press) {
    const bool scrolled = press.dragging && press.control == press.scroller;
    const bool clicked = press.control && !scrolled && press.control->usable() &&
                         controlAt(press.pointer.position) == press.control.get();
    send(press.control, &Control::onPointerUp, press.pointer);
    if (clicked)
        send(press.control, &Control::onClick, press.pointer);
    if (press.dragging)
        send(press.control, &Control::onEndDrag, press.pointer);
}

} // namespace dustmark::ui
