#include "engine/render/gl/geometry.h"

#include <glm/gtc/packing.hpp>

namespace dustmark::gl {
namespace {

constexpr std::size_t largeMeshTriangles = 256;
constexpr std::uint32_t clusterTriangles = 32;

struct PackedVertex {
    Vec3 position, normal;
    Vec2 uv;
    std::uint32_t color;
    std::uint8_t joint, glow;
};

void describe(GLuint location, GLint count, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalised, sizeof(PackedVertex), reinterpret_cast<void*>(offset));
}

void drawIndices(std::size_t first, std::size_t count, DrawStatistics& statistics) {
    if (count == 0)
        return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(count / 3);
}

} // namespace

VertexBuffer::VertexBuffer() {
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

MeshBuffers::MeshBuffers(const Mesh* mesh) : _mesh(*mesh) {
    _vertices.fill(_mesh.vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{_mesh.indices}.size_bytes(), _mesh.indices.data(), GL_STATIC_DRAW);

    const auto triangleCount = static_cast<std::uint32_t>(_mesh.indices.size() / 3);
    _slots.push_back({0, triangleCount});
    for (const std::uint32_t start : _mesh.slotStarts) {
        _slots.back().end = start / 3;
        _slots.push_back({start / 3, triangleCount});
    }
    if (triangleCount >= largeMeshTriangles)
        for (Slot& slot : _slots)
            cluster(slot);
}

void MeshBuffers::cluster(Slot& slot) {
    for (std::uint32_t triangle = slot.first; triangle < slot.end; ++triangle) {
        if ((triangle - slot.first) % clusterTriangles == 0)
            slot.clusters.push_back({triangle, std::min(triangle + clusterTriangles, slot.end)});
        const auto corner = [&](int at) { return _mesh.vertices[_mesh.indices[triangle * 3 + at]].position; };
        for (int at = 0; at < 3; ++at)
            slot.clusters.back().bounds.include(corner(at));
        const Vec3 normal = cross(corner(1) - corner(0), corner(2) - corner(0));
        _planes.emplace_back(normal, -dot(normal, corner(0)));
    }
}

void MeshBuffers::draw(std::size_t slot, DrawStatistics& statistics) const {
    _vertices.bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    drawIndices(_slots[slot].first * 3, (_slots[slot].end - _slots[slot].first) * 3, statistics);
}

void MeshBuffers::drawVisible(std::size_t slot, const Viewpoint& viewpoint, DrawStatistics& statistics) const {
    _visible.resize(_mesh.indices.size());
    std::size_t count = 0;
    for (const Cluster& cluster : _slots[slot].clusters) {
        if (!viewpoint.frustum.touches(cluster.bounds))
            continue;
        for (std::uint32_t triangle = cluster.first; triangle < cluster.end; ++triangle) {
            std::copy_n(&_mesh.indices[triangle * 3], 3, &_visible[count]);
            count += dot(_planes[triangle], viewpoint.eye) >= 0 ? 3 : 0;
        }
    }
    _vertices.bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _visibleIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, count * sizeof(std::uint32_t), _visible.data(), GL_STREAM_DRAW);
    drawIndices(0, count, statistics);
}

void drawTriangles(std::size_t firstVertex, std::size_t vertexCount, DrawStatistics& statistics) {
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(vertexCount / 3);
}

} // namespace dustmark::gl
