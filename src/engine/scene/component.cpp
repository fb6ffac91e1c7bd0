/*
 * Drives a component's life from its flags and the state of its object. `settle` compares what
 * should be running with what is and delivers the callbacks for the difference, so calling it
 * again with nothing changed does nothing. Routines and timed calls go to the world's scheduler,
 * with the component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace dustmark {

Component::Component() {
    setAlive(false);
}

Component::Component(const Component& original) : Entity(original), _copy(original._copy), _enabled(original._enabled) {
    setAlive(false);
}

Object& Component::object() const {
    if (!_object)
        fail("this {} is on no object", typeName(typeid(*this)));
    return *_object;
}

const std::string& Component::name() const {
    return object().name;
}

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    settle();
}

RoutineHandle Component::startRoutine(Routine routine) {
    // `alive` comes first: a living component has been put on an object, so `_object` can be
    // followed.
    if (!alive() || _finishing || !_object->activeInHierarchy())
        return {};
    _hasRoutines = true;
    return world()._scheduler->start(*this, std::move(routine));
}

void Component::stopRoutines() {
    if (std::exchange(_hasRoutines, false))
        world()._scheduler->stopRoutines(*this);
}

void Component::addCall(MethodKey key, float delay, float period, std::function<void()> call) {
    if (alive())
        world()._scheduler->addCall(*this, key, delay, period, std::move(call));
}

void Component::cancelCalls() {
    world()._scheduler->cancelCalls(*this, nullptr);
}

void Component::cancelCallsOf(MethodKey key) {
    world()._scheduler->cancelCalls(*this, &key);
}

void Component::settle() {
    const auto awake = [this] { return alive() && !_finishing && _object->activeInHierarchy(); };
    // The flag is set before `onCreate` runs, so a `setEnabled` inside it, which settles again,
    // cannot create twice.
    if (awake() && !std::exchange(_created, true))
        guarded(*this, [this] { onCreate(); });
    // Asked again: creation may have deactivated the object or disabled the component.
    const bool shouldRun = awake() && _enabled;
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;
    if (shouldRun && !_started)
        world()._unstarted.push_back(this);
    guarded(*this, [&] { shouldRun ? onEnable() : onDisable(); });
}

void Component::finish() {
    if (std::exchange(_finishing, true))
        return;
    stopRoutines();
    // With `_finishing` set, `settle` can only disable, which puts `onDisable` before `onDestroy`.
    settle();
    if (_created)
        guarded(*this, [this] { onDestroy(); });
}

} // namespace dustmark
