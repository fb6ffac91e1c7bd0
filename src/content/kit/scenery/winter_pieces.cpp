/*
 * Builds the props and buildings of a snowy setting out of simple shapes. A builder takes a Model,
 * which receives the geometry and supplies random variation, and a Site, which supplies size,
 * colour and sign text and receives collision boxes, named spots, smoke and nested pieces. Shapes
 * drawn straight on the Model get their collision from a separate solid call, so the two must be
 * kept in step by hand. Frames opened with m.at shift the calls after them, on the Site as well as
 * the Model. The table at the end pairs names with builders, and winterPieces hands it out.
 */
#include "content/kit/scenery/carpentry.h"

// The snow country: ice, drifts, and the gear of loggers and trappers.
namespace dustmark::kit {
namespace {

using namespace palette;

constexpr Color ice = rgb(0xA5D8F0);
constexpr Color deepIce = rgb(0x78BCE4);

/// A wandering oval that lies at `height`.
Loop shore(Model& m, Vec3 size, float height) {
    constexpr int corners = 20;
    Loop edge;
    for (int corner = 0; corner < corners; ++corner) {
        // Twenty corners stand 18 degrees apart. The size is a full width, so a corner of a lake
        // 20 wide lies 9.4 to 10.4 from the centre.
        const Vec3 out = aroundAxis(corner * 360.f / corners, axis::up) * axis::forward;
        edge.push_back(withY(out * size * m.random.range(0.47f, 0.52f), height));
    }
    return edge;
}

// Draws a jagged line of four strips, each starting where the last one ended. The strips narrow
// from 0.11 to 0.05, so the crack tapers away from its start.
void crack(Model& m, Vec3 from) {
    float bearing = m.random.range(0.f, 360.f);
    for (int leg = 0; leg < 4; ++leg) {
        const float run = m.random.range(0.5f, 1.2f);
        // The frame lasts as long as this variable, so it must stay named and inside the loop.
        // Within it z runs along the bearing, and centring the strip at half the run makes it
        // reach exactly to the next start.
        const auto along = m.at(from, {0, bearing, 0});
        patch(m, {0, 0, run / 2}, {0.11f - leg * 0.02f, run}, snow);
        from += aroundAxis(bearing, axis::up) * axis::forward * run;
        // Turning after the step keeps this leg's frame and its end point on the same bearing; the
        // new one counts from the next leg.
        bearing += m.random.range(-55.f, 55.f);
    }
}

void frozenLake(Site& site, Model& m) {
    const Vec3 size = site.size({20, 0, 20});
    // Nothing reads this variable, but it has to live to the end of the function to cover the
    // faces and cracks built below.
    const auto shimmer = m.glowing(0.15f);
    // The three sheets rise by 0.015 each, so the inner ones are not hidden by or level with the
    // outer ones. Their wandering edges cannot cross: the second reaches at most 0.9 * 0.52 =
    // 0.468 of the size, and the first at least 0.47.
    m.face(shore(m, size, 0.03f), lerp(ice, snow, 0.45f));
    m.face(shore(m, size * 0.9f, 0.045f), ice);
    m.face(shore(m, size * 0.58f, 0.06f), lerp(ice, deepIce, 0.6f));
    // The count follows the area: a lake of 20 by 20 gets 400 / 18, rounded to 22 cracks.
    for (int count = roundToInt(size.x * size.z / 18); count > 0; --count) {
        const Vec2 place = m.random.insideCircle() * 0.36f;
        // At 0.075 the cracks lie above the topmost sheet, which is at 0.06.
        crack(m, {place.x * size.x, 0.075f, place.y * size.z});
    }
}

/// A hole in the ice with a rod over it, and the catch.
void fishingHole(Site&, Model& m) {
    m.ring({0, 0.1f, 0}, 0.66f, 0.48f, 0.12f, snow, 8);
    // With a radius of 0.5 the water runs a little under the ring, whose opening is 0.48, so no
    // gap shows at the rim.
    m.cylinder({}, 0.5f, 0.1f, rgb(0x1F4E78));
    m.rod({0.85f, 0, 0}, {0.05f, 1.1f, 0}, 0.03f, darkWood, 4);
    // The line starts at the very point where the rod ends, so both must move together.
    m.rod({0.05f, 1.1f, 0}, {0.05f, 0, 0}, 0.012f, cream, 3);
    m.lathe({-0.95f, 0.05f, 0.1f}, {{0.17f, 0}, {0.23f, 0.38f}}, red);
    m.ball({-0.6f, 0.15f, -0.6f}, {0.3f, 0.07f, 0.12f}, steel, 5);
}

void iceBlocks(Site& site, Model& m) {
    const auto shimmer = m.glowing(0.15f);
    // The pairs are x and height. The lower two are 0.92 apart and 0.86 wide, which leaves a slit
    // of 0.06, and the third rests on their tops at 0.6.
    for (const Vec2& place : {Vec2{-0.46f, 0.3f}, Vec2{0.46f, 0.3f}, Vec2{0, 0.9f}}) {
        const float yaw = m.random.range(-9.f, 9.f);
        m.bevelBox({place, 0}, {0.86f, 0.6f, 0.8f}, 0.07f, weathered(m, ice, 0.1f), {0, yaw, 0});
    }
    // One box stands for the whole stack. It ends at 0.9, half way up the top block.
    site.solid({}, {1.7f, 0.9f, 0.8f});
}

/// A fringe that hangs from `edge`, along x.
void icicles(Model& m, Vec3 edge, float width, float longest) {
    // The half turn about x points local up at the ground, so cones that would stand now hang from
    // the edge.
    const auto hanging = m.at(edge, {180, 0, 0});
    spread(-width / 2, width / 2, longest * 0.5f, [&](float x) {
        // Thickness and spacing depend on the longest length, and only the length itself varies:
        // for 0.5 the cones are 0.06 in radius and 0.175 to 0.5 long.
        m.cone({x, 0, 0}, longest * 0.12f, longest * m.random.range(0.35f, 1.f), lerp(ice, snow, 0.4f), 3);
    });
}

void frozenFall(Site& site, Model& m) {
    const Vec3 size = site.size({4, 8, 0});
    const auto shimmer = m.glowing(0.2f);
    spread(-size.x / 2, size.x / 2, 0.5f, [&](float x) {
        const Color color = lerp(deepIce, snow, m.random.range(0.f, 0.7f));
        const float out = m.random.range(-0.3f, 0.f);
        // A strand starts behind the lip at z 1.2, bends over it and falls towards the front,
        // which is negative z. The strands fan out on the way down: one at x = 2 starts at 1.5 and
        // lands at 2.4.
        m.tube({{x * 0.75f, size.y, 1.2f}, {x * 0.8f, size.y - 0.4f, out}, {x, 1.2f, out - 0.3f}, {x * 1.2f, 0, -0.9f}},
               0.3f, 0.48f, color, 5);
    });
    // Three fringes break up the fall, at heights 3.2, 5.44 and 7.44 when it is 8 high.
    for (const float share : {0.4f, 0.68f, 0.93f})
        icicles(m, {0, size.y * share, -0.75f}, size.x * 0.85f, 1.4f);
    site.solid({}, {size.x, size.y, 1});
}

void drift(Site& site, Model& m) {
    const Vec3 size = site.size({4, 1, 2.6f});
    // The ball is centred on the ground, so its lower half is buried and its vertical radius is
    // the full height of the drift.
    m.ball({}, size * Vec3{0.5f, 1, 0.5f}, snow, 7);
    m.ball({size.x * 0.32f, 0, -size.z * 0.2f}, size * Vec3{0.36f, 0.55f, 0.4f}, snow, 6);
    // The box is smaller than the heap, 2.2 wide for a drift of 4, so the thin edges do not block.
    site.solid({}, size * Vec3{0.55f, 0.75f, 0.55f});
}

/// A breastwork of snow blocks.
void snowWall(Site& site, Model& m) {
    for (int row = 0; row < 3; ++row)
        for (int block = 0; block < 4 - row % 2; ++block) {
            // Rows hold 4, 3 and 4 blocks, centred on x = 0. The first runs from -0.96 to 0.96 and
            // the second from -0.64 to 0.64, which shifts the joints by half a block.
            const float x = (block - (3 - row % 2) / 2.f) * 0.64f;
            const float yaw = m.random.range(-6.f, 6.f);
            const float iciness = m.random.range(0.1f, 0.6f);
            m.bevelBox({x, 0.17f + row * 0.33f, 0}, {0.62f, 0.33f, 0.6f}, 0.06f, lerp(snow, ice, iciness), {0, yaw, 0});
        }
    site.solid({}, {2.5f, 0.95f, 0.6f});
}

void snowman(Site& site, Model& m) {
    // The balls overlap, and this one sinks 0.12 into the ground, so they look pressed together
    // and not balanced on a point.
    m.ball({0, 0.42f, 0}, 0.54f, snow);
    m.ball({0, 1.08f, 0}, 0.39f, snow);
    m.ball({0, 1.6f, 0}, 0.28f, snow);
    m.cylinder({0, 1.35f, 0}, 0.28f, 0.11f, site.color(red));
    m.box({0.16f, 1.2f, -0.36f}, {0.13f, 0.36f, 0.05f}, site.color(red));
    m.limb({0, 1.6f, -0.24f}, {0, 1.57f, -0.56f}, 0.055f, 0.01f, flame, 4);
    m.cylinder({0, 1.8f, 0}, 0.42f, 0.04f, darkLeather);
    m.cylinder({0, 1.8f, 0}, 0.22f, 0.27f, darkLeather);
    m.mirrored([&] {
        m.box({0.1f, 1.69f, -0.24f}, Vec3{0.07f}, coal);
        m.tube({{0.3f, 1.15f, 0}, {0.7f, 1.25f, 0}, {0.88f, 1.55f, 0}}, 0.035f, 0.02f, bark, 4);
    });
    // Here x is the height and y the depth. The depths follow the curve of the snow: at height 0.7
    // the lowest ball's surface is 0.46 in front of the centre.
    for (const Vec2& button : {Vec2{1.1f, -0.38f}, Vec2{0.7f, -0.46f}})
        m.box({0, button.x, button.y}, Vec3{0.08f}, coal);
    site.solid({}, {0.6f, 1.7f, 0.6f});
}

void sleigh(Site& site, Model& m) {
    const Color paint = site.color(red);
    // Whatever is drawn in here appears at x and again at -x, so one runner, its posts and one
    // side panel are enough for both sides.
    m.mirrored([&] {
        m.tube({{0.65f, 0.08f, 1.5f}, {0.65f, 0.08f, -1.2f}, {0.65f, 0.35f, -1.7f}, {0.65f, 0.8f, -1.6f}}, 0.06f, 0.05f,
               brass, 4);
        for (const float z : {-0.8f, 0.9f})
            m.block({0.65f, 0.08f, z}, {0.08f, 0.4f, 0.08f}, iron);
        // The outline is given as z and height, starting from this point, with the front at
        // negative z.
        m.profile({0.65f, 0.42f, 0},
                  {{-1, 0}, {1.2f, 0}, {1.5f, 1}, {0.8f, 0.9f}, {0.2f, 0.4f}, {-0.7f, 0.4f}, {-1.35f, 0.8f}}, 0.08f,
                  paint);
    });
    m.box({0, 0.5f, 0.1f}, {1.3f, 0.16f, 2.2f}, darkWood);
    m.box({0, 0.9f, 1.3f}, {1.3f, 1, 0.1f}, paint, {16, 0, 0});
    m.box({0, 0.82f, -1.15f}, {1.3f, 0.85f, 0.08f}, paint, {-23, 0, 0});
    m.bevelBox({0, 0.9f, 0.75f}, {1.15f, 0.7f, 0.8f}, 0.16f, leather);
    m.bevelBox({0.1f, 1.4f, 0.8f}, {0.8f, 0.35f, 0.6f}, 0.12f, canvas);
    site.solid({}, {1.3f, 0.9f, 2.4f});
}

void stump(Site&, Model& m) {
    m.lathe({}, {{0.52f, 0}, {0.38f, 0.2f}, {0.35f, 0.55f}}, bark, 7);
    m.cylinder({0, 0.55f, 0}, 0.3f, 0.02f, paleWood, 7);
    // Six stumps in ten stay bare and the others get an axe. Parts meant for every stump belong
    // above this return.
    if (m.random.chance(0.6f))
        return;
    m.rod({0, 0.68f, 0}, {0.65f, 1.1f, 0}, 0.035f, paleWood, 4);
    m.box({0.03f, 0.66f, 0}, {0.16f, 0.3f, 0.05f}, steel, {0, 0, 30});
}

/// One great trunk along x.
void timber(Site& site, Model& m) {
    // Only x of the size is used, since the trunk's thickness is fixed. The radius is also the
    // height of its axis, which lays it on the ground.
    const float half = site.size({2.6f, 0, 0}).x / 2, radius = 0.42f;
    m.rod({-half, radius, 0}, {half, radius, 0}, radius, weathered(m, bark), 8);
    // A thinner, paler rod sticks out 0.02 at both ends and shows as cut wood with a rim of bark.
    m.rod({-half - 0.02f, radius, 0}, {half + 0.02f, radius, 0}, radius * 0.8f, paleWood, 8);
    // The cap sits at 0.78, a little under the trunk's top of 0.84, because the surface has
    // already curved down to about 0.79 at the edges of a strip 0.4 wide.
    snowCap(site, {0, radius * 1.86f, 0}, {half * 1.8f, 0.4f});
    site.solid({}, {half * 2, radius * 2, radius * 2});
}

void planks(Site& site, Model& m) {
    // A layer is 0.22 high, a bearer of 0.1 under boards of 0.12. Four of them make the 0.88 used
    // for the snow and the solid below, so change these together.
    for (int layer = 0; layer < 4; ++layer) {
        m.mirrored([&] { m.block({0.9f, layer * 0.22f, 0}, {0.12f, 0.1f, 1.25f}, darkWood); });
        const Color shade = weathered(m, paleWood);
        const float shift = m.random.range(-0.12f, 0.12f);
        m.block({shift, layer * 0.22f + 0.1f, 0}, {2.6f, 0.12f, 1.1f}, shade);
    }
    snowCap(site, {-0.3f, 0.88f, 0}, {1.6f, 0.9f});
    site.solid({}, {2.6f, 0.88f, 1.1f});
}

/// Hides stretched on a frame to dry.
void pelts(Site& site, Model& m) {
    // The points run once around the hide and mirror each other about x = 0. Hung at height 1.2 it
    // spans 0.6 to 1.9, close to the rails at 0.58 and 1.82.
    const Outline hide{{0, 0.7f},        {0.18f, 0.48f}, {0.5f, 0.58f},  {0.3f, 0.15f},
                       {0.32f, -0.25f},  {0.52f, -0.6f}, {0, -0.48f},    {-0.52f, -0.6f},
                       {-0.32f, -0.25f}, {-0.3f, 0.15f}, {-0.5f, 0.58f}, {-0.18f, 0.48f}};
    m.mirrored([&] {
        m.cylinder({1.25f, 0, 0}, 0.07f, 2.1f, bark, 5);
        m.extrude({0.6f, 1.2f, -0.05f}, hide, 0.04f, weathered(m, site.color(copper), 0.35f));
    });
    for (const float y : {0.58f, 1.82f})
        m.rod({-1.45f, y, 0}, {1.45f, y, 0}, 0.05f, wood, 5);
}

// Takes no Site because it is passed to cachedMesh as the builder of a separate mesh, which the
// sawmill then mounts as a rotor.
void modelSawBlade(Model& m) {
    m.extrude({}, starOutline(1.15f, 0.95f, 16), 0.05f, silver);
    m.extrude({}, starOutline(0.5f, 0.2f, 3), 0.12f, iron);
}

/// A saw under an open shed, with a loft to stand on and a boiler's stack.
void sawmill(Site& site, Model& m) {
    constexpr float width = 8, loft = 3.2f, depth = 6;
    const Color paint = site.color(barnRed);
    {
        const auto back = m.at({0, 0, 2});
        walls(site, {width, loft - 0.1f, 2}, Siding::UprightBoards, paint.shaded(0.7f), darkWood);
    }
    m.mirrored([&] {
        constexpr float x = width / 2 - 0.2f;
        m.block({x, 0, -2.8f}, {0.3f, loft, 0.3f}, darkWood);
        m.beam({x, loft - 1.1f, -2.8f}, {x * 0.74f, loft - 0.2f, -2.8f}, {0.16f, 0.16f}, darkWood);
    });
    deck(site, {0, loft, 0}, {width + 0.3f, depth}, wood);
    icicles(m, {0, loft - 0.2f, -depth / 2}, width, 0.5f);
    m.block({0, 0, -1.6f}, {6.4f, 0.7f, 1.1f}, darkWood);
    site.solid({0, 0, -1.6f}, {6.4f, 0.7f, 1.1f});
    // The log lies on the bench top at 0.7. With a length of 3.4 it ends at x = -0.6, just at the
    // rim of the blade, which reaches from 0.5 back to -0.65.
    site.add({.kind = "timber", .at = {-2.3f, 0.7f, -1.6f}, .size = {3.4f, 0, 0}});
    site.rotor({0.5f, 1.1f, -1.7f}, cachedMesh("Saw blade", modelSawBlade), 1.5f);
    site.spot("loft", {0, loft, -2.1f});

    // From here on heights count from the loft floor, for Site calls too. The blade and the spot
    // use ground coordinates and therefore come first.
    const auto upstairs = m.at({0, loft, 1});
    const Vec3 house{width - 1, 2.3f, 4};
    walls(site, house, Siding::UprightBoards, paint, cream);
    pitchedRoof(site, {0, house.y, 0}, {house.x, 2.1f, house.z}, darkWood, paint);
    m.cylinder({2.6f, house.y, 0.5f}, 0.3f, 2.6f, coal);
    // The smoke leaves at the top of the stack: its foot at house.y plus its height of 2.6.
    site.smoke({2.6f, house.y + 2.6f, 0.5f});
    // This frame nests in the one for the loft, which puts the front wall at z = 1 - 2 = -1 and
    // leaves the deck before it free to stand on.
    const auto front = m.at({0, 0, -house.z / 2});
    door(m, 0, paleWood, cream, {1.5f, 1.9f});
    m.mirrored([&] { window(site, {2.3f, 1.3f}, cream, {0.9f, 0.9f}); });
    signboard(m, {0, house.y + 0.5f, -0.1f}, {3.6f, 0.85f}, site.sign("SAWMILL"), cream, darkLeather);
}

/// A stone keep with a log storey, a gallery in front of that and a lookout on top.
void blockhouse(Site& site, Model& m) {
    constexpr Vec3 keep{8.f, 3.3f, 7.f}, storey{7.f, 2.9f, 5.f};
    walls(site, keep, Siding::Bricks, stone.shaded(1.25f), darkStone);
    // The deck is shifted forward, so its front edge lies at -4.6. The railing, the icicles and
    // the gallery spot are placed to suit that edge.
    deck(site, {0, keep.y + 0.1f, -0.4f}, {keep.x + 1.4f, keep.z + 1.4f}, darkWood);
    site.spot("gallery", {0, keep.y + 0.1f, -3.6f});
    railing(m, {-4.6f, keep.y + 0.1f, -4.5f}, {4.6f, keep.y + 0.1f, -4.5f}, wood, 1.15f);
    icicles(m, {0, keep.y - 0.1f, -4.6f}, keep.x + 1.2f, 0.55f);
    {
        const auto front = m.at({0, 0, -keep.z / 2});
        m.extrude({}, archOutline({2.6f, 2.8f}), 0.2f, darkStone);
        m.extrude({}, archOutline({2, 2.5f}), 0.3f, barnRed);
        m.mirrored([&] {
            lantern(site, {1.75f, 2, -0.25f});
            panel(m, {3, 1.8f, -0.04f}, {0.25f, 0.9f}, coal);
        });
    }
    const auto upstairs = m.at({0, keep.y + 0.1f, 0.5f});
    walls(site, storey, Siding::Logs, paleWood, wood);
    m.taperedBox({0, storey.y, 0}, {8.2f, 6.2f}, {2.6f, 2}, 1.3f, darkWood);
    // The same roof again in snow, 0.1 wider and 0.16 higher, so the dark one shows only beneath
    // it as eaves.
    m.taperedBox({0, storey.y + 0.16f, 0}, {8.3f, 6.3f}, {2.6f, 2}, 1.3f, snow);
    m.block({0, storey.y + 1.3f, 0}, {1.7f, 1.1f, 1.5f}, barnRed);
    m.taperedBox({0, storey.y + 2.4f, 0}, {2.4f, 2.2f}, {0.1f, 0.1f}, 0.9f, snow);
    site.add({.kind = "chimney", .at = {-2.5f, storey.y, 0}, .size = {0, 1.6f, 0}, .color = stone});
    const auto front = m.at({0, 0, -storey.z / 2 - 0.12f});
    signboard(m, {0, 2.45f, -0.1f}, {3.6f, 0.75f}, site.sign("COLONEL"), coal, gold);
    door(m, 0, barnRed, paleWood, {1.1f, 1.9f});
    m.mirrored([&] {
        // The banner hangs down from its origin, with a notch at -1.8 between tails at -2.2. The
        // star lies 0.05 further forward so that the cloth does not cover it.
        m.extrude({2.6f, 2.7f, -0.05f}, {{-0.5f, 0}, {0.5f, 0}, {0.5f, -2.2f}, {0, -1.8f}, {-0.5f, -2.2f}}, 0.05f, red);
        m.extrude({2.6f, 1.9f, -0.1f}, starOutline(0.36f, 0.15f), 0.04f, gold);
    });
}

/// A long, low house with a row of doors, and a flat roof to stand on.
void barracks(Site& site, Model& m) {
    const Vec3 size = site.size({11, 3.1f, 4.5f});
    const Color paint = site.color(blue);
    walls(site, size, Siding::Boards, paint, cream);
    deck(site, {0, size.y + 0.2f, -0.2f}, {size.x + 0.6f, size.z + 1}, snow);
    site.spot("roof", {0, size.y + 0.2f, -size.z / 2 + 0.4f});
    site.add({.kind = "chimney", .at = {size.x * 0.3f, size.y, size.z * 0.3f}});
    const auto front = m.at({0, 0, -size.z / 2});
    icicles(m, {0, size.y, -0.7f}, size.x, 0.45f);
    signboard(m, {0, 2.5f, -0.1f}, {3.2f, 0.62f}, site.sign("BARRACKS"), cream, darkLeather);
    door(m, 0, darkWood, cream, {1.1f, 1.95f});
    m.mirrored([&] {
        // Windows start at 2.3 to clear the door and the sign, and stop 1.1 short of the corner. A
        // longer house has room for more of them.
        spread(2.3f, size.x / 2 - 1.1f, 2, [&](float x) { window(site, {x, 1.6f}, cream, {0.8f, 1}); });
    });
}

void cannonballs(Site&, Model& m) {
    for (int layer = 0; layer < 2; ++layer)
        for (int ball = 0; ball < 4 - layer * 3; ++ball) {
            // The lower layer has four balls on the diagonals and the upper one a single ball in
            // the middle. Neighbours are 0.29 * 1.414 = 0.41 apart, just under the diameter of
            // 0.42, so they touch.
            const Vec3 out = aroundAxis(ball * 90.f + 45, axis::up) * axis::right * (layer ? 0.f : 0.29f);
            m.ball(withY(out, 0.2f + layer * 0.29f), 0.21f, iron, 6);
        }
}

// Pieces are asked for by these strings: the sawmill adds its log as "timber", so a new name here
// has to be changed there as well.
constexpr PieceKind kinds[] = {
    {"frozenLake", frozenLake}, {"fishingHole", fishingHole}, {"iceBlocks", iceBlocks}, {"frozenFall", frozenFall},
    {"drift", drift},           {"snowWall", snowWall},       {"snowman", snowman},     {"sleigh", sleigh},
    {"stump", stump},           {"timber", timber},           {"planks", planks},       {"pelts", pelts},
    {"sawmill", sawmill},       {"blockhouse", blockhouse},   {"barracks", barracks},   {"cannonballs", cannonballs},
};

} // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const PieceKind> winterPieces() {
    return kinds;
}

} // namespace dustmark::kit
