#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// Fills a dormant tree: adds children and components, sets fields, binds actions. No callback runs meanwhile.
using Builder = std::function<void(Object& root)>;

/// A recipe for a tree of objects. An empty one tests false.
class Template {
public:
    Template() = default;
    /// The root of each instance is named `name`, unless the builder renames it.
    Template(std::string name, Builder builder);

    explicit operator bool() const { return _recipe != nullptr; }
    const std::string& name() const;

private:
    friend Object& instantiate(const Template&, Ref<Object>);
    friend Object& instantiate(const Template&, Vec3, Quat, Ref<Object>);

    struct Recipe {
        std::string name;
        Builder builder;
    };

    Object& build(Ref<Object> parent, const std::function<void(Object&)>& place) const;

    std::shared_ptr<const Recipe> _recipe;
};

/// Builds an instance with the local pose that its builder gave it, and wakes it. An empty parent is the top of the
/// scene; under a dormant or inactive parent the instance stays asleep.
Object& instantiate(const Template& original, Ref<Object> parent = {});
Object& instantiate(const Template& original, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// Copies a live tree with its local pose: state and authored actions are kept, references into the tree are
/// remapped, listeners that game code added are dropped.
Object& clone(const Object& original, Ref<Object> parent = {});

/// The template's name is the last part of the path.
void registerTemplate(const std::string& path, Builder builder);
/// A missing template is an engine error that names the path.
Template loadTemplate(std::string_view path);
/// Empty when there is none.
Template findTemplate(std::string_view path);
std::vector<std::string> templatePaths();

} // namespace dustmark
