/*
 * Holds a colour texture to draw into, with optional depth and multisampling. prepare() builds the
 * storage, bind() directs drawing to it, and resolve() gives the texture to read once drawing is
 * done.
 */
#include "engine/render/gl/surface.h"

namespace dustmark::gl {
namespace {

constexpr int sampleCount = 4; // which every OpenGL ES 3 device has

} // namespace

// With an unchanged format the old picture stays, so whoever draws must clear it. New storage
// leaves its framebuffer bound but the viewport as it was, which is why bind() is still needed.
void Surface::prepare(Format format) {
    if (std::exchange(_format, format) == format)
        return;
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, format.size.x, format.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setFilter(GL_LINEAR, GL_LINEAR);
    setWrap(GL_CLAMP_TO_EDGE);
    _framebuffer = {}; // the old one may hold a depth buffer that no longer fits
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    const auto attach = [&](GLuint buffer, GLenum attachment, GLenum storage) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.multisampled ? sampleCount : 0, storage, format.size.x,
                                         format.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (format.multisampled)
        attach(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    if (format.hasDepth)
        attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    // Fresh storage has undefined contents, so a surface that is read before anything is drawn
    // shows transparent black.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Surface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glViewport(0, 0, size().x, size().y);
}

// Multisampled drawing reaches the texture only through this copy, which changes the framebuffer
// bindings; otherwise the texture already holds the picture.
GLuint Surface::resolve() const {
    if (_format.multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _samplesFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
        glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return _texture;
}

} // namespace dustmark::gl
