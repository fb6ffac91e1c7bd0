#pragma once

#include "engine/render/gl/draw_queue.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_store.h"

namespace dustmark::gl {

/// How to look up the shadow map.
struct Shadows {
    GLuint texture;
    Mat4 worldToMap;
    /// As a share of the map, and in the world.
    float texel, texelInWorld;
    bool wideEdge = false;
};

/// What all the draws of one pass have in common.
struct Pass {
    Mat4 worldToClip;
    /// A place (w is 1), or the direction towards a viewer as far away as the sun (w is 0).
    Vec4 eye;
    /// Null draws everything unlit.
    const Stage* stage = nullptr;
    bool fog = false;
    std::optional<Shadows> shadows;
    bool depthOnly = false;
    /// For whatever has none of its own.
    std::optional<DrawList::Scissor> scissor;
    /// The rotation of a neutral sun that takes the place of the stage's.
    std::optional<Quat> ownSun;
};

/// Draws triangles with the surface shader into whatever framebuffer is bound, and keeps the GL side of meshes and
/// textures.
class Painter {
public:
    void beginPicture();
    void beginPass(Pass pass);

    std::size_t slotCount(const Stage::Model& model) { return buffersOf(model).slotCount(); }
    // What is added shows only with `flush`.
    void add(const Stage::Model& model, std::size_t slot);
    /// Three vertices in world space for each triangle.
    void add(std::vector<Vertex> triangles, const Material& material);
    void add(const DrawList& list);
    void flush();

    TextureStore textures;
    DrawStatistics statistics;

private:
    struct Variant {
        Program program;
        int pass = -1; // whose values it holds

        Variant(std::string_view fragmentFile, const std::string& defines)
            : program("surface.vert", fragmentFile, defines) {}
    };

    MeshBuffers& buffersOf(const Stage::Model& model);
    unsigned featuresOf(const Material& material, bool skinned) const;
    Program& use(unsigned features);
    void setPassValues(Program& program) const;
    Viewpoint viewpointFor(const Material& material) const;
    /// Where the point would lie `clearance` nearer to the eye of the pass, and in the same place on the screen.
    Vec3 pulledNearer(Vec3 point, float clearance) const;
    void apply(const Look& look, std::span<const Mat4> placements);

    Pass _pass;
    int _passNumber = 0;
    DrawQueue _queue;
    std::map<unsigned, Variant> _variants;
    Companions<const Mesh, MeshBuffers> _meshes;
    VertexBuffer _stream;
};

} // namespace dustmark::gl
