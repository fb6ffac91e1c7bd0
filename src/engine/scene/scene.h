#pragma once

// Everything that a behaviour needs of the scene: objects, templates, finding, destroying, loading.
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"

namespace dustmark {

/// An empty object at the top of the running scene.
Object& createObject(std::string name);
/// Lets an object at the top of the scene outlive scene loads. Below the top it does nothing.
void keepAcrossScenes(Object& object);

/// At the end of the tick, or that much game time later. An empty or expired reference is ignored.
void destroy(Ref<Object> object, float delay = 0);
void destroyNow(Ref<Object> object);
/// Removes the component and leaves its object.
void destroyComponent(Ref<Component> component, float delay = 0);
void destroyComponentNow(Ref<Component> component);

// ---- Scene-wide lookup, kept objects included. It walks the whole scene: not for every frame.

/// The objects at the top of the scene, then the kept ones.
std::vector<Object*> rootObjects();
/// By name, or by the end of a path ("Level_stuff/human").
Object* findObject(std::string_view name, Inactive inactive = Inactive::Skip);
/// A missing object is an engine error.
Object& getObject(std::string_view name, Inactive inactive = Inactive::Skip);
std::vector<Object*> findTagged(std::string_view tag);

template <class T>
std::vector<T*> findAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const Object* root : rootObjects())
        if (root->active() || inactive == Inactive::Include)
            for (T* found : root->allInChildren<T>(inactive))
                all.push_back(found);
    return all;
}

template <class T>
T* findFirst(Inactive inactive = Inactive::Skip) {
    for (const Object* root : rootObjects())
        if (root->active() || inactive == Inactive::Include)
            if (T* found = root->findInChildren<T>(inactive))
                return found;
    return nullptr;
}

// ---- Scenes.

struct SceneInfo {
    int index = -1;
    std::string name;
    /// Gets the scene's hidden top: each child that it adds there is a root object.
    Builder builder;
};

void registerScene(int buildIndex, std::string name, Builder builder);
/// In order of build index.
const std::vector<SceneInfo>& registeredScenes();
/// The index is -1 before the first scene.
const SceneInfo& activeScene();

struct SceneLoad {
    /// 0.9 means loaded and about to be shown.
    float progress = 0;
    bool done = false;
};

/// The scene changes at the beginning of a later tick. An unknown one is an engine error.
std::shared_ptr<const SceneLoad> loadScene(int buildIndex);
std::shared_ptr<const SceneLoad> loadScene(std::string_view name);

} // namespace dustmark
