#pragma once

#include "engine/render/mesh_renderer.h"

namespace dustmark {
class ParticleSystem;
}

// The triangles, in world space, of what is shaped anew for each camera.
namespace dustmark::gl {

std::vector<Vertex> shapeOf(const LineRenderer& line, const Object& viewer);
std::vector<Vertex> shapeOf(const ParticleSystem& system, const Object& viewer);

} // namespace dustmark::gl
