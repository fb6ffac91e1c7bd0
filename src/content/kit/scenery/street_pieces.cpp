/*
 * Builds the small pieces of streets, yards and graveyards, one free function to a piece, and
 * lists them by name in a constant table. A builder works from the origin at ground level and may
 * take its size, color or lettering from the site, which falls back on the value passed in. Meshes
 * go to the model; collision boxes, smoke and named spots go to the site. Random draws come from a
 * generator on the model that all pieces share, so adding or reordering a draw changes the look of
 * whatever is built later.
 */
#include "content/kit/figures/horse.h"
#include "content/kit/scenery/carpentry.h"
#include "content/kit/scenery/lettering.h"

// What furnishes a town's streets, yards and graveyard.
namespace dustmark::kit {
namespace {

using namespace palette;

void horse(Site&, Model& m) {
    // The frame lasts as long as this local does, so it has to be named even though nothing reads
    // it. The half turn reverses the mesh's x and z.
    const auto facing = m.at({}, {0, 180, 0});
    m.add(*horseMesh(static_cast<Coat>(m.random.range(0, 4))));
}

void safe(Site& site, Model& m) {
    const Color paint = site.color(rgb(0x2F5A4E));
    m.block({}, {0.9f, 0.12f, 0.8f}, coal);
    m.bevelBox({0, 0.72f, 0}, {1.05f, 1.24f, 0.95f}, 0.07f, paint);
    // The body's front face lies at z -0.475. Brass at -0.485 and paint at -0.5 each stand a
    // little prouder, so no two share a plane, and the smaller paint panel leaves a brass border
    // 0.05 wide.
    panel(m, {0, 0.72f, -0.485f}, {0.84f, 1.02f}, brass);
    panel(m, {0, 0.72f, -0.5f}, {0.74f, 0.92f}, paint.shaded(1.2f));
    m.rod({0, 0.8f, -0.5f}, {0, 0.8f, -0.57f}, 0.17f, silver, 8);
    m.box({0.2f, 0.48f, -0.54f}, {0.24f, 0.06f, 0.06f}, gold);
    site.solid({}, {1.05f, 1.34f, 0.95f});
}

void moneyBags(Site&, Model& m) {
    for (const Vec3& base : {Vec3{-0.3f, 0, 0}, Vec3{0.28f, 0, 0.15f}}) {
        // Profile points are radius, then height: the pinch to 0.07 at 0.58 is the tied neck, and
        // the sack flares again above it.
        m.lathe(base, {{0.2f, 0}, {0.31f, 0.2f}, {0.24f, 0.45f}, {0.07f, 0.58f}, {0.17f, 0.72f}}, canvas, 6);
        m.extrude(base + Vec3{0, 0.27f, -0.27f}, circleOutline(0.12f, 6), 0.08f, gold);
    }
    // The third bar starts at 0.11, the height of the two below, and lies across the gap between
    // them.
    for (const Vec3& base : {Vec3{0.05f, 0, -0.45f}, Vec3{0.3f, 0, -0.42f}, Vec3{0.17f, 0.11f, -0.44f}})
        m.taperedBox(base, {0.2f, 0.42f}, {0.13f, 0.34f}, 0.11f, gold);
}

/// A hole blown in a brick wall that stands on the piece's x axis.
void breach(Site& site, Model& m) {
    const Outline hole{{-1.1f, 0},    {-1.25f, 0.8f}, {-0.9f, 1.2f}, {-1.1f, 1.9f}, {-0.5f, 2.2f}, {-0.2f, 2.7f},
                       {0.35f, 2.3f}, {0.95f, 2.4f},  {0.85f, 1.6f}, {1.25f, 1.1f}, {1.05f, 0}};
    m.extrude({}, hole, 0.2f, coal);
    const Color brick = site.color(terracotta);
    for (const Vec2& corner : hole) {
        // C++ does not fix the order in which arguments are evaluated. Drawing the tilt in its own
        // statement, like the yaw below, keeps the sequence the same for a given seed.
        const Vec3 tilt = m.random.insideSphere() * 25.f;
        m.box({corner, -0.1f}, {0.5f, 0.22f, 0.3f}, weathered(m, brick, 0.2f), tilt);
        // Rubble mirrors the hole on the ground, and bricks from higher up land farther out: the
        // corner at (-0.2, 2.7) drops one at x -0.3, z -2.02.
        const Vec3 fallen{corner.x * 1.5f, 0.08f, -0.4f - corner.y * 0.6f};
        const float yaw = m.random.range(0.f, 180.f);
        m.box(fallen, {0.44f, 0.2f, 0.24f}, weathered(m, brick, 0.2f), {0, yaw, 0});
    }
}

/// For any wall that stands on the piece's x axis.
void nameBoard(Site& site, Model& m) {
    const Vec3 size = site.size({3.6f, 0.9f, 0});
    signboard(m, {0, size.y / 2, -0.08f}, {size.x, size.y}, site.sign("LIVERY"), site.color(cream), darkLeather);
}

void chimney(Site& site, Model& m) {
    const Vec3 size = site.size({0.8f, 1.5f, 0.8f});
    walls(site, size, Siding::Bricks, site.color(terracotta), site.color(terracotta).shaded(0.85f));
    m.block({0, size.y, 0}, {size.x + 0.3f, 0.16f, size.z + 0.3f}, stone);
    m.cylinder({0, size.y, 0}, 0.2f, 0.5f, coal, 6);
    // The pot starts at the top of the stack and is 0.5 tall, so smoke leaves its rim: 2.0 up for
    // the usual size.
    site.smoke({0, size.y + 0.5f, 0});
}

void piano(Site& site, Model& m) {
    m.block({}, {1.6f, 1.4f, 0.5f}, darkWood);
    m.block({0, 1.4f, 0}, {1.7f, 0.07f, 0.6f}, wood);
    m.block({0, 0.66f, -0.4f}, {1.6f, 0.12f, 0.4f}, darkWood);
    m.block({0, 0.76f, -0.43f}, {1.44f, 0.07f, 0.36f}, cream);
    // The cream slab ends at 0.76 + 0.07 = 0.83, which is where the dark keys begin.
    spread(-0.6f, 0.6f, 0.15f, [&](float x) { m.block({x, 0.83f, -0.38f}, {0.06f, 0.04f, 0.2f}, coal); });
    m.mirrored([&] { m.block({0.72f, 0, -0.52f}, {0.1f, 0.66f, 0.1f}, wood); });
    panel(m, {0, 1.12f, -0.265f}, {0.5f, 0.32f}, cream);
    site.solid({}, {1.6f, 1.45f, 0.5f});
}

void anvil(Site&, Model& m) {
    m.cylinder({}, 0.36f, 0.5f, bark, 7);
    // A side view, with x along the anvil: the horn reaches -0.62 while the heel stops at 0.4. It
    // is set at 0.5, the top of the block.
    const Outline side{{-0.28f, 0},   {0.28f, 0},      {0.12f, 0.18f}, {0.4f, 0.3f},
                       {0.4f, 0.42f}, {-0.62f, 0.42f}, {-0.12f, 0.18f}};
    m.extrude({0, 0.5f, 0}, side, 0.26f, iron);
}

void luggage(Site&, Model& m) {
    m.bevelBox({0, 0.3f, 0}, {1.2f, 0.6f, 0.7f}, 0.07f, plum);
    // The straps are 0.02 taller and deeper than the trunk, so they show 0.01 proud on every face
    // they cross.
    m.mirrored([&] { m.box({0.35f, 0.3f, 0}, {0.09f, 0.62f, 0.72f}, brass); });
    m.bevelBox({-0.1f, 0.75f, 0}, {0.8f, 0.3f, 0.5f}, 0.05f, leather, {0, 20, 0});
    m.cylinder({0.95f, 0, -0.1f}, 0.27f, 0.4f, teal);
}

void washing(Site& site, Model& m) {
    const Vec3 size = site.size({0, 2.3f, 5});
    for (const float z : {0.f, size.z})
        m.block({0, 0, z}, {0.1f, size.y + 0.15f, 0.1f}, greyWood);
    m.rod({0, size.y, 0}, {0, size.y, size.z}, 0.02f, rope, 3);
    constexpr Color dyes[] = {cream, blue, canvas, red, mustard};
    // Counts across the calls of the lambda, so the dyes come in turn and start over after the
    // last.
    std::size_t hung = 0;
    // Staying 0.7 from each post leaves room for a sheet, which reaches at most 0.4 from its
    // middle. With the usual height of 2.3 the hems hang between 1.15 and 1.6.
    spread(0.7f, size.z - 0.7f, 0.95f, [&](float z) {
        const float hem = size.y - m.random.range(0.7f, 1.15f);
        m.sheet({{0, size.y, z - 0.36f}, {0, size.y, z + 0.36f}, {0.15f, hem, z + 0.4f}, {0.1f, hem, z - 0.33f}},
                dyes[hung++ % std::size(dyes)]);
    });
}

void pickets(Site& site, Model& m) {
    const Vec3 size = site.size({0, 0.95f, 5});
    const Color paint = site.color(cream);
    m.beam({0.05f, size.y * 0.55f, 0}, {0.05f, size.y * 0.55f, size.z}, {0.05f, 0.1f}, paint.shaded(0.8f));
    spread(0, size.z, 0.36f, [&](float z) {
        // Made anew in each call, so every picket tips about its own foot, along the line of the
        // fence, and no lean carries over to the next.
        const auto leaning = m.at({0, 0, z}, {m.random.range(-5.f, 5.f), 0, 0});
        m.sheet(
            {{0, 0, -0.09f}, {0, size.y - 0.14f, -0.09f}, {0, size.y, 0}, {0, size.y - 0.14f, 0.09f}, {0, 0, 0.09f}},
            weathered(m, paint));
    });
}

/// It leans back, as at the undertaker's door.
void coffin(Site& site, Model& m) {
    const auto leaning = m.at({}, {12, 0, 0});
    m.extrude({}, {{-0.22f, 0}, {0.22f, 0}, {0.42f, 1.45f}, {0.24f, 2}, {-0.24f, 2}, {-0.42f, 1.45f}}, 0.4f,
              site.color(wood), 0.04f);
    panel(m, {0, 1.3f, -0.215f}, {0.08f, 0.66f}, cream);
    panel(m, {0, 1.42f, -0.22f}, {0.38f, 0.08f}, cream);
}

void openGrave(Site&, Model& m) {
    patch(m, {0, 0.05f, 0}, {1, 2}, darkLeather);
    m.rock({1.1f, 0.05f, 0}, {0.7f, 0.55f, 1.1f}, dirt, 0.15f);
    // From here on positions are the shovel's own, with the blade at the origin and the handle
    // going up. Anything that belongs to the grave has to be added before this.
    const auto shovel = m.at({1.1f, 0.45f, -0.2f}, {0, 0, -14});
    m.block({}, {0.28f, 0.36f, 0.04f}, steel);
    m.cylinder({}, 0.035f, 1.3f, paleWood, 4);
    m.block({0, 1.3f, 0}, {0.24f, 0.06f, 0.06f}, paleWood);
}

void tomb(Site& site, Model& m) {
    const Color marble = site.color(silver);
    m.block({}, {1.3f, 0.25f, 1.3f}, stone);
    m.bevelBox({0, 0.65f, 0}, {0.95f, 0.85f, 0.95f}, 0.05f, marble);
    m.taperedBox({0, 1.05f, 0}, {0.6f, 0.6f}, {0.34f, 0.34f}, 1.5f, marble);
    m.taperedBox({0, 2.55f, 0}, {0.34f, 0.34f}, {0.02f, 0.02f}, 0.3f, marble);
    letter(m, {0, 0.68f, -0.49f}, {0.7f, 0.3f}, site.sign("RIP"), darkStone);
    // Stops at 1.1, the top of the lower block; the shaft above it blocks nothing.
    site.solid({}, {0.95f, 1.1f, 0.95f});
}

void gallows(Site& site, Model& m) {
    const Vec3 size = site.size({3.4f, 1.5f, 2.6f});
    // The usual size gives a beam at 1.5 + 3.2 = 4.7 and a post 1.45 to the side, just inside the
    // deck's edge.
    const float top = size.y + 3.2f, post = size.x / 2 - 0.25f;
    walls(site, {size.x - 0.3f, size.y - 0.1f, size.z - 0.3f}, Siding::UprightBoards, greyWood, darkWood);
    deck(site, {0, size.y, 0}, {size.x, size.z});
    ladder(m, {-size.x / 4, 0, -size.z / 2 - 0.6f}, {-size.x / 4, size.y, -size.z / 2});
    m.block({-post, size.y, 0.6f}, {0.26f, top - size.y, 0.26f}, darkWood);
    m.beam({-post - 0.3f, top, 0.6f}, {0.6f, top, 0.6f}, {0.24f, 0.24f}, darkWood);
    m.beam({-post, top - 0.9f, 0.6f}, {-post + 0.9f, top, 0.6f}, {0.14f, 0.14f}, wood);
    m.rod({0.35f, top, 0.6f}, {0.35f, top - 0.8f, 0.6f}, 0.04f, rope, 4);
    site.spot("deck", {0, size.y, -0.4f});
    // A quarter turn stands the ring upright. It hangs 0.2 below the rope's end, about its own
    // radius, so the two meet.
    const auto upright = m.at({0.35f, top - 1, 0.6f}, {90, 0, 0});
    m.ring({}, 0.22f, 0.15f, 0.07f, rope, 8);
}

// The flag marks the two pieces that start at z 0 and run to the depth of their size; the others
// stand around the origin.
constexpr PieceKind kinds[] = {
    {"horse", horse},         {"safe", safe},           {"moneyBags", moneyBags},   {"breach", breach},
    {"nameBoard", nameBoard}, {"chimney", chimney},     {"piano", piano},           {"anvil", anvil},
    {"luggage", luggage},     {"coffin", coffin},       {"washing", washing, true}, {"pickets", pickets, true},
    {"tomb", tomb},           {"openGrave", openGrave}, {"gallows", gallows},
};

} // namespace

std::span<const PieceKind> streetPieces() {
    return kinds;
}

} // namespace dustmark::kit
