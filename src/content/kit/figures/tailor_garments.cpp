/*
 * Shapes the clothes worn below the head and pairs each outfit colour with the method that builds
 * its garment. The methods write into the shared `_model`, with heights measured on the whole
 * standing figure, while `girth()` and `onTorso()` fit the cloth to the body underneath. The joint
 * of the pen decides what a piece moves with, so a method sets it before the geometry that should
 * follow. Symmetrical pieces such as the braces are built as one half and mirrored.
 */
#include "content/kit/figures/tailor.h"

namespace dustmark::kit {
namespace {

/// From one front edge round the back to the other; `gap` is half the opening between them.
Loop openLoop(float y, Vec2 size, float gap, float back = 0) {
    // `size` is the full width and depth, halved here, and `back` shifts the whole loop. With size
    // 0.39 by 0.3 and back 0.04 the front edges lie at z = 0.11 and the back at z = -0.19.
    const float x = size.x / 2, z = size.y / 2;
    return {{gap, y, z - back},        {x, y, 0.6f * z - back},   {x, y, -0.6f * z - back}, {0.6f * x, y, -z - back},
            {-0.6f * x, y, -z - back}, {-x, y, -0.6f * z - back}, {-x, y, 0.6f * z - back}, {-gap, y, z - back}};
}

/// An eight-sided loop that hangs lower by `dip` at the breast and the back.
Loop dippedLoop(float y, Vec2 size, float dip) {
    // The sides stay at `y` and the corners between take three tenths of the dip: y = 1.395 with a
    // dip of 0.07 gives 1.325 at the breast and 1.374 between.
    const float x = size.x / 2, z = size.y / 2, between = y - dip * 0.3f;
    return {{0, y - dip, z},  {0.66f * x, between, 0.8f * z},   {x, y, 0},  {0.66f * x, between, -0.8f * z},
            {0, y - dip, -z}, {-0.66f * x, between, -0.8f * z}, {-x, y, 0}, {-0.66f * x, between, 0.8f * z}};
}

} // namespace

std::span<const Tailor::Garment> Tailor::garments() {
    // Static, because the returned span merely points at the array. The mask has no row here, as
    // head() asks for it itself.
    static constexpr Garment all[] = {
        {&Outfit::chaps, &Tailor::chaps},
        {&Outfit::jacket, &Tailor::lapels},
        {&Outfit::coat, &Tailor::coatTails},
        {&Outfit::poncho, &Tailor::poncho},
        {&Outfit::cape, &Tailor::cape},
        {&Outfit::skirt, &Tailor::skirt},
        {&Outfit::apron, &Tailor::apron},
        {&Outfit::braces, &Tailor::braces},
        {&Outfit::bandolier, &Tailor::bandolier},
        {&Outfit::bandana, &Tailor::bandana},
        {&Outfit::tie, &Tailor::tie},
        {&Outfit::fur, &Tailor::fur},
        {&Outfit::epaulettes, &Tailor::epaulettes},
        {&Outfit::badge, &Tailor::badge},
        {&Outfit::holster, &Tailor::holster},
    };
    return all;
}

void Tailor::chaps() {
    const auto chap = [&](Bone thigh) {
        on(thigh);
        _model.lathe({0.128f, 0, 0.006f}, {{0.12f, 0.42f}, {0.13f, 0.76f}}, paint(Swatch::Chaps), 6);
        on(below(thigh));
        _model.lathe({0.132f, 0, 0}, {{0.145f, 0.16f}, {0.116f, 0.47f}}, paint(Swatch::Chaps, 0.94f), 6);
    };
    onBothSides(Bone::LeftThigh, Bone::RightThigh, chap);
}

void Tailor::lapels() {
    const Color color = paint(Swatch::Lapels, 0.72f);
    _model.mirrored([&] { strip({0.045f, 1.1f, 0.01f}, {0.115f, 1.42f, 0.1f}, 0.009f, color); });
    drape({openLoop(1.4f, {0.3f, 0.22f}, 0.1f), openLoop(1.49f, {0.39f, 0.3f}, 0.17f, 0.04f)}, {color});
}

void Tailor::coatTails() {
    _model.pen.joint = hanging;
    // Half sizes, 0.01 clear of the body on each side. The hem takes the larger value per axis, so
    // on a stout body it still stands 0.025 outside the waist.
    const Vec2 waist = (girth(0) + 0.02f) / 2.f, hem = glm::max(waist + 0.025f, Vec2{0.265f, 0.19f});
    // Each tail runs from the front edge round the side to the vent at the back.
    const auto row = [](float y, Vec2 half, float opening, float vent) {
        return Loop{{opening, y, half.y * 0.9f},
                    {half.x, y, half.y * 0.55f},
                    {half.x, y, -half.y * 0.6f},
                    {half.x * 0.6f, y, -half.y},
                    {vent, y, -half.y - vent * 2}};
    };
    _model.mirrored([&] {
        // `vent` is 0 in the upper two rows, so the mirrored tails meet in the middle of the back;
        // at the hem 0.024 leaves a slit 0.048 wide. Four rows make three bands, and the last,
        // from 0.38 to 0.34, is the trim.
        drape({row(0.9f, waist, 0.1f, 0), row(0.74f, hem - 0.012f, 0.13f, 0), row(0.38f, hem, 0.18f, 0.02f),
               row(0.34f, hem, 0.185f, 0.024f)},
              {paint(Swatch::Coat), paint(Swatch::Coat), paint(Swatch::CoatTrim)});
    });
}

void Tailor::poncho() {
    const Color cloth = paint(Swatch::Poncho), stripe = paint(Swatch::PonchoTrim);
    const float depth = girth(1.1f).y;
    const auto fall = [&](float share) {
        return dippedLoop(lerp(1.395f, 1.17f, share), lerp(Vec2{0.74f, depth + 0.1f}, {0.88f, depth + 0.19f}, share),
                          lerp(0.07f, 0.3f, share));
    };
    // The last loop goes back up inside the cloth to 1.25, so the darker band forms the underside
    // instead of a flat lid across the hem. The loops need equal numbers of corners, since loft()
    // joins them corner by corner.
    _model.loft({dippedLoop(1.47f, {0.26f, 0.25f}, 0.02f), fall(0), fall(0.4f), fall(0.58f), fall(0.85f), fall(1),
                 dippedLoop(1.25f, {0.3f, 0.2f}, 0)},
                {cloth, cloth, stripe, cloth, stripe, paint(Swatch::Poncho, 0.6f)});
}

void Tailor::cape() {
    const auto row = [](float y, float half, float back) {
        return Loop{{half, y, back + 0.14f},
                    {half * 0.66f, y, back},
                    {0, y, back + 0.025f},
                    {-half * 0.66f, y, back},
                    {-half, y, back + 0.14f}};
    };
    drape({row(1.45f, 0.17f, -0.12f), row(1.35f, 0.31f, -0.22f), row(0.62f, 0.4f, -0.35f), row(0.56f, 0.41f, -0.36f)},
          {paint(Swatch::Cape), paint(Swatch::Cape), paint(Swatch::CapeTrim)});
}

void Tailor::skirt() {
    _model.pen.joint = hanging;
    _model.hull({},
                {{0.16f, {0.68f, 0.62f}, paint(Swatch::SkirtTrim)},
                 {0.23f, {0.65f, 0.59f}, paint(Swatch::Skirt)},
                 {0.74f, {0.48f, 0.4f}, paint(Swatch::Skirt)},
                 {0.88f, girth(0) + 0.03f, paint(Swatch::Skirt)}},
                0.55f);
}

void Tailor::apron() {
    const Color color = paint(Swatch::Apron);
    strip({0, 0.95f, 0.22f}, {0, 1.29f, 0.2f}, 0.011f, color);
    _model.mirrored([&] {
        strip({0.08f, 1.29f, 0.04f}, {0.11f, 1.42f, 0.04f}, 0.011f, color);
        // The sign of the lift picks the side of the body: this strap lies on the back and runs
        // from one hip to the opposite shoulder, so it makes a cross with its mirror image.
        strip({-0.08f, 0.95f, 0.04f}, {0.11f, 1.42f, 0.04f}, -0.011f, color);
    });
    _model.pen.joint = hanging;
    const bool skirted = worn(_look.outfit.skirt);
    const float front = girth(0).y / 2 + 0.025f;
    const auto row = [](float y, float half, float z) { return Loop{{half, y, z}, {-half, y, z}}; };
    // Over a skirt the cloth must clear its slope: the skirt's front lies at z = 0.2 at height
    // 0.74 and near 0.254 at 0.45, so 0.21 and 0.265 stay about 0.01 in front.
    drape({row(0.875f, 0.12f, front), row(0.74f, 0.14f, skirted ? 0.21f : front + 0.01f),
           row(0.45f, 0.15f, skirted ? 0.265f : front)},
          {color, color});
}

void Tailor::braces() {
    const Color color = paint(Swatch::Braces);
    _model.mirrored([&] {
        strip({0.085f, 0.95f, 0.05f}, {0.125f, 1.42f, 0.05f}, 0.008f, color);
        strip({0.03f, 0.95f, 0.05f}, {0.125f, 1.42f, 0.05f}, -0.008f, color);
        _model.box({0.125f, 1.42f, 0}, {0.05f, 0.012f, 0.226f}, color);
    });
}

void Tailor::bandolier() {
    // Here z is no depth but the width of the strap at that end, which is why the shoulder piece
    // below takes `high.z` as its width.
    const Vec3 low{-0.12f, 0.97f, 0.1f}, high{0.14f, 1.42f, 0.1f};
    for (const float side : {1.f, -1.f}) {
        strip(low, high, side * 0.014f, paint(Swatch::Bandolier));
        for (const float share : {0.2f, 0.35f, 0.5f, 0.65f}) {
            const Vec3 at = lerp(low, high, share);
            _model.limb(onTorso(at.x - 0.04f, at.y + 0.022f, side * 0.022f),
                        onTorso(at.x + 0.045f, at.y - 0.025f, side * 0.022f), 0.02f, 0.013f, paint(Swatch::Cartridges),
                        3);
        }
    }
    _model.box({high.x, high.y, 0}, {high.z, 0.016f, 0.24f}, paint(Swatch::Bandolier));
}

void Tailor::bandana() {
    const Color color = paint(Swatch::Bandana);
    _model.lathe({}, {{0.175f, 1.395f}, {0.145f, 1.475f}}, color);
    const Vec3 fold{0, 1.42f, 0.195f}, tip = onTorso(0, 1.23f, 0.03f);
    _model.mirrored([&] {
        _model.face({fold, tip, {0.145f, 1.42f, 0.115f}}, color);
        _model.limb({0, 1.44f, -0.15f}, {0.07f, 1.31f, -0.22f}, 0.04f, 0, color, 3);
    });
}

void Tailor::tie() {
    const auto placed = _model.at(onTorso(0, 1.375f, 0.02f), {-20, 0, 0});
    _model.mirrored([&] {
        _model.extrude({}, {{-0.01f, 0}, {0.075f, -0.035f}, {0.075f, 0.035f}}, 0.02f, paint(Swatch::Tie));
        _model.sheet({{0, 0, 0}, {0.018f, -0.13f, 0}, {0.05f, -0.115f, 0}}, paint(Swatch::Tie));
    });
}

void Tailor::fur() {
    const float depth = girth(1.3f).y;
    _model.loft({dippedLoop(1.33f, {0.56f, depth + 0.06f}, 0.1f), dippedLoop(1.43f, {0.66f, depth + 0.15f}, 0.08f),
                 dippedLoop(1.52f, {0.44f, 0.34f}, 0.08f)},
                {paint(Swatch::Fur, 0.85f), paint(Swatch::Fur)});
}

void Tailor::epaulettes() {
    _model.mirrored([&] {
        // Placed inside the mirrored step, so shift and tilt are mirrored too: the other shoulder
        // gets x = -0.28 and a roll of +14 degrees.
        const auto placed = _model.at({0.28f, 1.37f, 0}, {0, 0, -14});
        _model.taperedBox({}, {0.21f, 0.2f}, {0.17f, 0.14f}, 0.06f, paint(Swatch::Epaulettes));
    });
}

void Tailor::badge() {
    Loop star;
    // Negating `point.x` turns round the direction in which the outline runs, and from that
    // direction face() takes the side to which the badge looks.
    for (const Vec2& point : starOutline(0.058f, 0.027f))
        star.push_back(onTorso(-0.115f - point.x, 1.24f + point.y, 0.02f));
    _model.face(star, paint(Swatch::Badge));
}

void Tailor::holster() {
    on(Bone::RightThigh);
    _model.taperedBox({0.245f, 0.6f, 0}, {0.04f, 0.06f}, {0.06f, 0.13f}, 0.24f, paint(Swatch::Holster));
}

} // namespace dustmark::kit
