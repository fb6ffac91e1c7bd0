#include "engine/render/gl/screen_passes.h"

namespace dustmark::gl {
namespace {

/// The blur works on a picture so small that its radius is this many texels.
constexpr float blurTexels = 3;
constexpr float mostBlurShrink = 6;
/// A narrow round first, so that the wide one leaves no gaps between its taps.
constexpr std::array<Vec2, 4> blurSteps{{{0.45f, 0.f}, {0.f, 0.45f}, {0.9f, 0.f}, {0.f, 0.9f}}};

} // namespace

void ScreenPasses::cover(bool onlyWhereEmpty) {
    setEnabled(GL_DEPTH_TEST, onlyWhereEmpty);
    glDepthMask(false);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScreenPasses::drawSky(const Camera& camera, const Lighting& lighting) {
    const auto towards = [&](float x, float y) {
        return camera.viewportToWorld({x, y, camera.farPlane}) - camera.object().position();
    };
    const Vec3 corner = towards(0, 0);
    _sky.use();
    _sky.set("viewRays", glm::mat3{towards(1, 0) - corner, towards(0, 1) - corner, corner});
    _sky.set("horizon", Vec3{channels(lighting.horizon)});
    _sky.set("skyTop", Vec3{channels(lighting.skyTop)});
    cover(true);
}

void ScreenPasses::blur(const Surface& surface, float radius) {
    const Vec2 size = surface.size();
    const float texelsPerStep = radius * size.y / blurTexels;
    const float shrink = std::clamp(std::round(texelsPerStep), 2.f, mostBlurShrink);
    GLuint source = surface.resolve();
    _blur.use();
    for (const Vec2& step : blurSteps) {
        Surface& scratch = _scratch[step.y > 0];
        scratch.prepare({.size = glm::ceil(size / shrink)});
        scratch.bind();
        _blur.set("stride", step * texelsPerStep / size);
        glBindTexture(GL_TEXTURE_2D, std::exchange(source, scratch.texture()));
        cover();
    }
    surface.bind();
    copy(source);
}

void ScreenPasses::copy(GLuint texture) {
    _copy.use();
    glBindTexture(GL_TEXTURE_2D, texture);
    cover();
}

void ScreenPasses::copySmoothingEdges(GLuint texture, Vec2 size) {
    _smoothEdges.use();
    _smoothEdges.set("texel", 1.f / size);
    glBindTexture(GL_TEXTURE_2D, texture);
    cover();
}

} // namespace dustmark::gl
