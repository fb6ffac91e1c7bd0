#include "playtest/watching.h"

#include "engine/base/type_name.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "playtest/driver.h"

#include <nlohmann/json.hpp>

namespace dustmark {
namespace {

/// In viewport coordinates; null behind the main camera, or without one.
Json placeOnScreen(const Object& object) {
    if (const auto* rect = object.find<ui::Rect>(); rect && object.activeInHierarchy()) {
        const Vec2 point = rect->localToScreen({}) / screenSize();
        return {point.x, point.y};
    }
    const Vec3 point = Camera::main() ? Camera::main()->worldToViewport(object.position()) : Vec3{};
    return point.z > 0 ? Json{point.x, point.y} : Json{};
}

void describeTree(const Object& object, Json& items) {
    Json components = Json::array();
    for (const Component* component : object.components())
        components.push_back(typeName(typeid(*component)));
    const Vec3 position = object.position();
    items.push_back({{"path", object.path()},
                     {"active", object.activeInHierarchy()},
                     {"position", {position.x, position.y, position.z}},
                     {"screen", placeOnScreen(object)},
                     {"components", components}});
    for (const Object* child : object.childrenView())
        describeTree(*child, items);
}

} // namespace

Json describeState() {
    return {{"scene", activeScene().name},
            {"index", activeScene().index},
            {"time", time().now},
            {"timeScale", time().scale}};
}

Json describeWidgets() {
    Json items = Json::array();
    for (const auto& [path, text, point, pressable, touchArea] : visibleWidgets()) {
        Json item{{"path", path}, {"text", text}, {"x", point.x}, {"y", point.y}, {"pressable", pressable}};
        if (touchArea)
            item["touch"] = {touchArea->min.x, touchArea->min.y, touchArea->max.x, touchArea->max.y};
        items.push_back(std::move(item));
    }
    return items;
}

Json describeObjects(std::string_view name) {
    std::vector<Object*> roots = rootObjects();
    if (!name.empty()) {
        Object* active = findObject(name);
        roots = {active ? active : findObject(name, Inactive::Include)};
        if (!roots.front())
            throw Refusal{"there is no object \"{}\"", name};
    }
    Json items = Json::array();
    for (const Object* root : roots)
        describeTree(*root, items);
    return items;
}

} // namespace dustmark
