/*
 * Turns images and texts into textured four-point polygons, in the order in which they are handed
 * in. paint skips what cannot be seen, opens a draw list when the canvas changes and gives each
 * remaining graphic a Brush, which carries the transform to the world, the tint and the clipping.
 * Images become one quad, nine slices or a fan of sectors. Texts are typeset first and then
 * painted in layers: shadow, outline, face, caret.
 */
#include "engine/ui/painting.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/typesetting.h"

namespace dustmark::ui {
namespace {

constexpr Area wholePicture{{0, 0}, {1, 1}};
constexpr float caretWidth = 0.07f;

using Quad = std::array<Vec2, 4>;

/// Adds polygons, given in a graphic's own space, to a list.
class Brush {
public:
    Brush(const Shown& shown, DrawList& list)
        : _list(list), _toWorld(shown.distortion * shown.graphic->object().toWorld()), _tint(shown.tint) {
        if (shown.clip)
            _scissor = {shown.clip->min, shown.clip->max};
    }

    void polygon(const Quad& corners, const Quad& uvs, Color color, const TexturePtr& texture) const {
        std::array<DrawList::Point, 4> points;
        for (std::size_t at = 0; at < points.size(); ++at)
            points[at] = {transformPoint(_toWorld, {corners[at], 0}), uvs[at], color * _tint};
        _list.add(points, texture, _scissor);
    }

