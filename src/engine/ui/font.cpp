/*
 * Turns characters into pen advances and into pictures packed on shared texture pages. Both public
 * functions look in a cache of their own first, and on a miss ask the one Faces object, which
 * opens the fonts at first use. For a picture, the glyph's shape is thickened, grown by the
 * outline if there is one, rendered and then packed by Atlas. Neither cache drops an entry, so
 * sizes and outlines are rounded to steps to keep the number of pictures down.
 */
#include "engine/ui/font.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>

namespace dustmark::ui::font {
namespace {

// In order of preference: a character comes from the first font that has it, and from the last
// when none does.
constexpr std::array fontFiles{"RobotoSlab-Bold.otf", "DejaVuSans-Bold.ttf"};
/// Makes the bold face a little blacker, as a poster's letters are.
constexpr float extraWeight = 0.018f;
/// Outlines eat into the gap between words.
constexpr float extraBlank = 0.05f;
/// Glyphs are drawn a little smaller than they were rasterised, which keeps them sharp between whole pixels.
constexpr float oversampling = 1.3f;
constexpr float smallestPixels = 8, largestPixels = 256;
constexpr float outlineStep = 0.01f;
constexpr int pageSide = 1024;
// Clear pixels on each side of a bitmap in its page. The quad takes in the inner one, and the
// outer one keeps it apart from its neighbours.
constexpr int margin = 2;
/// FreeType counts in 64ths of a pixel.
constexpr float subpixels = 64;

using GlyphPtr = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

class Faces {
public:
    Faces() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            fail("cannot start FreeType");
        _library.reset(library);
        for (const char* file : fontFiles) {
            const std::filesystem::path path = programFolder() / "fonts" / file;
            if (FT_New_Face(library, path.c_str(), 0, &_faces.emplace_back()) != 0)
                fail("missing font \"{}\"", path.string());
        }
    }

    // Works in font units, so one answer serves every size: 600 units of an em of 1000 give 0.6,
    // and 0.618 with the extra weight. A character that fails to load takes up no width.
    float advanceOf(char32_t character) const {
        const FT_Face face = faceFor(character);
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0)
            return 0;
        const float advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
        return advance + extraWeight + (character == ' ' ? extraBlank : 0);
    }

