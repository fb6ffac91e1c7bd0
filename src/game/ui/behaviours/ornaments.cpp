/*
 * Turns an object a little every frame, and gives all the materials of a mesh one colour at start.
 */
#include "game/ui/behaviours/ornaments.h"

#include "engine/render/mesh_renderer.h"

namespace dustmark {

void RotationBehaviour::onUpdate() {
    object().setLocalAngles(object().localAngles() + speed * time().delta);
}

void GPUInstColor::onStart() {
    for (Material& material : object().get<MeshRenderer>().materials)
        material.color = color;
}

} // namespace dustmark