    // Empty and inverted areas are dropped here, so callers may pass slices without width or a
    // fill of 0 unchecked.
    void quad(Area area, Area uv, Color color, const TexturePtr& texture) const {
        if (area.size().x > 0 && area.size().y > 0)
            polygon(area.corners(), uv.corners(), color, texture);
    }

private:
    // Refers to an element of the vector in paint, so no list may be added while a brush is in
    // use.
    DrawList& _list;
    Mat4 _toWorld;
    Color _tint;
    std::optional<DrawList::Scissor> _scissor;
};

// ---- Images.

/// As shares of the whole.
Area filledPart(const Image& image) {
    // The part serves both as area and as picture coordinates, so filling uncovers the picture
    // instead of squeezing it: 0.25 from the right gives x from 0.75 to 1 in both.
    const float amount = clamp01(image.fillAmount);
    switch (image.fill) {
    case Image::Fill::FromLeft: return {{0, 0}, {amount, 1}};
    case Image::Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::FromBottom: return {{0, 0}, {1, amount}};
    case Image::Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
    default: return wholePicture;
    }
}

void paintSliced(const Brush& brush, const Image& image, const TexturePtr& picture, Area area) {
    const Vec2 low{image.slices.left, image.slices.bottom}, high{image.slices.right, image.slices.top};
    // In a small rectangle the borders shrink alike on all sides, so that round corners stay round.
    const Vec2 room = area.size() / glm::max(low + high, Vec2{1.f});
    // Borders of 20 and 20 in a width of 30 give a share of 0.75, so each shrinks to 15 and the
    // middle column vanishes. The floor of 1 above avoids dividing by zero without borders.
    const float share = std::min({1.f, room.x, room.y});
    // These are four cutting lines for each axis, not corners; cell picks the area between two
    // neighbouring ones.
    const Quad cuts{area.min, area.min + low * share, area.max - high * share, area.max};
    const Quad uvs{Vec2{0.f}, low / picture->size(), 1.f - high / picture->size(), Vec2{1.f}};
    const auto cell = [](const Quad& lines, int x, int y) {
        return Area{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            brush.quad(cell(cuts, x, y), cell(uvs, x, y), image.color, picture);
}

/// A sector from twelve o'clock, in eighths, each of which ends on one straight edge.
void paintSector(const Brush& brush, const Image& image, const TexturePtr& picture, Area area) {
    const float sense = image.fill == Image::Fill::Clockwise ? 1 : -1;
    // Dividing by the larger component pushes the direction out to the edge of the unit square: an
    // eighth of a turn clockwise gives (1, 1), the top right corner.
    const auto onEdge = [sense](float turns) {
        const Vec2 direction{sense * std::sin(turns * 2 * pi), std::cos(turns * 2 * pi)};
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    const float amount = clamp01(image.fillAmount);
    // Corners of the square lie at odd eighths, so no piece bends around one. An amount of 0.3
    // gives two full eighths and a last piece of 0.05.
    for (float from = 0; from < amount; from += 0.125f) {
        const Vec2 start = onEdge(from), end = onEdge(std::min(from + 0.125f, amount));
        // A polygon takes four points, so the triangle gets an extra one halfway along its outer
        // edge, which leaves its shape as it is.
        const Quad uvs{anchor::center, start, (start + end) / 2.f, end};
        brush.polygon({area.at(uvs[0]), area.at(uvs[1]), area.at(uvs[2]), area.at(uvs[3])}, uvs, image.color, picture);
    }
}

void paintImage(const Brush& brush, const Image& image) {
    const Button* button = image.object().find<Button>();
    const bool greyed = button && !button->interactable && button->disabledPicture;
    const TexturePtr& picture = greyed ? button->disabledPicture : image.picture;

    Area area = image.rect().area();
    if (picture && image.keepsAspect) {
        // The tighter side sets the scale: a picture of 100 by 50 in a room of 200 by 200 is
        // scaled by 2 and centred at 200 by 100.
        const Vec2 room = area.size() / picture->size();
        const Vec2 half = picture->size() * std::min(room.x, room.y) / 2.f;
        area = {area.at(anchor::center) - half, area.at(anchor::center) + half};
    }
    const Area part = filledPart(image);
    // A sliced image squeezes all nine slices into this part and so keeps its borders at any fill,
    // while a plain one shows just the matching part of the picture.
    const Area filled{area.at(part.min), area.at(part.max)};
    if (image.fill == Image::Fill::Clockwise || image.fill == Image::Fill::CounterClockwise)
        paintSector(brush, image, picture, area);
    else if (picture && Area{}.less(image.slices).size() != Vec2{})
        paintSliced(brush, image, picture, filled);
    else
        brush.quad(filled, part, image.color, picture);
}

// ---- Texts.

/// Where the hook has moved the corners of `plain`, the corners of `box` follow.
Quad following(const Text::Glyph& glyph, Area plain, Area box, Vec2 offset) {
    Quad corners = box.corners();
    const Quad unmoved = plain.corners();
    // Adding the movement, not the hooked corners themselves, lets the larger box of an outline
    // shift and bend along with the face.
    for (std::size_t at = 0; at < corners.size(); ++at)
        corners[at] += glyph.corners[at] - unmoved[at] + offset;
    return corners;
}

struct GlyphQuad {
    Quad corners;
    // Held until the whole layer is painted, so later calls of pictureOf must leave earlier
    // pictures in place.
    const font::Picture* picture;
    Color color;
};

/// Letters that were first shown at different times lie on different pages, and each change of page costs a draw.
void paintPageByPage(const Brush& brush, std::vector<GlyphQuad> quads) {
    while (!quads.empty()) {
        // The first quad always matches its own page, so every round removes at least one and the
        // loop ends. Quads on one page keep their order; those on different pages may not.
        const TexturePtr page = quads.front().picture->page;
        const auto isOnPage = [&](const GlyphQuad& quad) { return quad.picture->page == page; };
        for (const GlyphQuad& quad : quads)
            if (isOnPage(quad))
                brush.polygon(quad.corners, quad.picture->uv.corners(), quad.color, page);
        std::erase_if(quads, isOnPage);
    }
}

void paintText(const Brush& brush, const Text& text) {
    const Typeset set = typeset(text);
    // Measured on the screen, so that letters are drawn as sharp as they appear: if 100 units
    // cover 150 pixels, a letter of size 20 is asked for at 30 pixels.
    const float pixelsPerUnit = distance(text.rect().localToScreen({0, 100}), text.rect().localToScreen({})) / 100;

    // One pass for each layer, so that no outline covers the neighbouring letter.
    const auto paintLayer = [&](float outline, Vec2 offset, std::optional<Color> color) {
        std::vector<GlyphQuad> quads;
        for (const auto& [letter, pen, index] : set.letters) {
            // The face is fetched in outline layers too, because the hook is given its corners in
            // every layer and so can move all layers alike.
            const font::Picture& face = font::pictureOf(letter.character, letter.size * pixelsPerUnit, 0);
            const font::Picture& drawn = font::pictureOf(letter.character, letter.size * pixelsPerUnit, outline);
            if (!face.page || !drawn.page)
                continue;
            const Area plain{pen + face.box.min * letter.size, pen + face.box.max * letter.size};
            const Area box{pen + drawn.box.min * letter.size, pen + drawn.box.max * letter.size};
            // A tag's colour replaces the text's but still fades with it: an alpha of 0.5 in both
            // gives 0.25.
            const Color own = letter.color ? letter.color->withAlpha(letter.color->a * text.color.a) : text.color;
            Text::Glyph glyph{index, plain.corners(), own, letter.character};
            // Runs once per letter and layer, up to three times for one painting, so a hook that
            // answers differently each time would pull the layers apart.
            text.glyphHook(glyph);
            quads.push_back({following(glyph, plain, box, offset), &drawn,
                             color ? color->withAlpha(color->a * glyph.color.a) : glyph.color});
        }
        paintPageByPage(brush, std::move(quads));
    };
    // Includes the outline's width, so the shadow matches the full silhouette; the offset shrinks
    // along with the letters.
    if (text.shadowOffset != Vec2{})
        paintLayer(text.outline, text.shadowOffset * set.shrinkage, text.outlineColor);
    if (text.outline > 0)
        paintLayer(text.outline, {}, text.outlineColor);
    paintLayer(0, {}, {});

    // At a size of 100 the caret is 7 units wide, starts 7 to the right of the text's end and
    // reaches from 15 below it to 85 above.
    if (const float size = text.fontSize * set.shrinkage; text.showsCaret)
        brush.quad({set.end + Vec2{caretWidth, -0.15f} * size, set.end + Vec2{2 * caretWidth, 0.85f} * size},
                   wholePicture, text.color, {});
}

DrawList listFor(const Canvas& canvas) {
    Camera* viewer = canvas.viewer();
    // A camera canvas without a viewer is not put in the world, and its list is bound to no
    // camera.
    const bool fillsCamera = canvas.space == Canvas::Space::Camera && viewer;
    return {.inWorld = fillsCamera || canvas.space == Canvas::Space::World,
            .layer = canvas.object().layer,
            .onlyCamera = fillsCamera ? viewer : nullptr,
            .onTop = canvas.onTop,
            .clearance = canvas.clearance};
}

bool isClippedAway(const Shown& item) {
    if (!item.clip)
        return false;
    const Area own = item.graphic->rect().screenArea();
    return glm::any(glm::lessThan(own.max, item.clip->min)) || glm::any(glm::greaterThan(own.min, item.clip->max));
}

} // namespace

void paint(const std::vector<Shown>& shown, std::vector<DrawList>& lists) {
    const Canvas* canvas = nullptr;
    for (const Shown& item : shown) {
        // Skipped before a list is opened, so a canvas with nothing visible adds none. For a text
        // with an alpha of 0 the glyph hook does not run either.
        if (item.tint.a * item.graphic->color.a <= 0 || isClippedAway(item))
            continue;
        // The exchange leaves canvas at the current root, which listFor then reads. The root must
        // not be null, as a list is opened only on a change from the null at the start.
        if (std::exchange(canvas, item.root) != item.root)
            lists.push_back(listFor(*canvas));
        guarded(*item.graphic, [&] {
            const Brush brush{item, lists.back()};
            if (const auto* image = dynamic_cast<const Image*>(item.graphic))
                paintImage(brush, *image);
            else if (const auto* text = dynamic_cast<const Text*>(item.graphic))
                paintText(brush, *text);
        });
    }
}

} // namespace dustmark::ui
