#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dustmark {

struct Vertex {
    Vec3 position;
    Vec3 normal = axis::up;
    Color color;
    Vec2 uv; // (0, 0) is a picture's lower left corner
    /// The joint that carries the vertex in a skinned mesh. Figures are chunky, so one joint is enough.
    std::uint8_t joint = 0;
    /// 0 is lit by the sun and the sky; 255 shines in its own colour, as a lantern or a lit window does.
    std::uint8_t glow = 0;
};

/// Triangles with vertex colours. A front face has the normal cross(b - a, c - a), so it is clockwise on screen.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Where in `indices` the second, third... material slot begins; empty for a mesh with one slot.
    std::vector<std::uint32_t> slotStarts;
    /// For each joint of a skinned mesh, from the mesh's space into the joint's space at rest.
    std::vector<Mat4> restToJoint;

    Bounds bounds() const;
    /// Adds the triangles of `other`, moved by `placement`, to the last slot.
    void append(const Mesh& other, const Mat4& placement);
};

/// A finished mesh is shared and never changes; the renderer keeps its buffers for as long as it lives.
using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace dustmark
