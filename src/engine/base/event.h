#pragma once

#include "engine/base/ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace dustmark {

/// Tells member functions apart, whatever their class. Every other callable has the empty key.
struct MethodKey {
    std::array<std::byte, 2 * sizeof(void*)> bytes{};

    MethodKey() = default;
    template <class Callable>
    explicit MethodKey([[maybe_unused]] const Callable& callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>)
            std::memcpy(bytes.data(), &callable, sizeof callable);
    }
    bool operator==(const MethodKey&) const = default;
};

/// A member function of `owner`, or any other callable as it is.
template <class... Args, class Owner, class Callable>
std::function<void(Args...)> bindTo([[maybe_unused]] Owner& owner, Callable callable) {
    if constexpr (std::is_member_function_pointer_v<Callable>)
        return [&owner, callable](Args... args) { (owner.*callable)(args...); };
    else
        return callable;
}

/// Calls its subscribers in the order in which they came. A subscription dies with its owner, may be ended while the
/// event is being raised, and is not copied with the event.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    /// `handler` is a member function of the owner, or a lambda.
    template <class Owner, class Handler>
    void subscribe(Owner& owner, Handler handler) {
        add(owner, MethodKey{handler}, bindTo<Args...>(owner, handler));
    }

    /// Ends the owner's latest subscription of that member function.
    template <class Method>
    void unsubscribe(const Entity& owner, Method method) {
        for (auto at = _subscribers.rbegin(); at != _subscribers.rend(); ++at)
            if ((*at)->owner == owner.handle() && (*at)->key == MethodKey{method}) {
                (*at)->owner = {};
                return;
            }
    }

    /// Ends all of the owner's subscriptions.
    void unsubscribe(const Entity& owner) {
        for (const auto& subscriber : _subscribers)
            if (subscriber->owner == owner.handle())
                subscriber->owner = {};
    }

    void clear() {
        for (const auto& subscriber : _subscribers)
            subscriber->owner = {};
    }

    void operator()(Args... args) const {
        // Those who subscribe meanwhile wait for the next time.
        const auto present = _subscribers;
        for (const auto& subscriber : present)
            if (subscriber->owner.living())
                subscriber->call(args...);
    }

private:
    struct Subscriber {
        Handle owner;
        MethodKey key;
        std::function<void(Args...)> call;
    };

    void add(const Entity& owner, MethodKey key, std::function<void(Args...)> call) {
        std::erase_if(_subscribers, [](const auto& subscriber) { return !subscriber->owner.living(); });
        _subscribers.push_back(std::make_shared<Subscriber>(Subscriber{owner.handle(), key, std::move(call)}));
    }

    std::vector<std::shared_ptr<Subscriber>> _subscribers;
};

/// A call that a builder authors: `Action<>{window, &Options::close}`, `Action<>{panel, &Object::setActive, false}`.
/// A clone calls the copy of the target. Nothing happens when it is empty or the target is gone.
template <class... Args>
class Action {
public:
    Action() = default;
    /// `call` is a member function of the target, or a lambda that takes the target first. It gets `bound`, and then
    /// the event's own arguments if it takes them.
    template <class Target, class Call, class... Bound>
    Action(Target& target, Call call, Bound... bound)
        : _target(static_cast<Entity&>(target)), _call([call, bound...](Entity& entity, [[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Call, Target&, Bound..., Args...>)
                  std::invoke(call, static_cast<Target&>(entity), bound..., args...);
              else
                  std::invoke(call, static_cast<Target&>(entity), bound...);
          }) {}

    void operator()(Args... args) const {
        if (_target)
            _call(*_target, args...);
    }

private:
    Ref<Entity> _target;
    std::function<void(Entity&, Args...)> _call;
};

/// What a widget or a scene object does when something happens: the authored actions, then the listeners that game
/// code has added. A clone keeps only the former.
template <class... Args>
class Actions {
public:
    /// For builders; takes what `Action` does.
    template <class Target, class Call, class... Bound>
    void bind(Target& target, Call call, Bound... bound) {
        _authored.emplace_back(target, call, bound...);
    }

    /// For game code; takes what `Event::subscribe` does.
    template <class Owner, class Handler>
    void listen(Owner& owner, Handler handler) {
        _listeners.subscribe(owner, handler);
    }

    template <class Method>
    void removeListener(const Entity& owner, Method method) {
        _listeners.unsubscribe(owner, method);
    }

    void removeListeners() { _listeners.clear(); }

    /// Drops the authored actions and the listeners.
    void clear() {
        _authored.clear();
        _listeners.clear();
    }

    /// Makes `handler` the only thing that happens.
    template <class Owner, class Handler>
    void replace(Owner& owner, Handler handler) {
        clear();
        listen(owner, handler);
    }

    void operator()(Args... args) const {
        const auto present = _authored;
        for (const auto& action : present)
            action(args...);
        _listeners(args...);
    }

private:
    std::vector<Action<Args...>> _authored;
    Event<Args...> _listeners;
};

} // namespace dustmark
