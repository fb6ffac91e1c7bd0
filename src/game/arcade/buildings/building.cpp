/*
 * Saves, places and animates buildings, which go by their names.
 */
#include "game/arcade/buildings/building.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/arcade/arcade_game_controller.h"

namespace dustmark {

void ISaveBuildData::SaveBuildData() {
    // The cast goes sideways from the interface to the component, so an implementer must also be a
    // Component, or it throws std::bad_cast.
    town().SaveBuildData(dynamic_cast<Component&>(*this).name(), buildType());
}

Object* placeBuilding(const std::string& name, Vec3 position, Quat rotation, Object& parent) {
    const Template original = findTemplate("Arcade/" + name);
    if (!original) {
        log::warning("There is no building \"{}\"; it is left out", name);
        return nullptr;
    }
    Object& building = instantiate(original, position, rotation, parent);
    // A caller that saves the copy must use this longer name.
    building.name += copyMark;
    return &building;
}

void raiseBuilding(const Object& building) {
    const Object* look = building.findChild("Build");
    if (auto* animator = look ? look->find<Animator>() : nullptr)
        animator->play("play");
}

} // namespace dustmark
