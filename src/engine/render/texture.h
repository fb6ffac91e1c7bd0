#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dustmark {

/// A picture that materials and widgets can show. Holding one costs nothing and needs no GL context: the pixels are
/// made when it is first drawn.
class Texture {
public:
    /// In pixels; of an SVG picture, its stated width and height.
    Vec2 size() const;
    /// The resource path, or empty.
    const std::string& name() const;
};

using TexturePtr = std::shared_ptr<Texture>;

/// "icons/coin" is assets/pictures/icons/coin.svg. Cached. A missing picture is an engine error that names the path.
TexturePtr loadPicture(std::string_view path);
/// Null when there is none.
TexturePtr findPicture(std::string_view path);

enum class Filter { Smooth, Nearest };
/// Four bytes a pixel, not premultiplied, the bottom row first.
TexturePtr makeTexture(int width, int height, std::vector<std::uint8_t> pixels, Filter filter = Filter::Smooth);
/// What a camera can draw into: for 3D previews and the blur.
TexturePtr makeRenderTexture(int width, int height);

} // namespace dustmark
