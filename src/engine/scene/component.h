#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

#include <string>

namespace dustmark {

class Collider;
class Object;
struct Contact;

/// A behaviour on a scene object, which owns it. Override the `on...` callbacks that you need.
///
/// Its life: created and enabled when its object first becomes active in the hierarchy; started once, before its first
/// update and physics step; updated; disabled; destroyed. A component that was never added to an object tests false
/// and gets no callbacks.
class Component : public Entity {
public:
    Component();
    /// For cloning: the copy has yet to be created and started.
    Component(const Component& original);

    Object& object() const;
    /// The object's name.
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool running() const { return _running; }

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or the component
    /// destroyed; on an inactive object it does not begin.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutines();

    /// Calls a member function or a lambda after that much game time, even if the object is inactive by then.
    template <class Call>
    void callAfter(float delay, Call call) {
        callEvery(delay, 0, call);
    }
    template <class Call>
    void callEvery(float firstDelay, float period, Call call) {
        addCall(MethodKey{call}, firstDelay, period, bindToSelf(call));
    }
    void cancelCalls();
    template <class Self>
    void cancelCalls(void (Self::*method)()) {
        cancelCallsOf(MethodKey{method});
    }

    /// Among components that wake together, a lower order is created, started and updated first.
    virtual int order() const { return 0; }
    /// False when its class has no copy constructor.
    bool canBeCloned() const { return _copy != nullptr; }

    // Contacts come from the physics, to every component of the collider's object and of its body's object.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Contact&) {}

private:
    friend class Object;
    friend class World;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // Not overriding one of these three takes the component off that list after the first call.
    virtual void onPhysicsStep() { _wantsPhysicsSteps = false; }
    virtual void onUpdate() { _wantsUpdates = false; }
    virtual void onLateUpdate() { _wantsLateUpdates = false; }
    virtual void onDisable() {}
    /// Only for a component that was created.
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    /// The component was put on its object, or the object under another parent. Comes to dormant objects too.
    virtual void onPlaced() {}

    template <class Self, class Result>
    std::function<void()> bindToSelf(Result (Self::*method)()) {
        return bindTo<>(static_cast<Self&>(*this), method);
    }
    static std::function<void()> bindToSelf(std::function<void()> call) { return call; }
    void addCall(MethodKey key, float delay, float period, std::function<void()> call);
    void cancelCallsOf(MethodKey key);

    /// Delivers creation, enabling or disabling, whichever the state of the component and its object now calls for.
    void settle();
    void finish();

    Object* _object = nullptr;
    Component* (*_copy)(const Component&) = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _finishing = false;
    bool _hasRoutines = false;
    bool _wantsPhysicsSteps = true;
    bool _wantsUpdates = true;
    bool _wantsLateUpdates = true;
};

} // namespace dustmark
