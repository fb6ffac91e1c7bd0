#pragma once

#include "engine/render/mesh.h"

#include <span>

namespace dustmark::kit {

/// A flame that lights the scenery round it by night.
struct Lamp {
    Vec3 position;
    float reach;
};

/// Paints the lamps' warm pools into the vertices of a mesh of one slot, so that they cost no light at run time.
/// Large faces near a lamp are divided to take the gradient. Nothing casts a shadow in this light.
MeshPtr withLamplight(MeshPtr mesh, std::span<const Lamp> lamps);

} // namespace dustmark::kit
