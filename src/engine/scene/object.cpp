/*
 * Keeps the tree of objects and wakes or puts to sleep the components on it. Changes to activity
 * or parent first update the flags of the whole subtree, then deliver callbacks through
 * `Component::settle`. Destruction runs the same path with `_finishing` set, then expires the tree
 * without freeing it. Lookups walk the same child and component lists, depth first or up through
 * the parents.
 */
#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/world.h"

namespace dustmark {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

// The copy has no parent and counts as inactive in the hierarchy, so no callback comes until it is
// linked and settled. Every component in the tree needs a `_copy`, so `canBeCloned` must hold for
// all of them.
Object::Object(const Object& original)
    : Entity(original), name(original.name), tag(original.tag), layer(original.layer), _active(original._active),
      _localPosition(original._localPosition), _localRotation(original._localRotation),
      _localScale(original._localScale) {
    for (const Component* component : original._components) {
        Component& copy = *_components.emplace_back(component->_copy(*component));
        copy._object = this;
        copy.setAlive(true);
    }
    for (const Object* child : original._children)
        _children.emplace_back(new Object(*child))->_parent = this;
}

// Deletes the subtree but does not take the object out of its parent's list. Whoever deletes an
// object that still has a parent has to unlink it first.
Object::~Object() {
    for (const Component* component : _components)
        delete component;
    for (const Object* child : _children)
        delete child;
}

std::string Object::path() const {
    return parent() ? _parent->path() + "/" + name : name;
}

void Object::setLayerOfTree(int treeLayer) {
    layer = treeLayer;
    for (Object* child : _children)
        child->setLayerOfTree(treeLayer);
}

void Object::setActive(bool active) {
    if (std::exchange(_active, active) != active)
        settle();
}

// Updates flags and gathers the components whose activity changed, without calling them. It stops
// at an object whose state stays the same, since everything below is in line already: waking a
// parent does not reach below a child that is itself switched off.
void Object::spreadActivity(std::vector<Component*>& affected) {
    const bool awake = _active && !_finishing && (_isTop || (_parent && _parent->_activeInHierarchy));
    if (std::exchange(_activeInHierarchy, awake) == awake)
        return;
    for (Component* component : _components) {
        // Routines end here, before the first `onDisable` of the tree is delivered.
        if (!awake)
            component->stopRoutines();
        affected.push_back(component);
    }
    for (Object* child : _children)
        child->spreadActivity(affected);
}

// Callbacks start only when the whole subtree has its new flags, and the local list lets them
// change the tree during the loop. The stable sort keeps tree order among equals: orders 0, -1, 0
// run as the second, the first, then the third.
void Object::settle() {
    std::vector<Component*> affected;
    spreadActivity(affected);
    std::ranges::stable_sort(affected, {}, &Component::order);
    for (Component* component : affected)
        component->settle();
}

void Object::finish() {
    // Set before settling, so the whole tree counts as asleep and is disabled before the first
    // `onDestroy`.
    _finishing = true;
    settle();
    // The callbacks may take objects out of the tree, which then live on, and put others into it, which go with it.
    const auto unfinished = [](const Component& component) { return !component._finishing; };
    // Each pass works on a snapshot, so it repeats until no unfinished component is left. Those
    // finished in an earlier pass return at once, and the `isInside` test spares an object that a
    // callback has just moved out.
    while (visit(Reach::AllChildren, unfinished))
        for (Component* component : allInChildren<Component>(Inactive::Include))
            if (component->_object->isInside(*this))
                component->finish();
    expire();
}

// Marks every descendant as finishing too, so a later `settle` cannot wake any of them.
void Object::expire() {
    setAlive(false);
    _finishing = true;
    for (Component* component : _components)
        component->setAlive(false);
    for (Object* child : _children)
        child->expire();
}

Object* Object::parent() const {
    return _parent && !_parent->_isTop ? _parent : nullptr;
}

Object& Object::root() {
    return parent() ? _parent->root() : *this;
}

// Changes only the links. Pose and activity stay as they were until the caller updates them.
void Object::unlink() {
    if (_parent)
        std::erase(std::exchange(_parent, nullptr)->_children, this);
}

void Object::link(Object& parent) {
    // An object counts as inside itself, so this also refuses to make it its own parent. A cycle
    // would make the recursive walks endless.
    if (!alive() || parent.isInside(*this))
        fail("cannot put \"{}\" under \"{}\"", path(), parent.path());
    // Leaving before `unlink` keeps the sibling index.
    if (_parent == &parent)
        return;
    unlink();
    _parent = &parent;
    parent._children.push_back(this);
    markMoved();
    // An index survives the list growing, where an iterator might not.
    for (std::size_t at = 0; at < _components.size(); ++at) // one may add another that it needs
        _components[at]->onPlaced();
}

void Object::setParent(Ref<Object> parent) {
    // Read before `link`, because the new parent changes what these return.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    link(parent ? *parent : world().sceneTop());
    const Vec3 parentScale = _parent->worldScale();
    // With an old world scale of 6 under a parent of scale 2, the local scale becomes 3. A side on
    // which the parent has scale 0 keeps its local value, as nothing could restore it.
    for (int side = 0; side < 3; ++side)
        if (parentScale[side] != 0)
            _localScale[side] = oldScale[side] / parentScale[side];
    setPose(oldPosition, oldRotation);
    settle();
}

void Object::setParentKeepingLocalPose(Ref<Object> parent) {
    link(parent ? *parent : world().sceneTop());
    settle();
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->isInside(ancestor));
}

