#pragma once

#include "engine/render/draw_statistics.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/name.h"
#include "engine/render/mesh.h"

#include <span>

namespace dustmark::gl {

/// Vertices on the GL side, laid out as the surface shader reads them.
class VertexBuffer {
public:
    VertexBuffer();

    /// Both leave the vertex array bound.
    void fill(std::span<const Vertex> vertices, GLenum usage);
    void bind() const { glBindVertexArray(_array); }

private:
    VertexArrayName _array;
    BufferName _buffer;
};

/// Where a mesh is seen from, in the mesh's own space.
struct Viewpoint {
    Frustum frustum;
    /// A place (w is 1) or a direction towards the viewer (w is 0); all zero keeps the faces that look away.
    Vec4 eye;
};

/// A mesh on the GL side. Vertices are what a software rasteriser pays most for, so of a large mesh only the triangles
/// that may be seen are sent.
class MeshBuffers {
public:
    /// The mesh must outlive every call of `draw`.
    explicit MeshBuffers(const Mesh* mesh);

    std::size_t slotCount() const { return _slots.size(); }
    bool isLarge() const { return !_planes.empty(); }
    void draw(std::size_t slot, DrawStatistics& statistics) const;
    /// Only for a large mesh.
    void drawVisible(std::size_t slot, const Viewpoint& viewpoint, DrawStatistics& statistics) const;

private:
    /// Triangles that follow one another, and so mostly lie together.
    struct Cluster {
        std::uint32_t first, end;
        Bounds bounds;
    };
    struct Slot {
        std::uint32_t first, end;
        std::vector<Cluster> clusters;
    };

    void cluster(Slot& slot);

    const Mesh& _mesh;
    VertexBuffer _vertices;
    BufferName _indices, _visibleIndices;
    std::vector<Slot> _slots;
    /// Of each triangle.
    std::vector<Vec4> _planes;
    mutable std::vector<std::uint32_t> _visible;
};

void drawTriangles(std::size_t firstVertex, std::size_t vertexCount, DrawStatistics& statistics);

} // namespace dustmark::gl
