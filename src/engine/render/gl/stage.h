#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"

namespace dustmark {
class ParticleSystem;
}

namespace dustmark::gl {

/// Everything that is there to be drawn, gathered once for each picture.
struct Stage {
    struct Model {
        const MeshRenderer* renderer;
        LayerMask layer;
        Bounds bounds;
        std::vector<Mat4> placements;

        /// A slot beyond the renderer's materials has the last of them.
        const Material& material(std::size_t slot) const {
            return renderer->materials[std::min(slot, renderer->materials.size() - 1)];
        }
    };

    Stage();

    const Lighting& neutralLighting() const { return _neutralLighting; }
    const Lighting& lighting() const { return _lighting ? *_lighting : _neutralLighting; }
    /// Turns z along the sun's rays.
    Quat sunRotation() const;

    std::vector<Model> models;
    std::vector<const LineRenderer*> lines;
    std::vector<const ParticleSystem*> particleSystems;
    std::vector<DrawList> drawLists;

private:
    void gather(const Object& object);
    void gather(const Component& component);

    const Lighting* _lighting = nullptr;
    Lighting _neutralLighting;
};

} // namespace dustmark::gl
