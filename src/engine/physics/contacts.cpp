/*
 * Compares the touches of a step with those of the step before, and turns the difference into
 * enter, stay and exit calls. The remembered lists are sorted by key and free of duplicates, which
 * the set differences depend on. Each report stores the new list before it calls any component, so
 * a callback that leads to `forget` already edits the list that the next step is compared with.
 */
#include "engine/physics/contacts.h"

#include "engine/scene/world.h"

namespace dustmark {
namespace {

using Touch = Contacts::Touch;

/// A step brings few touches, mostly in order already: sorting them by insertion keeps those alike in order, as a
/// stable sort does, and needs no buffer.
template <class Key>
void sortStably(std::vector<Touch>& touches, Key Touch::*key) {
    constexpr std::size_t many = 64;
    if (touches.size() > many) {
        std::ranges::stable_sort(touches, {}, key);
        return;
    }
    // What lies before `next` is in order, and the rotation puts it in front of the first larger
    // key: in 1, 3, 2 the 2 moves before the 3.
    for (auto next = touches.begin(); next != touches.end(); ++next)
        std::rotate(std::ranges::upper_bound(touches.begin(), next, (*next).*key, {}, key), next, std::next(next));
}

// When a pair was reported several times, the first touch stays, with its point and distance.
void sortByKey(std::vector<Touch>& touches) {
    sortStably(touches, &Touch::key);
    const auto alike = [](const Touch& a, const Touch& b) { return a.key == b.key; };
    touches.erase(std::unique(touches.begin(), touches.end(), alike), touches.end());
}

std::vector<Touch> without(const std::vector<Touch>& touches, const std::vector<Touch>& others) {
    std::vector<Touch> rest;
    std::ranges::set_difference(touches, others, std::back_inserter(rest), {}, &Touch::key, &Touch::key);
    return rest;
}

template <class Call>
void tellComponents(Object& object, const Collider& other, Call call) {
    // A copy, since a callback may add or remove components. The conditions are tested again
    // before each call, because an earlier listener may have destroyed the other collider or
    // switched the object off.
    const std::vector<Component*> listeners{object.components().begin(), object.components().end()};
    for (Component* listener : listeners)
        if (listener->alive() && other.alive() && object.activeInHierarchy())
            guarded(*listener, [&] { call(*listener); });
}

/// `call` gets a listener, the other collider, and 1 or -1 for the first or the second's side.
template <class Call>
void tellBothSides(const Touch& touch, Call call) {
    Collider *first = touch.first.get(), *second = touch.second.get();
    if (!first || !second || !first->running() || !second->running())
        return;
    // The second hears of it even if the first has answered by switching itself off, as a bullet does.
    for (const auto& [own, other, side] : {std::tuple{first, second, 1.f}, std::tuple{second, first, -1.f}}) {
        const auto tell = [&call, other = other, side = side](Component& listener) { call(listener, *other, side); };
        const Body* body = own->body();
        tellComponents(own->object(), *other, tell);
        // A collider on the body's own object has told these components already.
        if (body && &body->object() != &own->object())
            tellComponents(body->object(), *other, tell);
    }
}

void tell(const std::vector<Touch>& touches, void (Component::*callback)(Collider&)) {
    for (const Touch& touch : touches)
        tellBothSides(touch, [callback](Component& listener, Collider& other, float) { (listener.*callback)(other); });
}

} // namespace

Touch::Touch(const ColliderState& a, const ColliderState& b)
    : key(std::minmax(a.serial, b.serial)), first(a.collider), second(b.collider) {}

void Contacts::reportOverlaps(std::vector<Touch> overlaps) {
    sortByKey(overlaps);
    std::vector<Touch> entered = without(overlaps, _overlaps);
    const std::vector<Touch> stayed = without(overlaps, entered), left = without(_overlaps, overlaps);
    // Only now, because finding `stayed` needs `entered` in order of keys. From here on, a swept
    // body meets the nearest first.
    sortStably(entered, &Touch::distance);
    _overlaps = std::move(overlaps);
    tell(left, &Component::onTriggerExit);
    tell(entered, &Component::onTriggerEnter);
    tell(stayed, &Component::onTriggerStay);
}

void Contacts::reportCollisions(std::vector<Touch> collisions) {
    sortByKey(collisions);
    const std::vector<Touch> begun = without(collisions, _collisions);
    _collisions = std::move(collisions);
    for (const Touch& touch : begun)
        tellBothSides(touch, [&touch](Component& listener, Collider& other, float side) {
            // A normal of (0, 1, 0) for the first collider reaches the second as (0, -1, 0).
            listener.onCollisionEnter({other, touch.point, touch.normal * side, touch.relativeVelocity * side});
        });
}

void Contacts::forget(const ColliderState& collider) {
    // Otherwise a collider switched off and on again between two steps would count as staying
    // instead of entering.
    for (auto* touches : {&_overlaps, &_collisions})
        std::erase_if(*touches, [&](const Touch& touch) {
            return touch.key.first == collider.serial || touch.key.second == collider.serial;
        });
}

} // namespace dustmark
