#pragma once

#include "engine/render/detail.h"
#include "engine/render/gl/screen_passes.h"
#include "engine/render/gl/shadow_map.h"

namespace dustmark::gl {

/// Draws the running world: the shadow map, each camera in turn, and the screen's interface over them. It only reads
/// the world. Needs a current context for all its life.
class Renderer {
public:
    Renderer();

    DrawStatistics draw(GLuint framebuffer, glm::ivec2 size, Detail detail);
    /// One of a run of pictures, in as much detail as the device has shown that it can keep up with.
    DrawStatistics drawInTime(GLuint framebuffer, glm::ivec2 size);

private:
    std::optional<Shadows> updateShadows(const Stage& stage, std::span<const Camera* const> cameras);
    void drawCamera(const Stage& stage, const Camera& camera, std::optional<Shadows> shadows, const Surface& surface);
    void drawInterface(const Stage& stage, Vec2 size);

    bool _inSoftware;
    int _slowPictures = 0;
    /// Of the picture that is being drawn.
    Detail _detail = Detail::Full;
    Painter _painter;
    ShadowMap _shadowMap;
    ScreenPasses _screenPasses;
    Surface _scene;
    /// For a view that is to be blurred, and so needs fewer pixels.
    Surface _coarseView;
};

} // namespace dustmark::gl
