#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace dustmark {

class Entity;

/// Names an entity for good: no handle is ever given out twice.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
    /// Null once the entity is destroyed.
    Entity* living() const;
    /// Null once the entity's memory is gone too.
    Entity* remains() const;
    /// While a tree is being cloned, the handle of this entity's copy; otherwise this handle.
    Handle forCopy() const;
};

/// Whatever a `Ref` can point at and a subscription can belong to: objects, components, services.
class Entity {
public:
    Entity();
    Entity(const Entity& original);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    bool alive() const { return _handle.living() != nullptr; }
    Handle handle() const { return _handle; }

protected:
    void setAlive(bool alive);

private:
    Handle _handle;
};

/// While it lives, a copy of an announced entity takes a handle that was set aside for it, and a copied `Ref` to
/// such an entity points at the copy, whether or not that has been made yet.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    void announce(const Entity& original);

private:
    friend struct Handle;
    std::unordered_map<std::uint32_t, Handle> _copies;
};

[[noreturn]] void failEmptyRef(const std::type_info& wanted, bool expired);

/// A reference that owns nothing, never dangles and tests false once its target is destroyed.
/// `T` is an entity, or an interface that an entity implements; it may be incomplete where the `Ref` is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        if (!target)
            return;
        if constexpr (std::is_base_of_v<Entity, T>)
            _handle = static_cast<const Entity*>(target)->handle();
        else
            _handle = dynamic_cast<const Entity&>(*target).handle();
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _handle(other.handle()) {}
    Ref(const Ref& other) : _handle(other._handle.forCopy()) {}
    Ref& operator=(const Ref&) = default;

    explicit operator bool() const { return _handle.living() != nullptr; }
    /// Null when the reference is empty or expired.
    T* get() const { return cast(_handle.living()); }
    /// Like `get`, but also reaches a destroyed target, whose plain fields stay readable until its scene is gone.
    T* peek() const { return cast(_handle.remains()); }
    /// An empty or expired reference is an engine error.
    T* operator->() const {
        T* target = get();
        if (!target)
            failEmptyRef(typeid(T), _handle.slot != 0);
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// All empty and expired references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a._handle.living() == b._handle.living(); }
    Handle handle() const { return _handle; }

private:
    static T* cast(Entity* entity) {
        if constexpr (std::is_base_of_v<Entity, T>)
            return static_cast<T*>(entity);
        else
            return dynamic_cast<T*>(entity);
    }

    Handle _handle;
};

template <class T>
using Refs = std::vector<Ref<T>>;

/// A member that a clone does not inherit, such as a backend's handle: a copy starts out as a fresh `T`.
template <class T>
struct Transient {
    T value{};

    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

} // namespace dustmark
