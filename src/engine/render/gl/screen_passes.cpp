/*
 * Runs shaders over a whole target by drawing one triangle without any vertex data. Each pass puts
 * its program in use, sets its values, binds the texture it reads, if any, and ends in cover(),
 * which sets the depth, blend and culling state itself.
 */
#include "engine/render/gl/screen_passes.h"

namespace dustmark::gl {
namespace {

/// How many strides from the middle the blur shader's taps still count for much.
constexpr float stridesInRadius = 3;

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
    // Two edges and a corner of the far plane, relative to the eye: the corner plus x and y shares
    // of the edges gives the ray through any point of the view.
    _sky.set("viewRays", glm::mat3{towards(1, 0) - corner, towards(0, 1) - corner, corner});
    _sky.set("horizon", Vec3{channels(lighting.horizon)});
    _sky.set("skyTop", Vec3{channels(lighting.skyTop)});
    cover(true);
}

void ScreenPasses::blur(const Surface& source, const Surface& target, const Camera::Blur& settings) {
    const Vec2 size = target.size();
    GLuint picture = source.resolve();
    _blur.use();
    for (const float radius : settings.passes)
        for (const Vec2& direction : {Vec2{1, 0}, Vec2{0, 1}}) {
            Surface& scratch = _scratch[direction.y > 0];
            scratch.prepare({.size = glm::max(target.size() / settings.passDivider, 1)});
            scratch.bind();
            // The radius is in thousandths of the target's height. At 1080 pixels a radius of 10
            // is 10.8 pixels, so a stride is 3.6, given as a share of the target.
            _blur.set("stride", direction * (radius / 1000 * size.y / stridesInRadius) / size);
            // Bound only now because prepare() may bind the scratch texture. Horizontal and
            // vertical passes write to different scratch surfaces, so none reads the texture it
            // draws into.
            glBindTexture(GL_TEXTURE_2D, std::exchange(picture, scratch.texture()));
            cover();
        }
    target.bind();
    copy(picture);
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
