/*
 * Models the pieces of a mining town and its railway. Each function asks the site for a size,
 * colour or sign text and gives its own default, draws into the model, and registers solids, named
 * spots and rotors through the site. Fronts face -z. A frame from m.at lasts as long as the local
 * that holds it and moves the site's additions too, so the blocks and the order of the steps
 * decide where things land. minePieces hands out the table that ties names to functions.
 */
#include "content/kit/scenery/carpentry.h"

namespace dustmark::kit {
namespace {

using namespace palette;

// Shared by the rails, the trestle and the ore cart, so that the cart's wheels meet the track.
constexpr float railGauge = 1.4f;

void rails(Site& site, Model& m) {
    const float run = site.size({0, 0, 12}).z;
    spread(0.2f, run - 0.2f, 0.95f, [&](float z) {
        m.block({0, 0, z}, {2.1f, 0.08f, 0.3f}, weathered(m, darkWood, 0.15f));
    });
    // The rails lie on the sleepers, which are 0.08 high, and run the full length, while the
    // sleepers stop 0.2 short of both ends.
    m.mirrored([&] { m.block({railGauge / 2, 0.08f, run / 2}, {0.1f, 0.11f, run}, steel); });
}

/// A railway bridge on timber bents.
void trestle(Site& site, Model& m) {
    const Vec3 size = site.size({3.4f, 5, 18});
    // The legs spread towards the ground. At the default size they stand 1.4 from the middle at
    // the top and 1.4 + 0.8 = 2.2 at the foot.
    const float top = size.x / 2 - 0.3f, foot = top + size.y * 0.16f;
    // Below zero means that there is no earlier bent yet, so the first one gets no braces along
    // the line.
    float last = -1;
    spread(0.3f, size.z - 0.3f, 3.6f, [&](float z) {
        m.mirrored([&] {
            m.beam({foot, 0, z}, {top, size.y - 0.2f, z}, {0.28f, 0.28f}, darkWood);
            m.beam({foot, 0.4f, z}, {-top, size.y - 0.6f, z}, {0.1f, 0.16f}, wood);
            if (last < 0)
                return;
            const float middle = (top + foot) / 2;
            m.beam({middle, size.y / 2, last}, {middle, size.y / 2, z}, {0.12f, 0.2f}, wood);
            m.beam({middle, size.y / 2, last}, {top, size.y - 0.3f, z}, {0.1f, 0.16f}, wood);
            m.beam({middle, size.y / 2, z}, {top, size.y - 0.3f, last}, {0.1f, 0.16f}, wood);
        });
        // Set only after both sides are drawn, as each side braces back to the previous bent.
        last = z;
    });
    site.spot("deck", {0, size.y, size.z / 2});
    m.mirrored([&] { m.block({railGauge / 2, size.y, size.z / 2}, {0.1f, 0.1f, size.z}, steel); });
    // Turned so that the deck's width of size.z runs along the track. The spot and the rails are
    // placed before this, as the turn would move them.
    const auto across = m.at({0, 0, size.z / 2}, {0, 90, 0});
    deck(site, {0, size.y, 0}, {size.z, size.x}, wood);
}

/// The solids round an opening that is only painted black, so that figures can wait unseen in it and walk out.
void darkDoorway(Site& site, Vec3 base, Vec3 size, Vec2 opening) {
    constexpr float sill = 0.2f;
    // For the mine, 4 wide with an opening of 3, each jamb is 0.5 wide and centred 1.75 from the
    // middle. The lintel spans just the opening, since the jambs go the full height.
    const float jamb = (size.x - opening.x) / 2;
    for (const float side : {-1.f, 1.f})
        site.solid(base + axis::right * (side * (size.x - jamb) / 2), {jamb, size.y, size.z});
    site.solid(base + axis::up * opening.y, {opening.x, size.y - opening.y, size.z});
    // The sill lies under the base, so the floor of the doorway stays level with the ground
    // outside.
    site.solid(base - axis::up * sill, {size.x, sill, size.z});
}

void mine(Site& site, Model& m) {
    const Vec3 size = site.size({10, 6, 7});
    site.add({.kind = "cliff", .size = size, .id = "mine"});
    // This is 0.35 behind the mouth's frame, within the black block, which hides whoever waits
    // there.
    site.spot("inside", {0, 0, -size.z / 2 - 0.35f});
    const auto mouth = m.at({0, 0, -size.z / 2 - 0.7f});
    // As wide and high as the opening passed to darkDoorway below. Change both together, or
    // figures will walk through timber or stop at painted darkness.
    m.block({0, 0, 0.6f}, {3, 3.1f, 1.4f}, coal);
    m.mirrored([&] {
        m.beam({1.75f, 0, 0}, {1.55f, 3.2f, 0}, {0.4f, 0.4f}, wood);
        m.beam({1.6f, 2.3f, -0.1f}, {0.8f, 3.1f, -0.1f}, {0.18f, 0.18f}, darkWood);
        m.rock({2.3f, 0.7f, 0.6f}, {0.8f, 2, 1}, site.climate.rock);
    });
    m.box({0, 3.25f, 0.5f}, {4.4f, 0.42f, 1.6f}, wood);
    signboard(m, {0, 3.95f, -0.2f}, {3.6f, 0.9f}, site.sign("GOLD MINE"), paleWood, darkLeather);
    lantern(site, {1.2f, 2.3f, -0.35f});
    darkDoorway(site, {0, 0, 0.5f}, {4, 3.4f, 1.2f}, {3, 3.1f});
}

MeshPtr sheave() {
    // Takes no measurements from a site, so the headframe and the stamp mill can share one mesh
    // under this name.
    return cachedMesh("Sheave", [](Model& m) {
        const auto flatOn = m.at({}, {0, 90, 0});
        wheel(m, {}, 1.15f, rust);
    });
}

/// The winding tower over a shaft.
void headframe(Site& site, Model& m) {
    const float height = site.size({0, 6, 0}).y;
    trestleLegs(m, 2, 1.3f, height, 2, darkWood);
    deck(site, {0, height + 0.1f, -0.4f}, {3.6f, 4}, wood);
    m.mirrored([&] {
        m.beam({1.2f, height, 0.8f}, {0, height + 2.2f, 0.8f}, {0.18f, 0.18f}, darkWood);
        m.beam({1.3f, height, 1.3f}, {1.6f, 0, 5}, {0.22f, 0.22f}, darkWood);
    });
    // The rope hangs just inside the rim of the wheel, whose radius is 1.15, and ends at 0.9 + 0.7
    // = 1.6, the brim of the bucket.
    m.rod({1.1f, 1.6f, 0.5f}, {1.1f, height + 2.2f, 0.5f}, 0.03f, coal, 3);
    m.lathe({1.1f, 0.9f, 0.5f}, {{0.35f, 0}, {0.48f, 0.7f}}, rust);
    site.rotor({0, height + 2.2f, 0.55f}, sheave(), 6);
    site.spot("deck", {0, height + 0.1f, -1.4f});
}

/// A bare platform on legs.
void scaffold(Site& site, Model& m) {
    const Vec3 size = site.size({3.4f, 3.2f, 3.4f});
    {
        // The legs are built for a platform of 3.4 by 3.4 and stretched sideways only. The block
        // ends the stretch before the deck, which is given its real size.
        const auto stretched = m.at({}, {}, {size.x / 3.4f, 1, size.z / 3.4f});
        trestleLegs(m, 1.55f, 1.5f, size.y - 0.1f, std::max(1, roundToInt(size.y / 3)), darkWood);
    }
    deck(site, {0, size.y, 0}, {size.x, size.z}, site.color(paleWood));
    ladder(m, {size.x / 4, 0, -size.z / 2 - 0.6f}, {size.x / 4, size.y + 0.2f, -size.z / 2 - 0.05f});
    site.spot("deck", {0, size.y, 0});
}

void oreHeap(Model& m, Vec3 base, float radius) {
    m.rock(base, {radius, radius * 0.6f, radius}, darkStone, 0.15f);
    for (int lump = 0; lump < 6; ++lump) {
        const Vec2 place = m.random.insideCircle() * 0.7f;
        // Lumps follow a dome: one in the middle sits at 0.55 of the radius, one 0.7 out at 0.55 -
        // 0.245 = 0.305. Gold and plain stone take turns.
        m.rock(base + Vec3{place.x, 0.55f - dot(place, place) * 0.5f, place.y} * radius, Vec3{radius * 0.2f},
               lump % 2 ? gold : stone);
    }
}

void oreCart(Site& site, Model& m) {
    m.taperedBox({0, 0.42f, 0}, {1, 1.3f}, {1.3f, 1.7f}, 0.75f, site.color(rust));
    m.box({0, 1.15f, 0}, {1.4f, 0.1f, 1.8f}, iron);
    oreHeap(m, {0, 1.15f, 0}, 0.62f);
    // Each wheel is a short, thick rod that ends over the middle of its rail.
    for (const float z : {-0.45f, 0.45f})
        m.mirrored([&] { m.rod({0.55f, 0.4f, z}, {railGauge / 2, 0.4f, z}, 0.25f, iron, 8); });
    site.solid({}, {1.3f, 1.2f, 1.7f});
}

void smokestack(Model& m, Vec3 base, float height) {
    m.lathe(base, {{0.55f, 0}, {0.38f, 0.8f}, {0.34f, height - 0.4f}, {0.5f, height}}, iron);
    // The bands start at 1.2 and stop 0.8 below the top, so a stack must be more than 2 high. The
    // callers pass 4.4 and 5.6.
    spread(1.2f, height - 0.8f, 1.5f, [&](float y) { m.cylinder(base + axis::up * y, 0.42f, 0.12f, rust); });
    // The puffs grow as they rise and drift by the square of their number, 0.22, 0.88 and 1.98,
    // which bends the smoke away as if in a wind.
    for (int puff = 1; puff <= 3; ++puff)
        m.rock(base + Vec3{0.22f * puff * puff, height + 0.75f * puff - 0.3f, 0}, Vec3{0.25f + 0.2f * puff}, canvas,
               0.1f);
}

/// The row of iron pestles that crush the ore.
void stampBattery(Site& site, Model& m) {
    m.block({}, {3.4f, 0.7f, 0.9f}, iron);
    m.rod({-1.9f, 2.3f, 0}, {1.9f, 2.3f, 0}, 0.1f, brass);
    // Each pestle stops at a random height, as if caught at work. None sinks into the block, whose
    // top is at 0.7, and the stems end between 2.4 and 3, above the shaft at 2.3 and below the
    // deck at 3.2.
    spread(-1.3f, 1.3f, 0.65f, [&](float x) {
        m.lathe({x, m.random.range(0.7f, 1.3f), -0.15f}, {{0.22f, 0}, {0.22f, 0.5f}, {0.07f, 0.6f}, {0.07f, 1.7f}},
                steel, 6);
    });
    site.solid({}, {3.4f, 1.2f, 0.9f});
}

/// Three steps up a hillside: the open stamp floor, the mill and the ore loft.
void stampMill(Site& site, Model& m) {
    const Color paint = site.color(teal);
    deck(site, {0, 3.2f, -2.4f}, {8.4f, 3}, paleWood);
    for (const float x : {-3.9f, -2.f, 2.f, 3.9f})
        m.block({x, 0, -3.6f}, {0.26f, 3, 0.26f}, darkWood);
    site.spot("roof", {0, 3.2f, -3.1f});
    site.rotor({2.9f, 1.5f, -3.1f}, sheave(), 4);
    m.taperedBox({2.9f, 0, -2.7f}, {1.2f, 0.4f}, {0.3f, 0.3f}, 1.6f, iron);
    {
        const auto floor = m.at({0, 0, -2.6f});
        stampBattery(site, m);
    }
    {
        // The middle storey has its own block, so that its frame is gone before the loft sets one
        // from the mill's origin.
        const auto mill = m.at({0, 0, 1});
        walls(site, {8, 5.7f, 4}, Siding::UprightBoards, paint, cream);
        deck(site, {0, 5.9f, 0}, {8.5f, 4.5f}, rust);
        site.spot("top", {0, 5.9f, -1.5f});
        smokestack(m, {3.2f, 5.9f, 1}, 4.4f);
        const auto front = m.at({0, 0, -2});
        m.mirrored([&] { window(site, {3, 4.5f}, cream); });
        signboard(m, {0, 5.15f, -0.1f}, {4.2f, 0.8f}, site.sign("STAMP MILL"), cream, darkLeather);
    }
    const auto loft = m.at({-1, 0, 3.6f});
    walls(site, {4.6f, 8.2f, 4}, Siding::UprightBoards, paint, cream);
    pitchedRoof(site, {0, 8.2f, 0}, {4.6f, 1.6f, 4}, rust, paint);
    // The lower part of this wall stands inside the middle storey, which ends at 5.9, so the
    // window sits at 7.6 to show above that roof.
    const auto front = m.at({0, 0, -2});
    window(site, {0, 7.6f}, cream, {0.9f, 0.9f});
}

/// A hopper on legs, from which the carts are filled.
void oreBin(Site& site, Model& m) {
    // The bin takes up the top 2 units, so a height of 4.4 puts its floor at 2.4. The height must
    // be more than 2 for the legs to have any length.
    const float height = site.size({0, 4.4f, 0}).y, floor = height - 2;
    trestleLegs(m, 1.4f, 1.25f, floor, 1, darkWood);
    const auto bin = m.at({0, floor, 0});
    walls(site, {2.8f, 1.8f, 2.8f}, Siding::Boards, site.color(mustard), darkWood);
    deck(site, {0, 2, 0}, {3.1f, 3.1f}, wood);
    m.beam({0, 0.4f, -1.3f}, {0, -0.4f, -2.2f}, {0.9f, 0.2f}, iron);
    signboard(m, {0, 1.15f, -1.45f}, {1.8f, 0.7f}, site.sign("NO 2"), cream, darkLeather);
    site.spot("deck", {0, 2, -0.7f});
}

/// A row of furnaces under a charging floor.
void smelter(Site& site, Model& m) {
    constexpr Vec3 size{9.f, 4.2f, 4.f};
    walls(site, size, Siding::Bricks, site.color(darkStone), iron);
    deck(site, {0, size.y + 0.2f, 0}, {size.x + 0.6f, size.z + 0.6f}, rust);
    site.spot("top", {0, size.y + 0.2f, -1.5f});
    m.mirrored([&] {
        smokestack(m, {3.9f, size.y, 1}, 5.6f);
        // These two posts carry the sign, which hangs just in front of them.
        m.block({1.9f, size.y, 1}, {0.16f, 3.6f, 0.16f}, iron);
    });
    signboard(m, {0, size.y + 3.7f, 0.85f}, {5, 1.1f}, site.sign("SMELTER"), coal, gold);
    for (const float x : {-2.9f, 0.f, 2.9f}) {
        // The middle furnace is scaled to 1.25 and the outer two to 0.9; everything up to the end
        // of the round follows that scale.
        const auto mouth = m.at({x, 0, -size.z / 2}, {}, Vec3{x == 0 ? 1.25f : 0.9f});
        m.extrude({}, archOutline({2.4f, 2.9f}), 0.4f, terracotta);
        m.block({0, 0, -1}, {0.8f, 0.08f, 1.8f}, coal);
        // Holds until the end of the round, so the brick arch and the coal floor are drawn before
        // it and take the light as usual. Each inner arch is 0.06 deeper than the one round it, or
        // it would be buried.
        const auto fire = m.glowing();
        m.extrude({}, archOutline({1.7f, 2.5f}), 0.46f, flame);
        m.extrude({}, archOutline({1.1f, 1.6f}), 0.52f, lamplight);
        patch(m, {0, 0.1f, -1}, {0.45f, 1.6f}, flame);
    }
}

/// A stone portal in a hill; the line runs into it along z.
void tunnel(Site& site, Model& m) {
    const Vec3 size = site.size({13, 7.5f, 8});
    site.add({.kind = "cliff", .size = size, .id = "tunnel"});
    const auto portal = m.at({0, 0, -size.z / 2 - 0.6f});
    const Color masonry = site.color(stone);
    constexpr Vec3 block{7.f, 5.6f, 2.4f};
    eachWall(m, block, [&](Side, float width) { wall(m, {width, block.y}, Siding::Bricks, masonry); });
    m.mirrored([&] { m.taperedBox({block.x / 2, 0, -1}, {1.1f, 1.3f}, {0.6f, 0.6f}, block.y, masonry.shaded(0.85f)); });
    // The opening matches the dark arch at the end, 3.9 by 4.3, so that what looks open can be
    // walked through.
    darkDoorway(site, {}, block, {3.9f, 4.3f});
    site.spot("inside", {0, 0, -0.3f});
    deck(site, {0, 5.8f, 0}, {7.5f, 2.8f}, masonry);
    site.spot("portal", {0, 5.8f, -0.7f});
    // Half the depth of the masonry, so that what follows lies on its front.
    const auto face = m.at({0, 0, -1.2f});
    m.extrude({}, archOutline({4.7f, 4.7f}), 0.24f, cream);
    signboard(m, {0, 5.1f, -0.15f}, {3.4f, 0.7f}, site.sign("TUNNEL 9"), cream, darkLeather);
    m.mirrored([&] { lantern(site, {2.85f, 2.8f, -0.25f}); });
    // Unlit, so that no shadow falls on the darkness.
    const auto unlit = m.glowing();
    // It is 0.06 deeper than the cream arch and covers its middle, which leaves a rim 0.4 wide. It
    // comes last because the glow lasts to the end of the function.
    m.extrude({}, archOutline({3.9f, 4.3f}), 0.3f, coal.shaded(0.6f));
}

/// A trough on legs in which gravel is washed for gold.
void sluice(Site& site, Model& m) {
    const Vec3 size = site.size({0, 1.8f, 7});
    const Vec3 head{0, size.y, 0}, tail{0, 0.35f, size.z};
    m.beam(head, tail, {0.66f, 0.16f}, water);
    m.mirrored([&] {
        m.beam(head + axis::right * 0.36f, tail + axis::right * 0.36f, {0.08f, 0.34f}, wood);
        // The step is a share of the length, so the legs stand about 1.8 apart however long the
        // trough is.
        spread(0.03f, 0.9f, 1.8f / size.z, [&](float share) {
            const Vec3 top = lerp(head, tail, share);
            m.beam({0.6f, 0, top.z}, top + Vec3{0.42f, 0.25f, 0}, {0.11f, 0.11f}, darkWood);
        });
    });
}

/// A footbridge of planks on ropes, level with its ends.
void ropeBridge(Site& site, Model& m) {
    const float run = site.size({0, 0, 8}).z;
    spread(0, run, 0.42f, [&](float z) { m.box({0, -0.06f, z}, {1.5f, 0.12f, 0.34f}, weathered(m, paleWood, 0.2f)); });
    m.mirrored([&] {
        std::vector<Vec3> handRope;
        spread(0, run, 0.9f, [&](float z) {
            // The rope sags along half a sine wave, from 1.5 high at the ends to 0.6 in the
            // middle. Each point is added before its hanger is drawn, as the hanger ends at the
            // newest one.
            handRope.push_back({0.72f, 1.5f - 0.9f * std::sin(pi * z / run), z});
            m.rod({0.72f, -0.1f, z}, handRope.back(), 0.025f, rope, 3);
        });
        m.tube(handRope, 0.045f, 0.045f, rope, 4);
        m.beam({0.72f, -0.16f, 0}, {0.72f, -0.16f, run}, {0.1f, 0.12f}, darkWood);
        for (const float z : {0.f, run})
            m.cylinder({0.72f, -0.3f, z}, 0.11f, 2, darkWood, 5);
    });
    // Its top is at 0, level with the top of the planks and with the ground at both ends.
    site.solid({0, -0.2f, run / 2}, {1.5f, 0.2f, run});
}

void semaphore(Site& site, Model& m) {
    m.taperedBox({}, {0.24f, 0.24f}, {0.14f, 0.14f}, 4.6f, cream);
    m.block({}, {0.3f, 0.9f, 0.3f}, coal);
    lantern(site, {0.3f, 3.4f, 0});
    // Everything after this hangs in the tilted frame, so the mast and the lantern come first.
    const auto arm = m.at({0, 4.1f, -0.14f}, {0, 0, -12});
    m.box({-0.5f, 0, 0}, {1.5f, 0.3f, 0.06f}, red);
    panel(m, {-0.95f, 0, -0.04f}, {0.18f, 0.3f}, cream);
}

void leaningLadder(Site& site, Model& m) {
    const float height = site.size({0, 3.5f, 0}).y;
    // The top leans back by 0.22 of the height: 0.77 at the default of 3.5.
    ladder(m, {}, {0, height, height * 0.22f});
}

// The four pieces marked true are laid out from z = 0 along their length, not round their middle.
constexpr PieceKind kinds[] = {
    {"stampMill", stampMill},
    {"oreBin", oreBin},
    {"smelter", smelter},
    {"tunnel", tunnel},
    {"sluice", sluice, true},
    {"ropeBridge", ropeBridge, true},
    {"semaphore", semaphore},
    {"ladder", leaningLadder},
    {"rails", rails, true},
    {"trestle", trestle, true},
    {"mine", mine},
    {"headframe", headframe},
    {"scaffold", scaffold},
    {"oreCart", oreCart},
    {"ore", [](Site&, Model& m) { oreHeap(m, {}, 1.1f); }},
};

} // namespace

// The table lives as long as the program, so the span can be kept.
std::span<const PieceKind> minePieces() {
    return kinds;
}

} // namespace dustmark::kit
