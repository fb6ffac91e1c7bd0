/*
 * Draws the small props of a camp or street and registers their solids and lamps. Some builders
 * only group others: crates and barrels add finished pieces to the site instead of drawing. Order
 * matters within a builder, because a scope from m.at or m.glowing, like a change to the pen,
 * affects what is drawn after it. The table at the end ties names to builders.
 */
#include "content/kit/scenery/carpentry.h"

namespace dustmark::kit {
namespace {

using namespace palette;

void barrel(Site& site, Model& m) {
    m.pen.variation = 0.12f;
    m.lathe({}, {{0.34f, 0}, {0.43f, 0.35f}, {0.43f, 0.68f}, {0.34f, 1.03f}}, site.color(wood), 9);
    // The staves measure about 0.39 to 0.41 at these heights, so the hoops at 0.425 stand out from
    // them.
    for (const float y : {0.2f, 0.76f})
        m.cylinder({0, y, 0}, 0.425f, 0.07f, iron, 9);
    m.cylinder({0, 1.02f, 0}, 0.29f, site.climate.snowy() ? 0.09f : 0.02f, site.climate.snowy() ? snow : darkWood, 9);
    site.solid({}, {0.72f, 1.03f, 0.72f});
}

void crate(Site& site, Model& m) {
    const Vec3 size = site.size(Vec3{1.f});
    const Color color = site.color(paleWood), batten = color.shaded(0.76f);
    // The boards are set 0.03 behind the crate's nominal sides. Rails at 0.005 and the diagonal at
    // 0.015 lie in front of them, with the diagonal's ends tucked behind the rails.
    m.block({}, size - Vec3{0.06f, 0.02f, 0.06f}, color);
    eachWall(m, size, [&](Side, float width) {
        const float half = width / 2 - 0.06f, low = 0.12f, high = size.y - 0.12f;
        // Only the +x end of a wall gets a post; the next wall supplies the other corner.
        m.block({half, 0, 0.06f}, {0.13f, size.y, 0.13f}, batten);
        for (const float y : {0.06f, size.y - 0.06f})
            panel(m, {0, y, 0.005f}, {width, 0.12f}, batten);
        m.face({{-half, low, 0.015f}, {-half, low + 0.16f, 0.015f}, {half, high, 0.015f}, {half, high - 0.16f, 0.015f}},
               batten);
    });
    snowCap(site, {0, size.y, 0}, {size.x, size.z});
    site.solid({}, size);
}

void crates(Site& site, Model&) {
    site.add({.kind = "crate", .at = {-0.55f, 0, 0}, .yaw = 5});
    site.add({.kind = "crate", .at = {0.58f, 0, 0.1f}, .yaw = -8, .color = wood});
    // Rests at 1, the default height of the two crates below.
    site.add({.kind = "crate", .at = {-0.1f, 1, 0.05f}, .yaw = 18, .scale = 0.8f});
}

void barrels(Site& site, Model&) {
    site.add({.kind = "barrel", .at = {-0.46f, 0, 0}});
    site.add({.kind = "barrel", .at = {0.46f, 0, 0.1f}, .color = greyWood});
    site.add({.kind = "barrel", .at = {0, 0, 0.8f}, .scale = 1.1f});
}

void hayBale(Site& site, Model& m) {
    m.bevelBox({0, 0.38f, 0}, {1.5f, 0.76f, 0.85f}, 0.1f, hay);
    // The straps are 0.02 larger than the bale, so they show 0.01 all round instead of vanishing
    // inside it.
    m.mirrored([&] { m.box({0.38f, 0.38f, 0}, {0.05f, 0.78f, 0.87f}, leather); });
    snowCap(site, {0, 0.76f, 0}, {1.3f, 0.7f});
    site.solid({}, {1.5f, 0.76f, 0.85f});
}

void haystack(Site& site, Model& m) {
    m.pen.variation = 0.12f;
    m.lathe({}, {{1.4f, 0}, {1.5f, 0.7f}, {1.15f, 1.6f}, {0.5f, 2.3f}, {0.05f, 2.5f}}, hay, 9);
    m.cylinder({0, 2.3f, 0}, 0.05f, 0.8f, darkWood, 4);
    site.solid({}, {2.2f, 1.8f, 2.2f});
}

void sandbags(Site& site, Model& m) {
    const Vec3 size = site.size({2.6f, 0.85f, 0.6f});
    for (int row = 0; row < roundToInt(size.y / 0.28f); ++row) {
        // Odd rows are pulled in by 0.3 at both ends, so that the joints are staggered. With a
        // length of 2.6 the bags' middles reach 0.9, then 0.6; half a bag more, 0.39, still stays
        // within 1.3.
        const float reach = size.x / 2 - 0.4f - row % 2 * 0.3f;
        spread(-reach, reach, 0.72f, [&](float x) {
            // Rows rise by 0.27 while a bag is 0.31 thick, so they sink into each other without
            // gaps.
            m.bevelBox({x, 0.15f + row * 0.27f, 0}, {0.78f, 0.31f, size.z}, 0.11f, weathered(m, rope, 0.12f),
                       {0, x * 5, 0});
        });
    }
    site.solid({}, size);
}

void trough(Site& site, Model& m) {
    // The extra 0.1 of length closes the corners where two boards meet.
    eachWall(m, {2.2f, 0, 0.8f}, [&](Side, float width) { m.block({}, {width + 0.1f, 0.62f, 0.1f}, greyWood); });
    patch(m, {0, 0.5f, 0}, {2.2f, 0.8f}, water);
    site.solid({}, {2.2f, 0.62f, 0.8f});
}

void well(Site& site, Model& m) {
    m.pen.variation = 0.14f;
    m.ring({0, 0.45f, 0}, 1, 0.7f, 0.9f, stone, 10);
    // Slightly wider than the ring's inner radius of 0.7, so its edge is hidden in the stone.
    m.cylinder({}, 0.75f, 0.5f, glass, 10);
    m.mirrored([&] { m.block({0.85f, 0.9f, 0}, {0.14f, 1.5f, 0.14f}, darkWood); });
    m.rod({-1, 1.85f, 0}, {1, 1.85f, 0}, 0.08f, wood);
    // Bucket and rope in one profile: the thin upper part ends at 1.25 + 0.6 = 1.85, the height of
    // the rod.
    m.lathe({0, 1.25f, 0}, {{0.14f, 0}, {0.19f, 0.3f}, {0.015f, 0.31f}, {0.015f, 0.6f}}, steel, 6);
    site.solid({}, {1.7f, 0.9f, 1.7f});
    // Turns the ridge to run along x, over both posts. It comes last because it would turn
    // everything drawn after it.
    const auto across = m.at({0, 2.35f, 0}, {0, 90, 0});
    m.gable({}, {1.9f, 0.65f, 2.4f}, site.climate.snowy() ? snow : terracotta);
}

void cardTable(Site& site, Model& m) {
    m.lathe({}, {{0.4f, 0}, {0.08f, 0.12f}, {0.08f, 0.72f}, {0.8f, 0.74f}, {0.8f, 0.82f}}, darkWood, 10);
    m.cylinder({0, 0.82f, 0}, 0.68f, 0.015f, green, 10);
    // In a seat's own frame +z points away from the table, so cards, chips and stool need one set
    // of numbers for all three places.
    for (const float angle : {70.f, 170.f, 290.f}) {
        const auto seat = m.at({}, {0, angle, 0});
        patch(m, {0, 0.85f, 0.42f}, {0.16f, 0.22f}, cream);
        m.cylinder({0.24f, 0.83f, 0.3f}, 0.06f, 0.08f, gold, 5);
        m.lathe({0, 0, 1.15f}, {{0.2f, 0}, {0.12f, 0.42f}, {0.26f, 0.43f}, {0.26f, 0.5f}}, wood, 6);
    }
    site.solid({}, {1.1f, 0.82f, 1.1f});
}

void lampPost(Site& site, Model& m) {
    m.block({}, {0.15f, 3.2f, 0.15f}, darkWood);
    m.beam({-0.15f, 3.05f, 0}, {0.7f, 3.05f, 0}, {0.1f, 0.1f}, darkWood);
    lantern(site, {0.55f, 2.65f, 0});
}

void telegraph(Site& site, Model& m) {
    // Below zero means that there is no earlier pole; real positions start at 0.
    float last = -1;
    spread(0, site.size({0, 0, 12}).z, 12, [&](float z) {
        m.limb({0, 0, z}, {0, 6.5f, z}, 0.14f, 0.1f, bark, 5);
        m.box({0, 5.9f, z}, {1.6f, 0.12f, 0.12f}, bark);
        m.mirrored([&] {
            m.cylinder({0.65f, 5.95f, z}, 0.06f, 0.16f, teal, 4);
            // The wire runs back to the pole before and dips from 6.1 to 5.6 halfway, so the first
            // pole draws none.
            if (last >= 0)
                m.tube({{0.65f, 6.1f, last}, {0.65f, 5.6f, (last + z) / 2}, {0.65f, 6.1f, z}}, 0.018f, 0.018f, coal, 3);
        });
        // Must stay after the mirrored call: that draws both sides, and an update inside it would
        // leave the second wire with no length.
        last = z;
    });
}

void signpost(Site& site, Model& m) {
    m.block({0, 0, 0.12f}, {0.14f, 2.1f, 0.14f}, darkWood);
    // Opened after the post is drawn, so the board alone hangs askew.
    const auto askew = m.at({0, 1.65f, 0}, {0, 0, 5});
    signboard(m, {}, {2, 0.62f}, site.sign("KEEP OUT"), site.color(paleWood), darkLeather);
}

void hitchingRail(Site&, Model& m) {
    m.mirrored([&] { m.cylinder({1.1f, 0, 0}, 0.09f, 1.05f, bark, 5); });
    m.rod({-1.35f, 1, 0}, {1.35f, 1, 0}, 0.07f, wood, 5);
}

void campfire(Site& site, Model& m) {
    site.lamp({0, 1, 0}, 4.6f);
    for (int at = 0; at < 7; ++at) {
        const Vec3 out = aroundAxis(at * 360.f / 7, axis::up) * axis::right;
        m.rock(out * 0.62f + Vec3{0, 0.08f, 0}, Vec3{0.19f}, darkStone);
        // The sticks start on a ring and share one end point 0.4 up, which makes the cone of the
        // fire.
        m.rod(out * 0.42f, {0, 0.4f, 0}, 0.06f, darkLeather, 4);
    }
    // Stones and sticks are finished by now, so the glow is limited to the flames.
    const auto burning = m.glowing();
    m.lathe({0, 0.12f, 0}, {{0.15f, 0}, {0.3f, 0.25f}, {0.01f, 0.95f}}, flame, 5);
    m.lathe({0.05f, 0.12f, -0.16f}, {{0.1f, 0}, {0.2f, 0.18f}, {0.01f, 0.6f}}, gold, 5);
}

void grave(Site&, Model& m) {
    m.taperedBox({0, 0, -0.8f}, {0.9f, 1.7f}, {0.55f, 1.3f}, 0.18f, dirt);
    // The mound is drawn before this and stays flat; the tilt of up to 9 degrees applies to
    // whichever marker is chosen, a stone or a wooden cross.
    const auto leaning = m.at({}, {0, 0, m.random.range(-9.f, 9.f)});
    if (m.random.chance(0.5f))
        return m.extrude({}, archOutline({0.7f, 1}), 0.18f, stone);
    m.block({}, {0.14f, 1.3f, 0.08f}, greyWood);
    m.box({0, 0.92f, -0.03f}, {0.75f, 0.14f, 0.08f}, greyWood);
}

void skull(Site&, Model& m) {
    // The skull is modelled upright and tipped by 62 degrees as a whole, so the numbers below are
    // those of a standing one.
    const auto lying = m.at({0, 0.05f, -0.3f}, {62, 0, 0});
    m.taperedBox({}, {0.16f, 0.12f}, {0.36f, 0.22f}, 0.55f, bone);
    m.mirrored([&] {
        m.tube({{0.14f, 0.5f, 0}, {0.5f, 0.52f, -0.05f}, {0.68f, 0.7f, -0.28f}}, 0.06f, 0.015f, bone, 4);
        panel(m, {0.08f, 0.36f, -0.11f}, {0.08f, 0.1f}, coal);
    });
}

constexpr PieceKind kinds[] = {
    {"barrel", barrel},     {"barrels", barrels},           {"crate", crate},       {"crates", crates},
    {"hay", hayBale},       {"haystack", haystack},         {"sandbags", sandbags}, {"trough", trough},
    {"well", well},         {"cardTable", cardTable},       {"lampPost", lampPost}, {"telegraph", telegraph, true},
    {"signpost", signpost}, {"hitchingRail", hitchingRail}, {"campfire", campfire}, {"grave", grave},
    {"skull", skull},
};

} // namespace

std::span<const PieceKind> propPieces() {
    return kinds;
}

} // namespace dustmark::kit
