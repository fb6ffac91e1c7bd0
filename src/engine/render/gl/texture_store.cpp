/*
 * Gives textures their GL side when they are bound, and keeps it for later binds. `bind` goes by
 * the texture's kind: a drawing gets one raster for each step of size asked for, pixels are sent
 * again after a write, and a render target shows what was drawn into its surface. Uploads, filters
 * and the wrap mode act on whichever texture is bound, so each path binds first and changes it
 * afterwards. A GL context must be current throughout.
 */
#include "engine/render/gl/texture_store.h"

#include "engine/base/log.h"
#include "engine/render/gl/context.h"

#include <SDL_image.h>

namespace dustmark::gl {
namespace {

constexpr int bytesPerPixel = 4;
// One step is a factor of about 1.41 in width and height, which bounds how much larger than needed
// a raster gets.
constexpr float stepsPerDoubling = 2;
// For the longer side of a drawing, in pixels.
constexpr float smallestRaster = 16, largestRaster = 2048;

/// `rowStride` is in bytes, and negative for a picture that is stored top row first.
void uploadPremultiplied(glm::ivec2 size, const std::uint8_t* bottomRow, std::ptrdiff_t rowStride) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * bytesPerPixel);
    std::uint8_t* to = pixels.data();
    for (int row = 0; row < size.y; ++row) {
        const std::uint8_t* from = bottomRow + row * rowStride;
        for (int column = 0; column < size.x; ++column, from += bytesPerPixel, to += bytesPerPixel) {
            // The buffer starts out zeroed, so a clear pixel is already right.
            if (from[3] == 0)
                continue;
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101,
            // where plain division would give 100.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void uploadDrawing(const Texture::Source& drawing, float scale) {
    // The rasteriser keeps the proportions, so only the shorter side can be made to end on a whole pixel.
    const bool isWide = drawing.size.x > drawing.size.y;
    // A drawing of 100 x 50 at scale 1.41 gets a height of 71; the 0 passed for the width leaves
    // that to the rasteriser.
    const int shorter = ceilToInt(std::min(drawing.size.x, drawing.size.y) * scale);
    SDL_RWops* text = SDL_RWFromConstMem(drawing.svg.data(), static_cast<int>(drawing.svg.size()));
    const SdlSurface raster{IMG_LoadSizedSVG_RW(text, isWide ? 0 : shorter, isWide ? shorter : 0)};
    SDL_RWclose(text);
    if (!raster) {
        log::engineError("cannot draw the picture \"{}\": {}", drawing.name, SDL_GetError());
        return;
    }
    const auto* topRow = static_cast<const std::uint8_t*>(raster->pixels);
    // SDL stores the top row first and GL wants the bottom one first, so reading starts at the
    // last row and steps backwards.
    uploadPremultiplied({raster->w, raster->h}, topRow + (raster->h - 1) * raster->pitch, -raster->pitch);
    glGenerateMipmap(GL_TEXTURE_2D);
    setFilter(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
}

} // namespace

int rasterStep(const Texture& texture, float scale) {
    if (texture.source().kind != Texture::Kind::Drawing)
        return 0;
    const float longer = std::max(texture.size().x, texture.size().y);
    // The lower limit is above zero, so the logarithm stays finite even for a scale of 0.
    const float wanted = std::clamp(scale, smallestRaster / longer, largestRaster / longer);
    constexpr float tolerance = 0.02f; // a picture at exactly one step's size must not slip to the next
    // For a 64 x 32 drawing at scale 1.5, log2 is 0.585, which makes 1.15 and so step 2: a raster
    // at twice the stated size.
    return ceilToInt(std::log2(wanted) * stepsPerDoubling - tolerance);
}

void TextureStore::bind(const TexturePtr& texture, int rasterStep, bool repeats) {
    switch (texture->source().kind) {
    case Texture::Kind::Drawing: bindDrawing(texture, rasterStep); break;
    case Texture::Kind::Pixels: bindPixels(texture); break;
    case Texture::Kind::RenderTarget: bindTarget(texture); break;
    }
    setWrap(repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureStore::bindPixels(const TexturePtr& texture) {
    Upload& upload = _uploads.of(texture);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    // A new upload has version -1 and a texture starts at 0, so the first bind always uploads.
    // Several writes between two binds cost one upload.
    if (std::exchange(upload.version, texture->version()) == texture->version())
        return;
    const Texture::Source& source = texture->source();
    uploadPremultiplied(source.size, source.pixels.data(), source.size.x * bytesPerPixel);
    const GLint filter = source.filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST;
    setFilter(filter, filter);
}

void TextureStore::bindTarget(const TexturePtr& texture) {
    const Surface& surface = _targets.of(texture);
    if (surface.size().x > 0)
        glBindTexture(GL_TEXTURE_2D, surface.texture());
    else // no camera has drawn into it yet
        bindPixels(_transparent);
}

void TextureStore::bindDrawing(const TexturePtr& texture, int step) {
    // Rasters of other steps stay, so a picture shown at two sizes does not redraw itself back and
    // forth.
    const auto [raster, isNew] = _rasters.of(texture).try_emplace(step);
    glBindTexture(GL_TEXTURE_2D, raster->second);
    // The divisor is a float, so odd steps keep their half: step 3 is 2^1.5, about 2.83.
    if (isNew)
        uploadDrawing(texture->source(), std::exp2(step / stepsPerDoubling));
}

Surface& TextureStore::surfaceOf(const TexturePtr& target) {
    Surface& surface = _targets.of(target);
    surface.prepare({.size = target->source().size, .hasDepth = true, .multisampled = true});
    return surface;
}

void TextureStore::dropUnused() {
    _uploads.dropOrphans();
    _targets.dropOrphans();
    _rasters.dropOrphans();
}

} // namespace dustmark::gl