Object& Object::addChild(std::string childName, Vec3 position, Quat rotation) {
    Object& added = *new Object(std::move(childName));
    added._localPosition = position;
    added._localRotation = rotation;
    added.link(*this);
    // Brings the child in line with its parent now, so that a component added next wakes at once
    // if the parent is active.
    added.settle();
    return added;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount())
        fail("\"{}\" has no child {}", path(), index);
    return *_children[index];
}

Object& Object::child(std::string_view childPath) const {
    Object* found = findChild(childPath);
    if (!found)
        fail("\"{}\" has no child \"{}\"", path(), childPath);
    return *found;
}

// Tries every child that matches the first name. For "a/b" with two children "a", the second is
// searched when the first has no "b".
Object* Object::findChild(std::string_view childPath) const {
    const std::size_t slash = childPath.find('/');
    for (Object* child : _children) {
        if (child->name != childPath.substr(0, slash))
            continue;
        if (Object* found = slash == std::string_view::npos ? child : child->findChild(childPath.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// Depth first: a match deep below the first child wins over a direct second child.
Object* Object::findDescendant(std::string_view descendantName) const {
    for (Object* child : _children)
        if (Object* found = child->name == descendantName ? child : child->findDescendant(descendantName))
            return found;
    return nullptr;
}

Object& Object::descendant(std::string_view descendantName) const {
    Object* found = findDescendant(descendantName);
    if (!found)
        fail("there is no \"{}\" below \"{}\"", descendantName, path());
    return *found;
}

int Object::siblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Object::setSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts without the object itself. Moving A to 2 in A, B, C first leaves B, C and
    // then gives B, C, A. Anything beyond the ends is clamped, which `moveToLastSibling` relies
    // on.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::moveToLastSibling() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

// The object pointer must be set before the callbacks, which may ask for it. `onPlaced` comes
// before `onCreate`, and on an expired object the component stays dead, so `settle` delivers
// nothing.
void Object::attach(Component& component) {
    _components.push_back(&component);
    component._object = this;
    component.setAlive(alive());
    component.onPlaced();
    component.settle();
}

// Looks at the object's own components first. `_active` is tested only on children, so a search
// that starts on an inactive object still sees that object. The visitor must not add components or
// children, as the lists are walked in place.
bool Object::visit(Reach reach, const std::function<bool(Component&)>& visitor) const {
    if (std::ranges::any_of(_components, [&](Component* component) { return visitor(*component); }))
        return true;
    if (reach == Reach::Self)
        return false;
    if (reach == Reach::Parents)
        return _parent && _parent->visit(reach, visitor);
    return std::ranges::any_of(_children, [&](const Object* child) {
        return (child->_active || reach == Reach::AllChildren) && child->visit(reach, visitor);
    });
}

// The same order as `visit`, without its function object: this runs whenever a component is looked up.
void* Object::search(void* (*cast)(Component&), Reach reach) const {
    // `cast` returns a pointer to the wanted type, which may differ from the component's address,
    // so the caller must cast the result back to exactly that type.
    for (Component* component : _components)
        if (void* found = cast(*component))
            return found;
    if (reach == Reach::Self)
        return nullptr;
    if (reach == Reach::Parents)
        return _parent ? _parent->search(cast, reach) : nullptr;
    for (const Object* child : _children)
        if (child->_active || reach == Reach::AllChildren)
            if (void* found = child->search(cast, reach))
                return found;
    return nullptr;
}

void* Object::require(void* found, const std::type_info& wanted) const {
    if (!found)
        fail("\"{}\" has no {}", path(), typeName(wanted));
    return found;
}

} // namespace dustmark
