#pragma once

#include "engine/render/gl/screen_passes.h"
#include "engine/render/gl/shadow_map.h"

namespace dustmark::gl {

/// Draws the running world: the shadow map, each camera in turn, and the screen's interface over them. It only reads
/// the world. Needs a current context for all its life.
class Renderer {
public:
    Renderer();

    DrawStatistics draw(GLuint framebuffer, glm::ivec2 size);

private:
    std::optional<Shadows> updateShadows(const Stage& stage, std::span<const Camera* const> cameras);
    void drawCamera(const Stage& stage, const Camera& camera, std::optional<Shadows> shadows, const Surface& surface);
    void drawInterface(const Stage& stage, Vec2 size);

    /// On the processor every sample and texture tap counts, so cheaper ways are taken.
    bool _inSoftware;
    Painter _painter;
    ShadowMap _shadowMap;
    ScreenPasses _screenPasses;
    Surface _scene;
};

} // namespace dustmark::gl
