/*
 * Gives game code free functions over the one running world, so that objects can be made, found
 * and destroyed and scenes loaded without touching the world itself. Lookups start from a fresh
 * list of root objects and go through one depth-first helper. Scenes are kept in a per-launch
 * list, and loading only picks an entry there and queues it with the world, so the caller's scene
 * is still running when the call returns.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace dustmark {
namespace {

struct SceneList {
    std::vector<SceneInfo> scenes;
};

/// Walks the scene depth first until `visitor` gives true.
bool walk(std::span<Object* const> objects, Inactive inactive, const std::function<bool(Object&)>& visitor) {
    // A skipped object hides its whole subtree. A parent is visited before its children, and
    // `any_of` ends the walk at the first true. The child lists are views, so a visitor must not
    // add or remove objects.
    return std::ranges::any_of(objects, [&](Object* object) {
        return (object->active() || inactive == Inactive::Include) &&
               (visitor(*object) || walk(object->childrenView(), inactive, visitor));
    });
}

bool pathEndsWith(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. "Level_stuff/human"
    // needs an object named "human" whose parent then matches "Level_stuff".
    if (object.name != path.substr(slash + 1))
        return false;
    return slash == std::string_view::npos ||
           (object.parent() && pathEndsWith(*object.parent(), path.substr(0, slash)));
}

} // namespace

Object& createObject(std::string name) {
    return world().sceneTop().addChild(std::move(name));
}

void keepAcrossScenes(Object& object) {
    if (!object.parent())
        object.setParentKeepingLocalPose(world().keptTop());
}

void destroy(Ref<Object> object, float delay) {
    world().destroyLater(object, delay);
}

void destroyNow(Ref<Object> object) {
    if (object)
        world().destroyNow(*object);
}

void destroyComponent(Ref<Component> component, float delay) {
    world().destroyLater(component, delay);
}

void destroyComponentNow(Ref<Component> component) {
    if (component)
        world().destroyNow(*component);
}

std::vector<Object*> rootObjects() {
    std::vector<Object*> roots = world().sceneTop().children();
    std::ranges::copy(world().keptTop().childrenView(), std::back_inserter(roots));
    return roots;
}

Object* findObject(std::string_view name, Inactive inactive) {
    Object* found = nullptr;
    walk(rootObjects(), inactive, [&](Object& object) {
        if (pathEndsWith(object, name))
            found = &object;
        return found != nullptr;
    });
    return found;
}

Object& getObject(std::string_view name, Inactive inactive) {
    Object* found = findObject(name, inactive);
    // `fail` must not return, as `found` is dereferenced next.
    if (!found)
        fail("the scene has no object \"{}\"", name);
    return *found;
}

std::vector<Object*> findTagged(std::string_view tag) {
    std::vector<Object*> tagged;
    walk(rootObjects(), Inactive::Skip, [&](Object& object) {
        if (object.tag == tag)
            tagged.push_back(&object);
        return false;
    });
    return tagged;
}

void registerScene(int buildIndex, std::string name, Builder builder) {
    auto& scenes = perLaunch<SceneList>().scenes;
    for (const SceneInfo& scene : scenes)
        if (scene.index == buildIndex || scene.name == name)
            fail("scene {} \"{}\" clashes with scene {} \"{}\"", buildIndex, name, scene.index, scene.name);
    // Inserting at the lower bound keeps the list sorted: with 0 and 2 present, 1 goes before 2.
    // It can move the entries, so no reference into the list may be held across a registration.
    scenes.insert(std::ranges::lower_bound(scenes, buildIndex, {}, &SceneInfo::index),
                  {buildIndex, std::move(name), std::move(builder)});
}

const std::vector<SceneInfo>& registeredScenes() {
    return perLaunch<SceneList>().scenes;
}

const SceneInfo& activeScene() {
    return world().activeScene();
}

std::shared_ptr<const SceneLoad> loadScene(int buildIndex) {
    const auto found = std::ranges::find(registeredScenes(), buildIndex, &SceneInfo::index);
    if (found == registeredScenes().end())
        fail("missing scene {}", buildIndex);
    return world().requestScene(*found);
}

std::shared_ptr<const SceneLoad> loadScene(std::string_view name) {
    const auto found = std::ranges::find(registeredScenes(), name, &SceneInfo::name);
    if (found == registeredScenes().end())
        fail("missing scene \"{}\"", name);
    return world().requestScene(*found);
}

} // namespace dustmark
