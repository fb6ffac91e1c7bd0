#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/surface.h"
#include "engine/render/lighting.h"

namespace dustmark::gl {

/// The passes that cover a whole target. Those that take no surface draw into the bound framebuffer.
class ScreenPasses {
public:
    /// Fills in wherever nothing has left its depth.
    void drawSky(const Camera& camera, const Lighting& lighting);
    void blur(const Surface& source, const Surface& target, const Camera::Blur& settings);
    void copy(GLuint texture);
    void copySmoothingEdges(GLuint texture, Vec2 size);

private:
    void cover(bool onlyWhereEmpty = false);

    VertexArrayName _noVertices;
    Program _sky{"screen.vert", "sky.frag"};
    Program _blur{"screen.vert", "blur.frag"};
    Program _copy{"screen.vert", "copy.frag"};
    Program _smoothEdges{"screen.vert", "smooth_edges.frag"};
    std::array<Surface, 2> _scratch;
};

} // namespace dustmark::gl
