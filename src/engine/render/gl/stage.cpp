/*
 * Walks the object tree from its roots and sorts the running components into lists by kind,
 * leaving out those with nothing to show. The lists hold pointers into the world, so a Stage is
 * good only while those components live.
 */
#include "engine/render/gl/stage.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"

namespace dustmark::gl {

Stage::Stage() : drawLists(collectDrawLists()) {
    for (const Object* root : rootObjects())
        gather(*root);
}

Quat Stage::sunRotation() const {
    return _lighting ? _lighting->object().rotation() : euler(50, 35, 0);
}

// An inactive object hides its whole subtree, because the walk stops before its children.
void Stage::gather(const Object& object) {
    if (!object.active())
        return;
    for (const Component* component : object.components())
        if (component->running())
            gather(*component);
    for (const Object* child : object.childrenView())
        gather(*child);
}

void Stage::gather(const Component& component) {
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component)) {
        if (renderer->mesh && !renderer->materials.empty())
            models.push_back(
                {renderer, layerBit(renderer->object().layer), renderer->bounds(), renderer->placements()});
    } else if (const auto* system = dynamic_cast<const ParticleSystem*>(&component)) {
        if (!system->particles().empty())
            particleSystems.push_back(system);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&component)) {
        if (line->points.size() > 1)
            lines.push_back(line);
    } else if (!_lighting) {
        // The first Lighting met on the walk wins. For any other component the cast gives null, so
        // the search goes on.
        _lighting = dynamic_cast<const Lighting*>(&component);
    }
}

} // namespace dustmark::gl
