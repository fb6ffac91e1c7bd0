/*
 * Measures a mesh, and merges a placed copy of another mesh into it.
 */
#include "engine/render/mesh.h"

#include <span>

namespace dustmark {

Bounds Mesh::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices)
        box.include(vertex.position);
    return box;
}

void Mesh::append(const Mesh& other, const Mat4& placement) {
    const glm::mat3 linear{placement};
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(inverse(linear));
    // Taken before the insertion: with 8 vertices present, index 2 of `other` becomes 10.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Vertex& vertex : std::span{vertices}.subspan(first)) {
        vertex.position = transformPoint(placement, vertex.position);
        vertex.normal = normalized(forNormals * vertex.normal);
    }
    // A mirror image turns its faces inside out unless two corners are swapped.
    const std::size_t second = glm::determinant(linear) < 0 ? 2 : 1;
    // Corners go in as 0, 1, 2, or as 0, 2, 1 when mirrored. An incomplete last triangle is left
    // out.
    for (std::size_t at = 0; at + 2 < other.indices.size(); at += 3)
        for (const std::size_t corner : {at, at + second, at + 3 - second})
            indices.push_back(first + other.indices[corner]);
}

} // namespace dustmark
