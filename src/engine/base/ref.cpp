/*
 * Gives each entity a slot in one shared table and a handle that pairs the slot with a generation.
 * Releasing a slot raises its generation, so old handles stop matching once the slot is reused.
 * While a `CloneScope` lives, `forCopy` leads from an announced original to the handle reserved
 * for its copy.
 */
#include "engine/base/ref.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace dustmark {
namespace {

// An entity can be marked dead while its memory remains: `living` then gives null, but `remains`
// still finds it.
struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
    bool alive = false;
};

struct SlotTable {
    std::vector<Slot> slots{1}; // slot 0 is the empty handle's
    std::vector<std::uint32_t> vacant;
};

// Never destroyed, so that an entity may outlive every other static.
SlotTable& table() {
    static SlotTable& instance = *new SlotTable;
    return instance;
}

CloneScope* runningClone = nullptr;

Handle reserve() {
    auto& [slots, vacant] = table();
    if (vacant.empty()) {
        vacant.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t slot = vacant.back();
    vacant.pop_back();
    return {slot, slots[slot].generation};
}

void occupy(Handle handle, Entity* entity) {
    table().slots[handle.slot] = {entity, handle.generation, true};
}

void release(Handle handle) {
    table().slots[handle.slot] = {nullptr, handle.generation + 1, false};
    table().vacant.push_back(handle.slot);
}

} // namespace

Entity* Handle::living() const {
    const Slot& found = table().slots[slot];
    return found.generation == generation && found.alive ? found.entity : nullptr;
}

Entity* Handle::remains() const {
    const Slot& found = table().slots[slot];
    return found.generation == generation ? found.entity : nullptr;
}

Handle Handle::forCopy() const {
    // The map is keyed by slot alone, so a stale handle must stop here; its slot may now belong to
    // another entity.
    if (!runningClone || !remains())
        return *this;
    const auto copy = runningClone->_copies.find(slot);
    return copy == runningClone->_copies.end() ? *this : copy->second;
}

Entity::Entity() : _handle(reserve()) {
    occupy(_handle, this);
}

Entity::Entity(const Entity& original) : _handle(original._handle.forCopy()) {
    // An original that was not announced gets its own handle back, and the copy then needs a fresh
    // one, as two entities must not share a slot.
    if (_handle == original._handle)
        _handle = reserve();
    occupy(_handle, this);
}

Entity::~Entity() {
    release(_handle);
}

void Entity::setAlive(bool alive) {
    table().slots[_handle.slot].alive = alive;
}

CloneScope::CloneScope() {
    if (runningClone)
        fail("a clone cannot begin inside another");
    runningClone = this;
}

CloneScope::~CloneScope() {
    runningClone = nullptr;
    // Slots reserved for copies that were never made go back to the table. A copy already
    // destroyed has raised the generation, which keeps its slot from being released twice.
    for (const auto& [original, copy] : _copies)
        if (table().slots[copy.slot].generation == copy.generation && !copy.remains())
            release(copy);
}

void CloneScope::announce(const Entity& original) {
    _copies.emplace(original.handle().slot, reserve());
}

void failEmptyRef(const std::type_info& wanted, bool expired) {
    fail("followed an {} reference to {}", expired ? "expired" : "empty", typeName(wanted));
}

} // namespace dustmark
