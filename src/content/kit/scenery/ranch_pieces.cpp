/*
 * Builds the shapes of ranch buildings, fences, fields and a cow out of simple solids. Each
 * builder draws into the model around the middle of its base, with y = 0 at the foot and the front
 * towards -z, and tells the site about colliders, standing spots and turning parts. Frames taken
 * from `m.at` stay in force until their variable goes out of scope, so the order and the braces
 * decide what a coordinate is measured from. The table at the end ties names to builders, and
 * `Site::add` calls them with the piece's frame already set.
 */
#include "content/kit/scenery/carpentry.h"

namespace dustmark::kit {
namespace {

using namespace palette;

void barnDoor(Model& m, Vec2 center, Vec2 size, Color color) {
    const auto frame = m.at({center, -0.08f});
    m.box({}, {size, 0.1f}, cream);
    panel(m, {0, 0, -0.065f}, size - 0.3f, color.shaded(0.85f));
    // Measured from the leaf's own middle, which the frame makes the origin. A 2.1 by 3.2 leaf
    // gives (0.93, 1.48), and mirroring the one diagonal about that middle completes the X.
    const Vec2 corner = size * 0.5f - 0.12f;
    m.mirrored([&] { m.beam({-corner, -0.08f}, {corner, -0.08f}, {0.05f, 0.15f}, cream); });
}

void barn(Site& site, Model& m) {
    const Vec3 size = site.size({8.5f, 4.6f, 10});
    const Color paint = site.color(barnRed);
    const float half = size.x / 2, loft = 3.7f;
    walls(site, size, Siding::UprightBoards, paint, cream);

    // Half of the roof's profile, with heights counted from the top of the walls. At the usual
    // width of 8.5 the eave is at x = 4.6, the knee at 2.55 and the ridge at 0, so the slope
    // breaks at the knee.
    const Vec2 eave{half + 0.35f, -0.35f}, knee{half * 0.6f, 2.3f}, ridge{0, 3.5f};
    m.extrude({0, size.y, 0}, {{half, 0}, knee, ridge, {-knee.x, knee.y}, {-half, 0}}, size.z, paint);
    // One box stands in for the bent roof. It ends 2.6 above the walls, so the top 0.9 of the
    // ridge does not collide.
    site.solid({0, size.y, 0}, {size.x * 0.65f, 2.6f, size.z});
    m.mirrored([&] {
        for (const auto& [low, high] : {std::pair{eave, knee}, std::pair{knee, ridge}}) {
            const Vec3 from{low.x, size.y + low.y + 0.1f, 0}, to{high.x, size.y + high.y + 0.1f, 0};
            const Vec3 toGable{0, 0, -size.z / 2 - 0.45f};
            // A single beam is a whole slope: its width runs along the barn's depth, 10.8 for a
            // depth of 10, which leaves an overhang of 0.4 at each gable. The trim sits at 0.45 to
            // cover that edge.
            m.beam(from, to, {size.z + 0.8f, 0.2f}, site.climate.snowy() ? snow : darkStone);
            m.beam(from + toGable, to + toGable, {0.12f, 0.3f}, cream);
        }
    });
    eachWall(m, size, [&](Side side, float width) {
        if (side != Side::Front)
            spread(-width * 0.3f, width * 0.3f, 3, [&](float x) { window(site, {x, 2.6f}, cream, {0.8f, 0.8f}); });
    });

    // From here to the end of the builder, z = 0 is the face of the front wall and negative z is
    // outside it.
    const auto front = m.at({0, 0, -size.z / 2});
    for (const float x : {-1.05f, 1.05f})
        barnDoor(m, {x, 1.6f}, {2.1f, 3.2f}, paint);
    m.block({0, loft, -0.03f}, {2.1f, 2.6f, 0.1f}, cream);
    // A panel is placed by its middle but a block by its foot, so half the height of 2.44 is added
    // to rest both on the loft's floor.
    panel(m, {0, loft + 1.22f, -0.1f}, {1.8f, 2.44f}, darkLeather);
    deck(site, {0, loft, -0.8f}, {3.6f, 1.6f});
    m.beam({0, size.y + 2.7f, 0}, {0, size.y + 2.7f, -1.6f}, {0.18f, 0.18f}, darkWood);
    site.spot("loft", {0, loft, -0.9f});
}

void silo(Site& site, Model& m) {
    // Only the height can be built to measure; the zeros for width and depth are never read.
    const float height = site.size({0, 8, 0}).y;
    m.pen.variation = 0.1f;
    m.cylinder({}, 1.8f, height, site.color(silver), 12);
    spread(1, height - 0.2f, 1.7f, [&](float y) { m.cylinder({0, y, 0}, 1.85f, 0.12f, steel, 12); });
    m.lathe({0, height, 0}, {{2, 0}, {1.6f, 0.9f}, {0.8f, 1.5f}, {0.05f, 1.7f}}, barnRed, 12);
    ladder(m, {0, 0, -1.9f}, {0, height, -1.9f});
    // A square of 3 against a round wall of radius 1.8: the sides lie 0.3 inside the wall and the
    // corners about 0.3 outside. The dome does not collide.
    site.solid({}, {3, height, 3});
}

/// A house with its long side and a veranda to the front.
void farmhouse(Site& site, Model& m) {
    const Vec3 size = site.size({8.5f, 3.4f, 6});
    const Color paint = site.color(cream);
    walls(site, size, Siding::Boards, paint, green);
    {
        // The roof's ridge runs along its own z, so a quarter turn lays it along the house's long
        // side. That is why width and depth change places in the call. The frame has to end before
        // the chimney, which is placed in the house's own axes.
        const auto across = m.at({}, {0, 90, 0});
        pitchedRoof(site, {0, size.y, 0}, {size.z, 2.3f, size.x}, rgb(0x56707F), paint);
    }
    m.block({size.x * 0.3f, size.y, 0.6f}, {0.8f, 3.1f, 0.8f}, terracotta);
    eachWall(m, size, [&](Side, float width) {
        for (const float x : {-width * 0.29f, width * 0.29f})
            window(site, {x, 1.8f}, green);
    });
    const auto front = m.at({0, 0, -size.z / 2});
    door(m, 0, barnRed, green, {1.1f, 2.3f});
    deck(site, {0, 0.25f, -1.1f}, {size.x, 2.2f});
    // Starting each half at x = 1.1 leaves a gap of 2.2 in front of the door.
    m.mirrored([&] { railing(m, {1.1f, 0.25f, -2.1f}, {size.x / 2 - 0.1f, 0.25f, -2.1f}, cream); });
    site.spot("porch", {0, 0.25f, -1.3f});
}

void watermill(Site& site, Model& m) {
    const Vec3 size = site.size({5.5f, 5, 6});
    walls(site, size, Siding::Bricks, site.color(stone), darkWood);
    pitchedRoof(site, {0, size.y, 0}, {size.x, 2.4f, size.z}, terracotta, wood);
    const auto front = m.at({0, 0, -size.z / 2});
    door(m, -size.x / 4, wood, darkWood);
    window(site, {-size.x / 4, 4}, darkWood, {0.8f, 0.9f});
    signboard(m, {0, size.y + 0.6f, -0.08f}, {2.6f, 0.8f}, site.sign("MILL"), cream, darkLeather);

    constexpr float gallery = 2.8f, flume = 4.1f;
    // The gallery must stop short of the wheel. At the usual width the hub is at x = 1.65 and the
    // paddles reach 2.175 from it, to -0.525, while the gallery ends at -0.75. A change to the
    // wheel's radius has to be carried over here.
    const float galleryEnd = size.x * 0.3f - 2.4f;
    deck(site, {(galleryEnd - size.x / 2) / 2, gallery, -0.7f}, {galleryEnd + size.x / 2, 1.4f}, wood);
    railing(m, {-size.x / 2, gallery, -1.35f}, {galleryEnd, gallery, -1.35f}, darkWood);
    site.spot("gallery", {(galleryEnd - size.x / 2) / 2, gallery, -0.75f});

    // The flume ends 0.5 to the right of the hub, and its underside at 4.1 just clears the top of
    // the wheel at 3.975. The falling water goes down to 3.7, in among the paddles.
    const float spout = size.x * 0.3f + 0.5f;
    m.block({spout + 4, flume, -0.6f}, {8, 0.4f, 0.8f}, wood);
    spread(spout + 2.4f, spout + 7.6f, 2.6f, [&](float x) { m.block({x, 0, -0.6f}, {0.2f, flume, 0.5f}, darkWood); });
    {
        // The braces keep the glow to the water; the wheel and the wood stay outside it.
        const auto shimmer = m.glowing(0.3f);
        patch(m, {spout + 4, flume + 0.42f, -0.6f}, {8, 0.6f}, water);
        m.extrude({spout, flume, -0.6f}, {{0, 0.42f}, {-0.4f, 0.25f}, {-0.65f, -0.4f}, {-0.15f, -0.4f}, {0, 0}}, 0.55f,
                  lerp(water, cream, 0.45f));
    }
    // The mesh is cached under its name, so it must not depend on the site, the colour or the
    // size. The lambda captures nothing.
    const MeshPtr paddles = cachedMesh("MillWheel", [](Model& w) {
        // Rings are drawn around y. This turn points their axis along z, the axis that a rotor
        // spins about.
        const auto flatOn = w.at({}, {90, 0, 0});
        for (const float y : {-0.35f, 0.35f})
            w.ring({0, y, 0}, 2, 1.7f, 0.1f, darkWood, 12);
        // Twelve steps of 30 degrees close the circle. The first three also add a bar right across
        // the wheel, whose own turn comes on top of the frame's: 0, 60 and 120 degrees, which
        // makes six even spokes.
        for (int paddle = 0; paddle < 12; ++paddle) {
            const auto turned = w.at({}, {0, paddle * 30, 0});
            w.box({1.85f, 0, 0}, {0.65f, 0.7f, 0.08f}, wood);
            if (paddle < 3)
                w.box({}, {3.6f, 0.14f, 0.14f}, wood, {0, paddle * 30, 0});
        }
    });
    site.rotor({size.x * 0.3f, 1.8f, -0.6f}, paddles, 11);
}

/// Two storeys behind a portico, whose balcony runs between the columns.
void mansion(Site& site, Model& m) {
    // Fixed measures: a size given with the piece has no effect here.
    constexpr Vec3 size{14.f, 6.4f, 8.f};
    constexpr float storey = 3.3f, reach = 2.4f, half = 3.9f;
    const Color paint = site.color(mustard), slate = rgb(0x56707F);
    walls(site, size, Siding::Boards, paint, cream);
    m.block({0, size.y, 0}, {size.x + 0.6f, 0.3f, size.z + 0.6f}, cream);
    m.taperedBox({0, size.y + 0.3f, 0}, {size.x + 0.8f, size.z + 0.8f}, {size.x - 4, 2}, 2.4f, slate);
    m.mirrored([&] { m.block({5, size.y, 0}, {0.9f, 3.4f, 0.9f}, terracotta); });

    const auto front = m.at({0, 0, -size.z / 2});
    door(m, 0, darkWood, cream, {1.7f, 2.6f});
    window(site, {0, storey + 1.5f}, cream, {1.4f, 1.7f});
    for (const float x : {-5.5f, -2.6f, 2.6f, 5.5f})
        for (const float y : {1.7f, storey + 1.5f}) {
            window(site, {x, y}, cream, {0.9f, 1.6f});
            for (const float side : {-0.78f, 0.78f})
                panel(m, {x + side, y, -0.04f}, {0.4f, 1.7f}, pine);
        }
    deck(site, {0, 0.2f, -reach / 2}, {2 * half + 0.8f, reach}, silver);
    deck(site, {0, storey, -reach / 2}, {2 * half, reach - 0.2f}, cream);
    railing(m, {-half, storey, 0.2f - reach}, {half, storey, 0.2f - reach}, cream, 0.4f);
    // Four columns 2.6 apart, with the door in the middle gap. They start on the porch at 0.2 and
    // their profile is size.y - 0.2 high, so they end exactly where the portico's roof begins.
    for (const float x : {-half, -half / 3, half / 3, half})
        m.lathe({x, 0.2f, 0.25f - reach},
                {{0.38f, 0}, {0.38f, 0.25f}, {0.26f, 0.35f}, {0.21f, size.y - 0.6f}, {0.38f, size.y - 0.2f}}, cream);
    // Centred on the front wall and twice as deep as the portico: the front half covers the
    // columns and the back half runs into the main roof.
    pitchedRoof(site, {0, size.y, 0}, {2 * half + 0.8f, 2, 2 * reach}, slate, cream);
    signboard(m, {0, size.y + 0.55f, -reach - 0.06f}, {3.6f, 0.8f}, site.sign("LONGHORN"), pine, gold);
    site.spot("porch", {0, 0.2f, -1.4f});
    site.spot("balcony", {0, storey, -1.6f});
}

void fence(Site& site, Model& m) {
    const Color color = site.color(greyWood);
    // Below zero means that there is no post yet. Posts stand at z = 0 or beyond, so the value
    // cannot be mistaken for one.
    float last = -1;
    spread(0, site.size({0, 0, 6}).z, 2.1f, [&](float z) {
        const float lean = m.random.range(-4.f, 4.f);
        m.box({0, 0.58f, z}, {0.16f, 1.2f, 0.16f}, weathered(m, color.shaded(0.85f)), {lean, 0, 0});
        snowCap(site, {0, 1.17f, z}, {0.16f, 0.16f});
        for (const float y : {0.45f, 0.92f})
            if (last >= 0) {
                // Shade and sag are separate statements because C++ leaves the order of evaluating
                // arguments open, and both calls work on the model.
                const Color shade = weathered(m, color);
                const float sag = m.random.range(-0.05f, 0.05f);
                m.beam({0, y + sag, last}, {0, y, z}, {0.06f, 0.15f}, shade);
            }
        // Only after both rails, which still need the previous post; set earlier, they would have
        // no length.
        last = z;
    });
}

/// Boards on piles, low enough to walk onto: a bridge, a jetty or a station's platform.
void boardwalk(Site& site, Model& m, bool railings) {
    const Vec3 size = site.size({3, 0.3f, 8});
    {
        // The walk starts at z = 0, so the frame moves to the middle of its length, and a quarter
        // turn lays the deck's width along it. Length and width therefore change places in the
        // call.
        const auto across = m.at({0, 0, size.z / 2}, {0, 90, 0});
        deck(site, {0, size.y, 0}, {size.z, size.x}, site.color(paleWood));
    }
    m.mirrored([&] {
        const float edge = size.x / 2 - 0.05f;
        spread(0.2f, size.z - 0.2f, 2.4f, [&](float z) { m.cylinder({edge, 0, z}, 0.14f, size.y + 0.3f, bark, 6); });
        if (railings)
            railing(m, {edge, size.y, 0.2f}, {edge, size.y, size.z - 0.2f}, wood, 1.2f);
    });
    site.spot("deck", {0, size.y, size.z / 2});
}

void cornfield(Site& site, Model& m) {
    const Vec3 size = site.size({6, 1.3f, 5});
    spread(-size.z / 2, size.z / 2, 1.1f, [&](float z) {
        m.taperedBox({0, 0, z}, {size.x + 0.6f, 1.1f}, {size.x + 0.3f, 0.4f}, 0.14f, darkWood.shaded(1.2f));
        spread(-size.x / 2, size.x / 2, 0.75f, [&](float x) {
            // The height in `size` is used as a scale for the whole plant, leaves included. At 1.3
            // the stalks, 0.9 to 1.15 before scaling, come out about 1.17 to 1.5 tall.
            const auto plant = m.at({x, 0.1f, z}, {0, m.random.range(0.f, 180.f), 0}, Vec3{size.y});
            m.cone({}, 0.06f, m.random.range(0.9f, 1.15f), hay, 3);
            m.sheet({{0, 0.45f, 0}, {0.08f, 0.95f, 0.16f}, {0, 0.85f, 0.4f}}, lerp(grass, hay, 0.5f));
            m.sheet({{0, 0.4f, 0}, {-0.1f, 0.8f, -0.12f}, {0, 0.72f, -0.26f}}, gold);
            m.mirrored([&] {
                m.sheet({{0, 0.2f, 0}, {0.2f, 0.72f, 0.1f}, {0.45f, 0.6f, 0}}, weathered(m, leaf, 0.2f));
            });
        });
    });
}

void cow(Site& site, Model& m) {
    const Color hide = site.color(cream);
    m.bevelBox({0, 1, 0}, {0.8f, 0.8f, 1.6f}, 0.15f, hide);
    // Shifted sideways so that the patch stands 0.03 out of one flank and 0.02 out of the back,
    // but stays buried in the other flank.
    m.bevelBox({0.06f, 1.13f, 0.3f}, {0.74f, 0.58f, 0.55f}, 0.14f, darkLeather);
    m.bevelBox({0, 1.2f, -1.02f}, {0.44f, 0.46f, 0.55f}, 0.08f, darkLeather, {-25, 0, 0});
    m.box({0, 1.02f, -1.28f}, {0.36f, 0.24f, 0.16f}, rgb(0xE3A08C), {-25, 0, 0});
    m.rod({0, 1.3f, 0.8f}, {0, 0.65f, 0.92f}, 0.035f, hide, 4);
    m.mirrored([&] {
        m.tube({{0.15f, 1.42f, -0.95f}, {0.5f, 1.45f, -0.98f}, {0.66f, 1.66f, -1.04f}}, 0.055f, 0.015f, bone, 4);
        for (const float z : {-0.55f, 0.58f})
            m.taperedBox({0.25f, 0, z}, {0.15f, 0.16f}, {0.22f, 0.28f}, 0.7f, hide);
    });
    // Covers the body from 0.5 to 1.4. The legs and the head do not collide.
    site.solid({0, 0.5f, 0}, {0.8f, 0.9f, 1.6f});
}

// A third value of true marks a kind that runs from its place to an end point; its builder must
// start at z = 0 and go towards +z. The two lambdas settle whether `boardwalk` gets railings.
constexpr PieceKind kinds[] = {
    {"barn", barn},
    {"silo", silo},
    {"farmhouse", farmhouse},
    {"watermill", watermill},
    {"mansion", mansion},
    {"fence", fence, true},
    {"bridge", [](Site& site, Model& m) { boardwalk(site, m, true); }, true},
    {"boardwalk", [](Site& site, Model& m) { boardwalk(site, m, false); }, true},
    {"cornfield", cornfield},
    {"cow", cow},
};

} // namespace

std::span<const PieceKind> ranchPieces() {
    return kinds;
}

} // namespace dustmark::kit
