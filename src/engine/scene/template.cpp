/*
 * Turns recipes into live object trees and copies trees that already exist. Both ways assemble the
 * new tree first, link it under a parent or the scene's top, and settle it last. Recipes are
 * shared by all copies of a template, and a per-launch library finds them by path.
 */
#include "engine/scene/template.h"

#include "engine/base/launch.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/world.h"

#include <map>

namespace dustmark {
namespace {

struct TemplateLibrary {
    std::map<std::string, Template, std::less<>> byPath;
};

void announceTree(CloneScope& scope, const Object& object) {
    scope.announce(object);
    for (const Component* component : object.components())
        scope.announce(*component);
    for (const Object* child : object.childrenView())
        announceTree(scope, *child);
}

} // namespace

Template::Template(std::string name, Builder builder)
    : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder)})) {}

// `build` asks for the name before it touches the recipe, so this check also covers instantiating
// an empty template.
const std::string& Template::name() const {
    if (!_recipe)
        fail("used an empty template");
    return _recipe->name;
}

Object& Template::build(Ref<Object> parent, const std::function<void(Object&)>& place) const {
    // The unique pointer owns the tree while the builder runs, so a builder that throws leaves
    // nothing behind. Once linked, the tree belongs to its parent and the pointer lets go.
    std::unique_ptr<Object> built{new Object(name())};
    _recipe->builder(*built);
    built->link(parent ? *parent : world().sceneTop());
    Object& root = *built.release();
    // Placed after linking but before settling, so that the pose is set by the time the instance
    // wakes.
    if (place)
        place(root);
    root.settle();
    return root;
}

Object& instantiate(const Template& original, Ref<Object> parent) {
    return original.build(parent, {});
}

Object& instantiate(const Template& original, Vec3 position, Quat rotation, Ref<Object> parent) {
    return original.build(parent, [&](Object& root) { root.setPose(position, rotation); });
}

Object& clone(const Object& original, Ref<Object> parent) {
    // Checked for the whole tree, inactive parts included, before anything is copied, so a refusal
    // leaves no half-made clone.
    for (const Component* component : original.allInChildren<Component>(Inactive::Include))
        if (!component->canBeCloned())
            fail("the {} of \"{}\" cannot be cloned", typeName(typeid(*component)), component->object().path());
    Object& home = parent ? *parent : world().sceneTop();
    Object* copy = nullptr;
    {
        // The scope must know every object and component of the original before the copy begins,
        // and it closes before the copy is linked and woken.
        CloneScope scope;
        announceTree(scope, original);
        copy = new Object(original);
    }
    copy->link(home);
    copy->settle();
    return *copy;
}

void registerTemplate(const std::string& path, Builder builder) {
    // "props/lamp" is named "lamp"; without a slash npos + 1 wraps to 0 and the whole path is the
    // name.
    Template added{path.substr(path.rfind('/') + 1), std::move(builder)};
    if (!perLaunch<TemplateLibrary>().byPath.emplace(path, std::move(added)).second)
        fail("the template \"{}\" is registered twice", path);
}

Template findTemplate(std::string_view path) {
    const auto& byPath = perLaunch<TemplateLibrary>().byPath;
    const auto found = byPath.find(path);
    return found == byPath.end() ? Template{} : found->second;
}

Template loadTemplate(std::string_view path) {
    Template found = findTemplate(path);
    if (!found)
        fail("missing template \"{}\"", path);
    return found;
}

std::vector<std::string> templatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, recipe] : perLaunch<TemplateLibrary>().byPath)
        paths.push_back(path);
    return paths;
}

} // namespace dustmark
