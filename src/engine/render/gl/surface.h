#pragma once

#include "engine/base/math.h"
#include "engine/render/gl/name.h"

namespace dustmark::gl {

/// Something to draw into and then read as a texture.
class Surface {
public:
    struct Format {
        glm::ivec2 size;
        bool hasDepth = false;
        bool multisampled = false;

        bool operator==(const Format&) const = default;
    };

    /// Allocates anew if the format is another than before.
    void prepare(Format format);
    /// Directs drawing to the whole surface.
    void bind() const;
    /// The texture with what has been drawn so far. It may change the bound framebuffer.
    GLuint resolve() const;

    GLuint framebuffer() const { return _format.multisampled ? _samplesFramebuffer : _framebuffer; }
    GLuint texture() const { return _texture; }
    glm::ivec2 size() const { return _format.size; }

private:
    Format _format;
    TextureName _texture;
    RenderbufferName _samples, _depth;
    FramebufferName _framebuffer, _samplesFramebuffer;
};

} // namespace dustmark::gl