    /// A bitmap glyph, or null.
    GlyphPtr rasterise(char32_t character, int pixels, float outline) const {
        const FT_Face face = faceFor(character);
        FT_Glyph glyph = nullptr;
        // Each step needs the one before it. Embedded bitmaps are refused because the weight and
        // the stroke need an outline to work on. The weight goes on sideways only: at 64 pixels,
        // 0.018 * 64 * 64 rounds to 74, a little over one pixel.
        if (FT_Set_Pixel_Sizes(face, 0, pixels) != 0 ||
            FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Outline_EmboldenXY(&face->glyph->outline, std::lround(extraWeight * pixels * subpixels), 0) != 0 ||
            FT_Get_Glyph(face->glyph, &glyph) != 0)
            return {nullptr, FT_Done_Glyph};
        if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(_library.get(), &stroker) == 0) {
            FT_Stroker_Set(stroker, std::lround(outline * pixels * subpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps only the outer border, which fills as the whole letter grown, and frees the
            // glyph that it replaces.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        // A failure leaves the unrendered glyph in place, so it is owned either way before the
        // reset frees it.
        const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
        GlyphPtr owned{glyph, FT_Done_Glyph};
        if (failed)
            owned.reset();
        return owned;
    }

private:
    FT_Face faceFor(char32_t character) const {
        const auto found =
            std::ranges::find_if(_faces, [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
        return found == _faces.end() ? _faces.back() : *found;
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    std::vector<FT_Face> _faces; // the library frees them
};

const Faces& faces() {
    static const Faces loaded;
    return loaded;
}

/// Packs bitmaps in rows, and begins a new page when one is full.
class Atlas {
public:
    Picture add(const FT_BitmapGlyphRec& glyph, float pixels) {
        const FT_Bitmap& bitmap = glyph.bitmap;
        const glm::ivec2 size{bitmap.width + 2 * margin, bitmap.rows + 2 * margin};
        const glm::ivec2 corner = reserve(size);
        _page->write(corner.x, corner.y, size.x, size.y, whitePixels(bitmap, size));

        // The quad takes in one clear pixel all round, so that its edges are smooth.
        const Vec2 drawn = size - 2 * (margin - 1);
        // A bitmap of 20 by 30 with left 2 and top 30 takes 24 by 34 in the page. Its quad is 22
        // by 32 and begins at (1, -1) from the pen.
        const Vec2 origin{glyph.left - 1, glyph.top - static_cast<int>(bitmap.rows) - 1};
        const Vec2 texel = corner + (margin - 1);
        return {_page,
                {origin / pixels, (origin + drawn) / pixels},
                {texel / Vec2{pageSide}, (texel + drawn) / Vec2{pageSide}}};
    }

private:
    static std::vector<std::uint8_t> whitePixels(const FT_Bitmap& bitmap, glm::ivec2 size) {
        std::vector<std::uint8_t> pixels(size.x * size.y * 4, 255);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                // Flips the picture, as FreeType's first row is the top one. In the margin before
                // the first column or row the subtraction wraps to a huge unsigned number, so one
                // comparison covers both sides.
                const unsigned column = x - margin, row = size.y - 1 - margin - y;
                const bool inked = column < bitmap.width && row < bitmap.rows;
                pixels[(y * size.x + x) * 4 + 3] = inked ? bitmap.buffer[row * bitmap.pitch + column] : 0;
            }
        return pixels;
    }

    glm::ivec2 reserve(glm::ivec2 size) {
        if (_pen.x + size.x > pageSide)
            _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
        if (!_page || _pen.y + size.y > pageSide) {
            _page = makeTexture(pageSide, pageSide);
            _pen = {};
            _rowHeight = 0;
        }
        _rowHeight = std::max(_rowHeight, size.y);
        return std::exchange(_pen, _pen + glm::ivec2{size.x, 0});
    }

    TexturePtr _page;
    glm::ivec2 _pen{};
    int _rowHeight = 0;
};

/// In steps of half an octave, so that a text that grows does not fill the atlas.
int rasterSizeFor(float pixels) {
    // 48 pixels ask for 62.4 and get 64; 50 ask for 65 and get 91. From about 197 pixels on, the
    // answer stays at 256 and the picture is stretched.
    const float wanted = std::min(largestPixels, std::max(smallestPixels, pixels * oversampling));
    return roundToInt(std::exp2(std::ceil(std::log2(wanted) * 2) / 2));
}

} // namespace

float advanceOf(char32_t character) {
    static std::unordered_map<char32_t, float> advances;
    const auto known = advances.find(character);
    return known != advances.end() ? known->second : advances[character] = faces().advanceOf(character);
}

const Picture& pictureOf(char32_t character, float pixels, float outline) {
    static Atlas atlas;
    // The references handed out stay good, as a map's entries do not move and none is erased.
    static std::map<std::tuple<char32_t, int, int>, Picture> pictures;
    const int size = rasterSizeFor(pixels);
    const int outlineSteps = roundToInt(clamp01(outline) / outlineStep);
    const auto [entry, isNew] = pictures.try_emplace({character, size, outlineSteps});
    if (isNew) {
        const GlyphPtr glyph = faces().rasterise(character, size, outlineSteps * outlineStep);
        // A character without ink, or one that failed, keeps an empty entry and is not tried
        // again.
        if (const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph.get()); bitmap && bitmap->bitmap.width > 0)
            entry->second = atlas.add(*bitmap, size);
    }
    return entry->second;
}

} // namespace dustmark::ui::font
