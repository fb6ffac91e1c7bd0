/*
 * Draws the world into an offscreen surface, either to time it or to read it back as a picture.
 * Both entry points go through `preparedOffscreen`, which keeps one context, renderer and surface
 * and fits the surface to the current screen size. A `Screenshot` holds its own copy of the
 * pixels, so sampling and saving need no GL.
 */
#include "engine/render/screenshot.h"

#include "engine/base/launch.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/renderer.h"

#include <SDL_image.h>

namespace dustmark {
namespace {

constexpr int bytesPerPixel = 4;

// The order of the members matters: the context is made first and destroyed last, as the other two
// hold GL objects.
struct Offscreen {
    gl::Context context{gl::Context::Unseen{}};
    gl::Renderer renderer;
    gl::Surface screen;
};

Offscreen& preparedOffscreen() {
    Offscreen& offscreen = perLaunch<Offscreen>();
    // Without multisampling, the framebuffer drawn into is one that `glReadPixels` can read
    // directly.
    offscreen.screen.prepare({.size = screenSize()});
    return offscreen;
}

} // namespace

DrawStatistics drawUnseen() {
    auto& [context, renderer, screen] = preparedOffscreen();
    const DrawStatistics statistics = renderer.drawInTime(screen.framebuffer(), screen.size());
    glFinish();
    return statistics;
}

Screenshot takeScreenshot(Detail detail) {
    auto& [context, renderer, screen] = preparedOffscreen();
    renderer.draw(screen.framebuffer(), screen.size(), detail);
    Screenshot shot{screen.size().x, screen.size().y};
    const std::size_t rowBytes = static_cast<std::size_t>(shot.width) * bytesPerPixel;
    std::vector<std::uint8_t> upsideDown(rowBytes * shot.height);
    // Reading takes the bound framebuffer, and drawing may have left another one bound.
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer());
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    // GL delivers the bottom row first, so rows are taken from the end.
    for (auto rowEnd = upsideDown.end(); rowEnd != upsideDown.begin(); rowEnd -= rowBytes)
        shot.pixels.insert(shot.pixels.end(), rowEnd - rowBytes, rowEnd);
    // Whatever alpha blending left in the framebuffer, the picture is opaque.
    for (std::size_t alpha = 3; alpha < shot.pixels.size(); alpha += bytesPerPixel)
        shot.pixels[alpha] = 255;
    return shot;
}

Color Screenshot::at(float x, float y) const {
    // At x = 1 a width of 100 gives column 100, which the clamp turns into 99.
    const int column = std::clamp(floorToInt(x * width), 0, width - 1);
    // With a height of 100, y = 0 is row 99, the last one stored.
    const int row = height - 1 - std::clamp(floorToInt(y * height), 0, height - 1);
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(row) * width + column) * bytesPerPixel];
    return rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void Screenshot::save(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them; saving only reads them, which permits
    // the cast.
    const gl::SdlSurface surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.data()), width, height, 32, width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32)};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        fail("cannot write {}: {}", file.string(), SDL_GetError());
}

} // namespace dustmark
