/*
 * Makes textures and finds pictures by path, all without touching GL. A path is looked up among
 * the pictures already loaded, then among the registered makers, then as an SVG asset, and what is
 * found is cached. An SVG is kept as text and only its stated size is read here. Pixel textures
 * can be overwritten later, and their version tells the renderer to upload them again.
 */
#include "engine/render/texture.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <cstdio>
#include <map>

namespace dustmark {
namespace {

constexpr int bytesPerPixel = 4;

/// The text from the attribute's value onwards; empty when the tag has no such attribute.
std::string attribute(std::string_view tag, const std::string& name) {
    // A space must come before the name, so that `width` is not found inside `stroke-width`.
    for (auto at = tag.find(name + '='); at != tag.npos; at = tag.find(name + '=', at + 1))
        if (at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])))
            return std::string{tag.substr(std::min(at + name.size() + 2, tag.size()))};
    return {};
}

// Reads only the opening `<svg` tag, so sizes of inner shapes do not count. The view box comes
// first and `width` and `height` then replace its numbers; `sscanf` leaves a number alone when the
// attribute is absent. A view box of "0 0 24 32" with a width of 48 gives 48 x 32.
glm::ivec2 statedSize(std::string_view svg) {
    std::string_view tag = svg.substr(std::min(svg.find("<svg"), svg.size()));
    tag = tag.substr(0, tag.find('>'));
    Vec2 size;
    std::sscanf(attribute(tag, "viewBox").c_str(), "%*f %*f %f %f", &size.x, &size.y);
    std::sscanf(attribute(tag, "width").c_str(), "%f", &size.x);
    std::sscanf(attribute(tag, "height").c_str(), "%f", &size.y);
    return {roundToInt(size.x), roundToInt(size.y)};
}

std::size_t byteCount(int width, int height) {
    // Widened before multiplying, so that large sizes do not overflow an int.
    return static_cast<std::size_t>(width) * height * bytesPerPixel;
}

std::map<std::string, std::function<TexturePtr()>, std::less<>>& pictureMakers() {
    // Made on first use, so pictures can be registered even while other static objects are being
    // initialised.
    static std::map<std::string, std::function<TexturePtr()>, std::less<>> makers;
    return makers;
}

} // namespace

void Texture::write(int left, int bottom, int width, int height, std::span<const std::uint8_t> pixels) {
    const bool fits = std::min({left, bottom, width, height}) >= 0 && left + width <= _source.size.x &&
                      bottom + height <= _source.size.y;
    if (_source.kind != Kind::Pixels || !fits || pixels.size() != byteCount(width, height))
        fail("cannot write {} x {} pixels at ({}, {}) of a texture", width, height, left, bottom);
    // The given rows are tightly packed, while the texture's rows are its full width apart. In a
    // texture 10 wide, a write at left 2, bottom 1 begins at byte 40 + 8 = 48.
    for (int row = 0; row < height; ++row)
        std::ranges::copy(pixels.subspan(byteCount(width, row), byteCount(width, 1)),
                          _source.pixels.data() + byteCount(_source.size.x, bottom + row) + byteCount(left, 1));
    ++_version;
}

void registerPicture(std::string path, std::function<TexturePtr()> make) {
    // A second registration replaces the first, but a picture already loaded under that path
    // stays.
    pictureMakers()[std::move(path)] = std::move(make);
}

TexturePtr findPicture(std::string_view path) {
    static std::map<std::string, TexturePtr, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    // Comes before the asset, so a registered picture hides a file of the same path.
    if (const auto maker = pictureMakers().find(path); maker != pictureMakers().end())
        return loaded.emplace(path, maker->second()).first->second;
    const std::string file = fmt::format("pictures/{}.svg", path);
    // A miss is not cached, so a picture registered later is still found.
    if (!assetExists(file))
        return nullptr;
    return loaded.emplace(path, makePicture(readAsset(file), std::string{path})).first->second;
}

TexturePtr loadPicture(std::string_view path) {
    TexturePtr picture = findPicture(path);
    if (!picture)
        fail("missing picture \"{}\"", path);
    return picture;
}

TexturePtr makePicture(std::string svg, std::string name) {
    // Must be read before `svg` is moved into the texture.
    const glm::ivec2 size = statedSize(svg);
    if (size.x <= 0 || size.y <= 0)
        fail("the picture \"{}\" states no size", name);
    return std::make_shared<Texture>(Texture::Source{Texture::Kind::Drawing, size, std::move(name), std::move(svg)});
}

TexturePtr makeTexture(int width, int height, std::vector<std::uint8_t> pixels, Filter filter) {
    if (width <= 0 || height <= 0 || (!pixels.empty() && pixels.size() != byteCount(width, height)))
        fail("{} bytes make no texture of {} x {}", pixels.size(), width, height);
    // Fills a texture given no pixels with zeros; given ones already have this length.
    pixels.resize(byteCount(width, height));
    return std::make_shared<Texture>(Texture::Source{
        .kind = Texture::Kind::Pixels, .size = {width, height}, .pixels = std::move(pixels), .filter = filter});
}

TexturePtr makeRenderTexture(int width, int height) {
    // Sizes below 1 are raised to 1 here, where `makeTexture` fails.
    return std::make_shared<Texture>(
        Texture::Source{Texture::Kind::RenderTarget, {std::max(width, 1), std::max(height, 1)}});
}

} // namespace dustmark
