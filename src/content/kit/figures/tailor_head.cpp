/*
 * Models the head in layers: a skull, then flat marks for eyes and mouth just in front of the
 * face, then either a mask or a beard. Hair is a separate step around the same skull. Build and
 * mood shift a few numbers, such as the chin, the brows and the corners of the mouth. head()
 * chooses the bone before it calls eye(), mask() and beard(), which rely on that, while hair()
 * chooses it itself.
 */
#include "content/kit/figures/tailor.h"

namespace dustmark::kit {
namespace {

constexpr Color ink = rgb(0x2A1E1C), lips = rgb(0x8F4436), rouge = rgb(0xD2505A);
constexpr float corner = 0.32f;

/// Paints a shape on the face. Its points run anticlockwise in x and y; higher layers cover lower ones.
void mark(Model& model, const Outline& shape, int layer, Color color) {
    Loop corners;
    // The small steps in depth keep overlapping marks out of one plane, where they would flicker:
    // layer 3 stands 0.0045 off the face.
    for (const Vec2& point : shape)
        corners.emplace_back(point, faceFront + 0.0015f * layer);
    model.face(corners, color);
}

Outline patch(Vec2 from, Vec2 to) {
    return {from, {to.x, from.y}, to, {from.x, to.y}};
}

} // namespace

void Tailor::head() {
    on(Bone::Head);
    const Color flesh = paint(Swatch::Flesh), jaw = _look.beard == Beard::Stubble ? paint(Swatch::Stubble) : flesh;
    const float chin = _look.build == Build::Woman ? 0.17f : 0.25f;
    _model.hull({},
                {{1.44f, {chin, 0.22f}, jaw, {0, 0.035f}},
                 {1.5f, {0.33f, 2 * faceFront}, jaw},
                 {1.58f, {0.345f, 2 * faceFront}, flesh},
                 {1.76f, {0.35f, 2 * faceFront}, flesh},
                 {1.81f, {0.26f, 0.23f}, flesh}},
                corner);
    const float nose = _look.build == Build::Woman ? 0.7f : 1;
    _model.taperedBox({0, 1.578f, faceFront + 0.012f}, Vec2{0.062f, 0.07f} * nose, {0.026f, 0.01f}, 0.075f * nose,
                      paint(Swatch::Flesh, 0.93f), {0, -0.012f});
    _model.mirrored([&] { _model.box({0.18f, 1.62f, 0.01f}, {0.03f, 0.075f, 0.05f}, paint(Swatch::Flesh, 0.93f)); });

    // Built without mirrored(), because the two sides may differ: the patch can sit only on the
    // negative x side. The block ends the mirror before the mouth is drawn.
    eye(false);
    {
        const auto mirror = _model.at({}, {}, {-1, 1, 1});
        eye(_look.eyePatch);
    }
    // Moves the outer ends and leaves the middle alone: 0.014 lifts the lower edge from 1.522 in
    // the middle to 1.54 at the corner, while -0.01 drops it to 1.516.
    const float smile = _look.mood == Mood::Kind ? 0.014f : _look.mood == Mood::Mean ? -0.01f : 0.004f;
    _model.mirrored([&] {
        mark(_model, {{0, 1.522f}, {0.048f, 1.526f + smile}, {0.048f, 1.535f + smile}, {0, 1.538f}}, 1,
             _look.build == Build::Woman ? rouge : lips);
    });
    if (worn(_look.outfit.mask))
        mask();
    else
        beard();
}

void Tailor::eye(bool patched) {
    // A frown lowers the inner end of the brow and of the lid.
    const float frown = _look.mood == Mood::Mean ? 0.022f : _look.mood == Mood::Kind ? -0.008f : 0.006f;
    if (patched) {
        mark(_model, {{0.045f, 1.612f}, {0.1f, 1.612f}, {0.117f, 1.69f}, {0.026f, 1.69f}}, 2, ink);
        mark(_model, {{-0.118f, 1.742f}, {0.118f, 1.66f}, {0.118f, 1.678f}, {-0.118f, 1.76f}}, 3, ink);
        return;
    }
    // With a frown of 0.022 the lid falls from 1.682 at its outer end to 1.66 beside the nose; the
    // iris lies between, takes half of that and ends at 1.667.
    mark(_model, {{0.036f, 1.628f}, {0.106f, 1.628f}, {0.106f, 1.682f}, {0.036f, 1.682f - frown}}, 1, colors::white);
    mark(_model, patch({0.047f, 1.628f}, {0.083f, 1.678f - frown / 2}), 2, ink);
    const float brow = _look.build == Build::Woman ? 0.013f : 0.026f, low = _look.mood == Mood::Mean ? 1.684f : 1.694f;
    mark(_model, {{0.024f, low - frown * 1.3f}, {0.116f, low}, {0.116f, low + brow}, {0.024f, low + brow - frown}}, 3,
         paint(Swatch::Hair, 0.8f));
}

void Tailor::hair() {
    on(Bone::Head);
    const Color color = paint(Swatch::Hair);
    const float nape = _look.hair == Hair::Long ? 1.38f : 1.52f;
    const Slice low{nape, {_look.hair == Hair::Long ? 0.4f : 0.33f, 0.17f}, color, {0, -0.1f}};
    // A bald head keeps a fringe that spans z = -0.18 to 0.02 at its top, so the crown and the
    // forehead stay bare.
    if (_look.hair == Hair::Bald)
        return _model.hull({}, {low, {1.7f, {0.385f, 0.2f}, color, {0, -0.08f}}}, 0.4f);
    _model.hull({},
                {low,
                 {1.66f, {0.385f, 0.2f}, color, {0, -0.09f}},
                 {1.755f, {0.38f, 0.36f}, color, {0, -0.008f}},
                 {1.835f, {0.28f, 0.26f}, color}},
                corner);
    if (_look.hair == Hair::Bun)
        _model.ball({0, 1.62f, -0.23f}, 0.09f, color, 6);
    else if (_look.hair == Hair::Braids)
        _model.mirrored([&] {
            // The braids belong to the head bone like the other hair, so they turn with the head
            // although they hang down to 1.27.
            _model.tube({{0.17f, 1.6f, -0.04f}, {0.2f, 1.46f, 0.08f}, {0.17f, 1.27f, 0.18f}}, 0.05f, 0.025f, color, 4);
        });
    else
        _model.mirrored([&] { _model.box({0.172f, 1.66f, 0.065f}, {0.02f, 0.13f, 0.045f}, color); });
}

void Tailor::beard() {
    const Color color = paint(Swatch::Hair);
    const auto whiskers = [&](const Outline& half) {
        // The outlines begin and end at x = 0, so the two halves close along the middle of the
        // face.
        _model.mirrored([&] { _model.extrude({0, 0, faceFront + 0.016f}, half, 0.034f, color); });
    };
    const Outline handlebar{{0, 1.55f}, {0.08f, 1.532f}, {0.145f, 1.585f}, {0.085f, 1.568f}, {0, 1.588f}};
    switch (_look.beard) {
    case Beard::Goatee:
        _model.taperedBox({0, 1.39f, faceFront + 0.01f}, {0.02f, 0.02f}, {0.09f, 0.06f}, 0.12f, color, {0, -0.02f});
        // A goatee is the tuft on the chin plus the handlebar moustache.
        [[fallthrough]];
    case Beard::Moustache: return whiskers(handlebar);
    case Beard::Horseshoe:
        return whiskers(
            {{0, 1.548f}, {0.056f, 1.545f}, {0.066f, 1.45f}, {0.102f, 1.47f}, {0.088f, 1.58f}, {0, 1.586f}});
    case Beard::Full:
        _model.hull({},
                    {{1.34f, {0.15f, 0.08f}, color, {0, 0.18f}},
                     {1.47f, {0.36f, 0.24f}, color, {0, 0.09f}},
                     {1.52f, {0.37f, 0.2f}, color, {0, 0.085f}},
                     {1.61f, {0.365f, 0.1f}, color, {0, 0.075f}}},
                    0.4f);
        return whiskers({{0, 1.548f}, {0.11f, 1.515f}, {0.09f, 1.575f}, {0, 1.586f}});
    case Beard::None:
    // Stubble needs no shape, since head() has already coloured the jaw.
    case Beard::Stubble: return;
    }
}

void Tailor::mask() {
    const Color color = paint(Swatch::Mask);
    _model.hull({}, {{1.46f, {0.35f, 0.37f}, color, {0, -0.01f}}, {1.6f, {0.4f, 0.4f}, color, {0, -0.016f}}}, 0.4f);
    const Vec3 bridge{0, 1.622f, 0.215f}, tip{0, 1.35f, 0.22f};
    _model.mirrored([&] {
        const Vec3 cheek{0.12f, 1.6f, 0.184f}, jaw{0.11f, 1.46f, 0.172f};
        // Two-sided, because the cloth hangs down to 1.35, below the hull's edge at 1.46, where
        // its inside can come into view.
        _model.sheet({bridge, cheek, jaw, tip}, color);
        _model.limb({0, 1.57f, -0.2f}, {0.08f, 1.46f, -0.25f}, 0.035f, 0, color, 3);
    });
}

} // namespace dustmark::kit
