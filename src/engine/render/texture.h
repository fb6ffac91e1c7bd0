#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dustmark {

enum class Filter { Smooth, Nearest };

/// A picture that materials and widgets can show. Holding one costs nothing and needs no GL context: the pixels are
/// made when it is first drawn. Made by the functions below.
class Texture {
public:
    enum class Kind { Drawing, Pixels, RenderTarget };
    struct Source {
        Kind kind;
        glm::ivec2 size;
        std::string name;
        /// Of a drawing, which is rasterised at the size at which it is shown.
        std::string svg;
        std::vector<std::uint8_t> pixels;
        Filter filter = Filter::Smooth;
    };

    explicit Texture(Source source) : _source(std::move(source)) {}

    /// In pixels; of an SVG picture, its stated width and height.
    Vec2 size() const { return _source.size; }
    /// The resource path, or empty.
    const std::string& name() const { return _source.name; }

    /// Overwrites a rectangle of a texture from `makeTexture`, with pixels in the same form.
    void write(int left, int bottom, int width, int height, std::span<const std::uint8_t> pixels);

    const Source& source() const { return _source; }
    /// Goes up with every write.
    int version() const { return _version; }

private:
    Source _source;
    int _version = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// "icons/coin" is assets/pictures/icons/coin.svg. Cached. A missing picture is an engine error that names the path.
TexturePtr loadPicture(std::string_view path);
/// Null when there is none.
TexturePtr findPicture(std::string_view path);
/// Gives a path to a picture that is made in code, when it is first asked for.
void registerPicture(std::string path, std::function<TexturePtr()> make);
/// From the text of an SVG document that states its width and height, or a view box.
TexturePtr makePicture(std::string svg, std::string name = {});

/// Four bytes a pixel, not premultiplied, the bottom row first. Without pixels it is transparent.
TexturePtr makeTexture(int width, int height, std::vector<std::uint8_t> pixels = {}, Filter filter = Filter::Smooth);
/// What a camera can draw into: for 3D previews.
TexturePtr makeRenderTexture(int width, int height);

} // namespace dustmark
