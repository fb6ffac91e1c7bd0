#pragma once

#include "engine/render/draw_statistics.h"
#include "engine/render/gl/name.h"
#include "engine/render/mesh.h"

#include <optional>
#include <span>

namespace dustmark::gl {

/// Vertices on the GL side, laid out as the surface shader reads them.
class VertexBuffer {
public:
    VertexBuffer();

    /// Both leave the vertex array bound.
    void fill(std::span<const Vertex> vertices, GLenum usage);
    void bind() const { glBindVertexArray(_array); }
    /// Fills it for one use: three vertices for each triangle.
    void draw(std::span<const Vertex> triangles, DrawStatistics& statistics);

private:
    VertexArrayName _array;
    BufferName _buffer;
};

/// Where the world is seen from.
struct Viewpoint {
    Mat4 worldToClip;
    /// A place (w is 1) or a direction towards the viewer (w is 0); all zero keeps the faces that look away.
    Vec4 eye;
};

/// A mesh on the GL side. Vertices are what a software rasteriser pays most for, so only the triangles that may be seen
/// are sent.
class MeshBuffers {
public:
    /// The mesh must outlive every use.
    explicit MeshBuffers(const Mesh* mesh);

    std::size_t slotCount() const { return _slots.size(); }
    /// Whether moving its vertices costs less than a draw of its own.
    bool isSmall() const;
    /// `placements` has one matrix for each joint, or a single one.
    void draw(std::size_t slot, std::span<const Mat4> placements, const Viewpoint& viewpoint,
              DrawStatistics& statistics);
    /// In world space, three vertices for each.
    std::vector<Vertex> visibleTriangles(std::size_t slot, const Mat4& toWorld, const Viewpoint& viewpoint);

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

    struct Face {
        /// All zero for a face that bends with several joints.
        Vec4 plane;
        std::uint8_t joint;
    };
    struct Buffers {
        VertexBuffer vertices;
        BufferName indices;
    };

    void cluster(Slot& slot);
    /// Valid until the next call.
    std::span<const std::uint32_t> visibleIndices(std::size_t slot, std::span<const Mat4> placements,
                                                  const Viewpoint& viewpoint);

    const Mesh& _mesh;
    /// Made for its first draw.
    std::optional<Buffers> _buffers;
    std::vector<Slot> _slots;
    std::vector<Face> _faces;
    std::vector<std::uint32_t> _visible;
};

} // namespace dustmark::gl
