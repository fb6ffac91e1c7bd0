/*
 * Builds the farm's plants, animals and stores, one function per kind, and lists them by name in a
 * table that farmPieces hands out. Each function draws round the piece's own origin. Some read
 * their size or colour from the site, where the value passed in is the default, and the ones that
 * should block the way add a solid. Random draws vary shades, turns and heights, so that copies of
 * a piece differ.
 */
#include "content/kit/scenery/carpentry.h"

// What is grown and kept on a farm.
namespace dustmark::kit {
namespace {

using namespace palette;

void apple(Model& m, Vec3 center, Color color = red) {
    m.lathe(center, {{0.06f, -0.11f}, {0.13f, 0.02f}, {0.06f, 0.11f}}, color, 5);
}

/// Given a colour, it is in blossom and bears no fruit.
void appleTree(Site& site, Model& m) {
    const auto turned = m.at({}, {0, m.random.range(0.f, 360.f), 0});
    const Vec3 heart{0, 3.1f, 0}, radii{1.6f, 1.25f, 1.6f};
    m.limb({}, {0.1f, 2.3f, 0}, 0.24f, 0.15f, bark, 5);
    m.limb({0.05f, 1.3f, 0}, {-0.8f, 2.4f, 0}, 0.12f, 0.08f, bark, 4);
    // Crown and fruit both ask for the site's colour, each with its own default. One given colour
    // therefore covers both, and the apples pass for blossom.
    m.ball(heart, radii, weathered(m, site.color(leaf.shaded(1.1f)), 0.14f), 7);
    for (int at = 0; at < 15; ++at) {
        // The 15 steps of 24 degrees go once round the crown while the pitch cycles through three
        // values, so each height has five apples, 72 degrees apart. The factor 0.94 sinks them
        // slightly into the leaves.
        const Vec3 out = euler(std::array{-42.f, 18.f, -14.f}[at % 3], at * 24, 0) * axis::forward;
        apple(m, heart + out * radii * 0.94f, site.color(red).shaded(1.15f));
    }
    site.solid({}, {0.35f, 2, 0.35f});
}

void appleBasket(Site&, Model& m) {
    m.lathe({}, {{0.3f, 0}, {0.44f, 0.5f}}, rope, 7);
    apple(m, {0, 0.66f, 0});
    // Six apples in a ring, 60 degrees apart, lie a little lower than the one in the middle.
    for (int at = 0; at < 6; ++at)
        apple(m, aroundAxis(at * 60.f, axis::up) * Vec3{0.25f, 0.55f, 0}, weathered(m, red, 0.2f));
    for (const Vec3& windfall : {Vec3{0.6f, 0.08f, -0.2f}, Vec3{-0.3f, 0.08f, -0.6f}})
        apple(m, windfall);
}

/// A copper pot on a brick hearth, piped into a cask.
void ciderStill(Site& site, Model& m) {
    m.cylinder({}, 0.85f, 0.6f, darkStone);
    m.lathe({0, 0.6f, 0}, {{0.6f, 0}, {0.85f, 0.45f}, {0.7f, 1}, {0.25f, 1.35f}, {0.33f, 1.65f}, {0.08f, 1.95f}},
            copper, 10);
    // The pipe starts at 2.45, inside the neck that ends at 2.55, and comes down at x = 1.6, where
    // the cask stands. Move the two together.
    m.tube({{0, 2.45f, 0}, {0.5f, 2.7f, 0}, {1.4f, 2.1f, 0}, {1.6f, 1, 0}}, 0.08f, 0.06f, copper, 5);
    site.add({.kind = "barrel", .at = {1.6f, 0, 0}});
    site.solid({}, {1.3f, 1.8f, 1.3f});
    // Declared last, so that the glow touches the fire and not the copper or the stone.
    const auto burning = m.glowing();
    m.extrude({0, 0.05f, -0.8f}, archOutline({0.5f, 0.45f}), 0.14f, flame);
}

void scarecrow(Site& site, Model& m) {
    // The whole figure is drawn in this one frame, so post, clothes and head lean together.
    const auto leaning = m.at({}, {0, 0, m.random.range(-7.f, 7.f)});
    const Color shirt = site.color(blue);
    m.block({}, {0.1f, 2.2f, 0.1f}, darkWood);
    m.taperedBox({0, 1.25f, 0}, {0.62f, 0.3f}, {0.48f, 0.26f}, 0.85f, shirt);
    m.taperedBox({0, 0.95f, 0}, {0.7f, 0.1f}, {0.45f, 0.22f}, 0.3f, hay);
    m.box({0, 1.96f, 0}, {1.5f, 0.22f, 0.22f}, shirt);
    m.ball({0, 2.35f, 0}, {0.3f, 0.26f, 0.28f}, flame, 7);
    m.lathe({0, 2.53f, 0}, {{0.5f, 0}, {0.2f, 0.08f}, {0.04f, 0.45f}}, hay, 7);
    m.mirrored([&] {
        m.limb({0.75f, 1.96f, 0}, {1.05f, 1.88f, 0}, 0.05f, 0.15f, hay, 4);
        m.box({0.11f, 2.38f, -0.25f}, Vec3{0.09f}, coal);
    });
}

void pumpkins(Site&, Model& m) {
    for (int at = 0; at < 4; ++at) {
        // The angles fall in separate ranges, 0 to 40, 100 to 140 and so on, while the distance
        // grows from 0.3 to 0.9, so the pumpkins wind outwards.
        const Vec3 base = aroundAxis(at * 100 + m.random.range(0.f, 40.f), axis::up) * axis::right * (0.3f + at * 0.2f);
        const float radius = m.random.range(0.22f, 0.38f);
        // The middle is at 0.7 of the radius but the half height is 0.78, so each pumpkin sinks a
        // little into the ground.
        m.ball(base + axis::up * radius * 0.7f, {radius, radius * 0.78f, radius}, weathered(m, flame, 0.15f), 6);
        m.cone(base + axis::up * radius * 1.35f, 0.06f, 0.22f, pine, 3);
    }
}

void sunflowers(Site& site, Model& m) {
    const Vec3 size = site.size({2.4f, 1.6f, 0});
    // The default width of 2.4 gives 4 gaps and 5 plants; a wider bed gets more plants, not wider
    // gaps.
    spread(-size.x / 2, size.x / 2, 0.6f, [&](float x) {
        const float height = size.y * m.random.range(0.75f, 1.1f);
        const auto plant = m.at({x, 0, m.random.range(-0.3f, 0.3f)});
        m.cone({}, 0.05f, height, leaf, 3);
        m.mirrored([&] {
            m.sheet({{0, height * 0.4f, 0}, {0.2f, height * 0.66f, 0}, {0.4f, height * 0.5f, -0.1f}}, leaf);
        });
        // This frame is set inside the plant's, so the head follows the stem's place and its drawn
        // height.
        const auto head = m.at({0, height, -0.05f}, {20, m.random.range(-35.f, 5.f), 0});
        m.extrude({}, circleOutline(0.26f, 7), 0.03f, gold);
        panel(m, {0, 0, -0.03f}, Vec2{0.2f}, darkWood);
    });
}

void flowers(Site& site, Model& m) {
    const Vec3 size = site.size({2, 0, 1.2f});
    const Color petals = site.color(red);
    // The number follows the area: 2 by 1.2 gives 9.6, so 10 flowers, of which numbers 0, 3, 6 and
    // 9 are gold. The circle is stretched to the size, so the bed is an ellipse.
    for (int at = 0; at < roundToInt(size.x * size.z * 4); ++at) {
        const Vec2 place = m.random.insideCircle() * Vec2{size.x, size.z} * 0.5f;
        m.cone({place.x, 0, place.y}, 0.1f, 0.34f, grass, 3);
        m.lathe({place.x, 0.27f, place.y}, {{0.02f, 0}, {0.1f, 0.15f}}, at % 3 ? petals : gold, 4);
    }
}

void hedge(Site& site, Model& m) {
    const Vec3 size = site.size({0.8f, 0.8f, 4});
    // The hedge starts at the origin and runs along +z, so both the box and the solid are centred
    // at half its length.
    m.bevelBox({0, size.y / 2, size.z / 2}, size, 0.14f, lerp(leaf, pine, 0.45f));
    site.solid({0, 0, size.z / 2}, size);
}

void flourSacks(Site& site, Model& m) {
    for (const Vec3& center : {Vec3{-0.3f, 0.2f, 0}, Vec3{0.3f, 0.2f, 0}, Vec3{0, 0.56f, 0}}) {
        m.bevelBox(center, {0.6f, 0.42f, 0.95f}, 0.14f, weathered(m, canvas));
        // The blue band is 0.01 larger than the sack in width and height, so that it shows on the
        // surface.
        m.bevelBox(center, {0.61f, 0.43f, 0.34f}, 0.12f, blue);
    }
    site.solid({}, {1.2f, 0.75f, 0.95f});
}

void sheep(Site&, Model& m) {
    m.rock({0, 0.62f, 0}, {0.45f, 0.42f, 0.65f}, cream, 0.1f);
    m.box({0, 0.72f, -0.66f}, {0.22f, 0.24f, 0.36f}, coal, {-30, 0, 0});
    m.box({0, 0.84f, -0.56f}, {0.46f, 0.06f, 0.1f}, coal);
    m.mirrored([&] {
        // The legs are 0.4 high and the body's underside is near 0.2, so their tops are hidden in
        // the wool.
        for (const float z : {-0.28f, 0.3f})
            m.block({0.17f, 0, z}, {0.09f, 0.4f, 0.09f}, coal);
    });
}

void hens(Site&, Model& m) {
    for (int hen = 0; hen < 3; ++hen) {
        const Vec3 base = aroundAxis(hen * 130.f, axis::up) * axis::right * 0.6f;
        const auto frame = m.at(base, {0, m.random.range(0.f, 360.f), 0});
        m.profile({},
                  {{-0.04f, 0},
                   {0.04f, 0},
                   {0.2f, 0.2f},
                   {0.28f, 0.46f},
                   {0.04f, 0.32f},
                   {-0.1f, 0.5f},
                   {-0.22f, 0.48f},
                   {-0.2f, 0.2f}},
                  0.18f, hen == 1 ? rust : cream);
        // The red box sits on the head end of the outline above, which is near z = -0.16 at a
        // height of 0.5; a change to the outline has to move both boxes.
        m.box({0, 0.53f, -0.16f}, {0.05f, 0.1f, 0.12f}, red);
        m.box({0, 0.42f, -0.25f}, {0.05f, 0.05f, 0.1f}, gold);
    }
}

// The hedge, which alone here runs from its origin along +z, is also the only entry with the third
// value set.
constexpr PieceKind kinds[] = {
    {"appleTree", appleTree},
    {"appleBasket", appleBasket},
    {"ciderStill", ciderStill},
    {"scarecrow", scarecrow},
    {"pumpkins", pumpkins},
    {"sunflowers", sunflowers},
    {"flowers", flowers},
    {"hedge", hedge, true},
    {"flourSacks", flourSacks},
    {"sheep", sheep},
    {"hens", hens},
};

} // namespace

std::span<const PieceKind> farmPieces() {
    return kinds;
}

} // namespace dustmark::kit
