/*
 * Ties the names of GL objects to C++ lifetimes and wraps a few state calls. A name is generated
 * on construction and deleted on destruction, so both need a current GL context.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace dustmark::gl {

/// Owns one GL object.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { generate(1, &_id); }
    // The source is left with 0, which the glDelete functions ignore.
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        // The old object passes to `other` and is released when that is destroyed.
        std::swap(_id, other._id);
        return *this;
    }
    ~Name() { release(1, &_id); }

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

inline void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// Of the bound texture.
inline void setFilter(GLint shrinking, GLint enlarging) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
}

// Acts on the texture bound to the active unit.
inline void setWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace dustmark::gl
