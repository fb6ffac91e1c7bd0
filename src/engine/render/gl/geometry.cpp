/*
 * Keeps meshes and streams of triangles in GL buffers, and sorts out what cannot be seen before GL
 * gets it. A mesh is cut into slots and those into clusters with bounds, and a triangle gets a
 * plane. On request the clusters are tested against the view and the planes against the eye, and
 * the indices that remain go into one scratch array. They are then either drawn from vertices
 * uploaded once, or copied out as world-space triangles that can share a draw.
 */
#include "engine/render/gl/geometry.h"

#include "engine/render/frustum.h"

#include <glm/gtc/packing.hpp>

namespace dustmark::gl {
namespace {

constexpr std::size_t smallMeshTriangles = 400;
constexpr std::uint32_t clusterTriangles = 32;

// `joint` and `glow` must stay neighbours, as attribute 4 reads both as two bytes from the offset
// of `joint`.
struct PackedVertex {
    Vec3 position, normal;
    Vec2 uv;
    std::uint32_t color;
    std::uint8_t joint, glow;
};

void describe(GLuint location, GLint count, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer in the guise of a pointer.
    glVertexAttribPointer(location, count, type, normalised, sizeof(PackedVertex), reinterpret_cast<void*>(offset));
}

void count(std::size_t corners, DrawStatistics& statistics) {
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(corners / 3);
}

} // namespace

VertexBuffer::VertexBuffer() {
    // The vertex array records the attribute pointers together with the buffer bound at that
    // moment, so both are bound first.
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    describe(0, 3, GL_FLOAT, false, offsetof(PackedVertex, position));
    describe(1, 3, GL_FLOAT, false, offsetof(PackedVertex, normal));
    describe(2, 2, GL_FLOAT, false, offsetof(PackedVertex, uv));
    describe(3, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color));
    describe(4, 2, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, joint));
}

void VertexBuffer::fill(std::span<const Vertex> vertices, GLenum usage) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const auto& [position, normal, color, uv, joint, glow] : vertices)
        packed.push_back({position, normal, uv, glm::packUnorm4x8({color.r, color.g, color.b, color.a}), joint, glow});
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span{packed}.size_bytes(), packed.data(), usage);
}

void VertexBuffer::draw(std::span<const Vertex> triangles, DrawStatistics& statistics) {
    fill(triangles, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    count(triangles.size(), statistics);
}

MeshBuffers::MeshBuffers(const Mesh* mesh) : _mesh(*mesh), _visible(mesh->indices.size()) {
    const auto triangleCount = static_cast<std::uint32_t>(_mesh.indices.size() / 3);
    _slots.push_back({0, triangleCount});
    // Starts count indices, slots count triangles: starts at 30 and 90 in 150 indices give
    // triangles 0 to 10, 10 to 30 and 30 to 50, with the ends exclusive. Clustering waits until
    // the ends are known.
    for (const std::uint32_t start : _mesh.slotStarts) {
        _slots.back().end = start / 3;
        _slots.push_back({start / 3, triangleCount});
    }
    for (Slot& slot : _slots)
        cluster(slot);
}

bool MeshBuffers::isSmall() const {
    return _faces.size() <= smallMeshTriangles;
}

void MeshBuffers::cluster(Slot& slot) {
    for (std::uint32_t triangle = slot.first; triangle < slot.end; ++triangle) {
        // A slot of 70 triangles gets clusters of 32, 32 and 6.
        if ((triangle - slot.first) % clusterTriangles == 0)
            slot.clusters.push_back({triangle, std::min(triangle + clusterTriangles, slot.end)});
        const std::uint32_t* corners = &_mesh.indices[std::size_t{triangle} * 3];
        const Vertex &a = _mesh.vertices[corners[0]], &b = _mesh.vertices[corners[1]], &c = _mesh.vertices[corners[2]];
        for (const Vertex* corner : {&a, &b, &c})
            slot.clusters.back().bounds.include(corner->position);
        const Vec3 normal = cross(b.position - a.position, c.position - a.position);
        const bool rigid = a.joint == b.joint && a.joint == c.joint;
        // Slots follow one another from triangle 0, so a face's index is its triangle's number.
        // The plane is not normalised, as just the sign of its product with the eye counts.
        _faces.push_back({rigid ? Vec4{normal, -dot(normal, a.position)} : Vec4{}, a.joint});
    }
}

std::span<const std::uint32_t> MeshBuffers::visibleIndices(std::size_t slot, std::span<const Mat4> placements,
                                                           const Viewpoint& viewpoint) {
    std::vector<Vec4> eyes;
    // The eye moves into the space of each joint, so that the planes can stay as they are. Its w
    // switches the plane's offset on for a place and off for a direction.
    for (const Mat4& placement : placements)
        eyes.push_back(inverse(placement) * viewpoint.eye);
    const Frustum view{viewpoint.worldToClip * placements.front()};
    const std::size_t lastJoint = placements.size() - 1;
    std::size_t kept = 0;
    for (const Cluster& cluster : _slots[slot].clusters) {
        // The bounds are those of the unmoved vertices, so they tell nothing once several joints
        // move them.
        if (lastJoint == 0 && !view.touches(cluster.bounds))
            continue;
        for (std::size_t triangle = cluster.first; triangle < cluster.end; ++triangle) {
            const Face& face = _faces[triangle];
            // Written first and kept by advancing: after three kept triangles `kept` is 9, and a
            // rejected fourth leaves it there for the fifth to overwrite.
            std::copy_n(&_mesh.indices[triangle * 3], 3, &_visible[kept]);
            // What is squashed flat has no inverse, compares as false, and so stays.
            kept += dot(face.plane, eyes[std::min<std::size_t>(face.joint, lastJoint)]) < 0 ? 0 : 3;
        }
    }
    return std::span{_visible}.first(kept);
}

void MeshBuffers::draw(std::size_t slot, std::span<const Mat4> placements, const Viewpoint& viewpoint,
                       DrawStatistics& statistics) {
    const std::span<const std::uint32_t> indices = visibleIndices(slot, placements, viewpoint);
    if (indices.empty())
        return;
    // Comes after the check for nothing visible, so a mesh is uploaded only once some of it is to
    // be drawn. Its vertices are not sent again.
    if (!_buffers) {
        _buffers = Buffers{};
        _buffers->vertices.fill(_mesh.vertices, GL_STATIC_DRAW);
    }
    // The index buffer's binding belongs to the vertex array, so that is bound first.
    _buffers->vertices.bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    count(indices.size(), statistics);
}

std::vector<Vertex> MeshBuffers::visibleTriangles(std::size_t slot, const Mat4& toWorld, const Viewpoint& viewpoint) {
    const std::span<const std::uint32_t> indices = visibleIndices(slot, {&toWorld, 1}, viewpoint);
    const glm::mat3 linear{toWorld}, forNormals = glm::transpose(inverse(linear));
    std::vector<Vertex> triangles;
    triangles.reserve(indices.size());
    for (const std::uint32_t index : indices) {
        Vertex& vertex = triangles.emplace_back(_mesh.vertices[index]);
        vertex.position = linear * vertex.position + Vec3{toWorld[3]};
        vertex.normal = forNormals * vertex.normal;
    }
    // These triangles are drawn later with an identity matrix, so the winding has to be put right
    // here and not by glFrontFace.
    if (glm::determinant(linear) < 0) // a mirror image has its faces inside out
        for (std::size_t at = 0; at < triangles.size(); at += 3)
            std::swap(triangles[at + 1], triangles[at + 2]);
    return triangles;
}

} // namespace dustmark::gl
