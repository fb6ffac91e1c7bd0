/*
 * Builds road vehicles, railway stock and a boat, the larger ones on top of the simpler. The wagon
 * begins as a whole cart, and boxcar and carriage each begin as a whole flatcar, so they inherit
 * its meshes, solid and spot, and a change to the base shows in all of them. Wheels come from two
 * shared helpers, one for roads and one for rails. The cars then move their frame up to the floor,
 * and their bodies are measured from there.
 */
#include "content/kit/scenery/carpentry.h"
#include "content/kit/scenery/lettering.h"

// Vehicles point along -z.
namespace dustmark::kit {
namespace {

using namespace palette;

void roadWheels(Model& m, Color color) {
    m.mirrored([&] {
        // Each wheel's height equals its radius, so the small front pair and the larger back pair
        // both touch the ground.
        wheel(m, {0.95f, 0.55f, -1.1f}, 0.55f, color);
        wheel(m, {0.95f, 0.7f, 1.05f}, 0.7f, color);
    });
    m.beam({0, 0.6f, -1.4f}, {0, 0.15f, -3.3f}, {0.1f, 0.1f}, darkWood);
}

void cart(Site& site, Model& m) {
    roadWheels(m, paleWood);
    deck(site, {0, 0.9f, 0}, {1.6f, 3.3f}, wood);
    eachWall(m, {1.6f, 0, 3.3f}, [&](Side, float width) {
        // Two boards 0.21 high: the lower ends at 1.11 and the upper starts at 1.14, which leaves
        // a narrow gap.
        for (const float y : {0.9f, 1.14f})
            m.block({0, y, 0}, {width + 0.06f, 0.21f, 0.07f}, weathered(m, site.color(wood)));
    });
    m.box({0, 1.45f, -1.35f}, {1.4f, 0.08f, 0.5f}, darkWood);
    // Ends at the deck, so the bed can be stood on; the side boards above it block nothing.
    site.solid({}, {1.6f, 0.9f, 3.3f});
    site.spot("bed", {0, 0.9f, 0.3f});
}

void wagon(Site& site, Model& m) {
    cart(site, m);
    std::vector<Loop> hoops;
    spread(-1.05f, 1.75f, 0.4f, [&](float z) {
        // Read before the new hoop is added, so the first is full size and every second one is
        // 0.94 of it. That makes the canvas dip between its hoops.
        const float sag = hoops.size() % 2 ? 0.94f : 1;
        Loop& hoop = hoops.emplace_back();
        for (const Vec2& point : archOutline(Vec2{1.85f, 1.55f} * sag, {0, 1.3f}))
            hoop.push_back({point, z});
    });
    m.loft(hoops, {canvas});
    // A dark filling for the cover. It runs from z -1.07 to 1.77, 0.02 past the hoops at either
    // end, and so closes both openings with shadow.
    m.extrude({0, 1.35f, 0.35f}, archOutline({1.1f, 1.15f}), 2.84f, darkLeather);
    site.solid({0, 0.9f, 0.35f}, {1.6f, 1.7f, 2.8f});
}

void stagecoach(Site& site, Model& m) {
    const Color paint = site.color(barnRed);
    roadWheels(m, mustard);
    // A side view, with the first number along z; the 1.55 is the body's width.
    m.profile({0, 0.75f, 0}, {{-0.7f, 0}, {0.7f, 0}, {1.25f, 0.6f}, {1.2f, 1.7f}, {-1.2f, 1.7f}, {-1.25f, 0.6f}}, 1.55f,
              paint, 0.06f);
    m.bevelBox({0, 2.5f, 0}, {1.75f, 0.12f, 2.7f}, 0.04f, darkLeather);
    m.bevelBox({-0.2f, 2.76f, 0.6f}, {0.9f, 0.42f, 0.8f}, 0.06f, leather);
    m.bevelBox({0.3f, 2.7f, -0.3f}, {0.7f, 0.3f, 0.6f}, 0.06f, teal);
    m.profile({0, 1.3f, -1.2f}, {{0, 0}, {-0.9f, 0.1f}, {-1, 0.4f}, {-0.55f, 0.3f}, {-0.5f, 0.7f}, {0, 0.7f}}, 1.3f,
              darkLeather);
    // Turning each side to face -z lets one set of panels serve both. The body's side is at 0.775,
    // and the layers go from 0.79 to 0.81 so that each shows over the last.
    for (const float yaw : {90.f, -90.f}) {
        const auto turned = m.at({}, {0, yaw, 0});
        panel(m, {0, 1.62f, -0.79f}, {0.78f, 1.45f}, mustard);
        panel(m, {0, 1.27f, -0.8f}, {0.64f, 0.62f}, paint);
        for (const float x : {-0.76f, 0.f, 0.76f})
            panel(m, {x, 1.98f, -0.81f}, {0.54f, 0.56f}, glass);
    }
    site.solid({}, {1.55f, 2.55f, 2.5f});
}

void railWheels(Model& m, std::initializer_list<float> axles, float radius, Color color) {
    for (const float z : axles)
        m.mirrored([&] {
            // Wheels of any radius have their lowest point 0.18 above the ground, so different
            // sizes on one engine run on the same rail. The second, smaller disc stands 0.03
            // prouder and leaves a dark rim round the colored middle.
            m.rod({0.65f, radius + 0.18f, z}, {0.86f, radius + 0.18f, z}, radius, coal, 10);
            m.rod({0.8f, radius + 0.18f, z}, {0.89f, radius + 0.18f, z}, radius * 0.74f, color, 10);
        });
}

void locomotive(Site& site, Model& m) {
    const Color paint = site.color(green);
    railWheels(m, {0.5f, 2.2f}, 0.75f, red);
    railWheels(m, {-2.5f, -1.5f}, 0.4f, red);
    m.mirrored([&] {
        m.beam({0.95f, 0.75f, -1.4f}, {0.95f, 0.65f, 2.3f}, {0.07f, 0.12f}, silver);
        m.rod({0.85f, 1.15f, -2.6f}, {0.85f, 1.15f, -1.4f}, 0.3f, brass, 8);
        m.box({1.11f, 2.95f, 2.3f}, {0.04f, 0.75f, 1.1f}, site.climate.dark() ? lamplight : glass);
    });
    m.block({0, 0.9f, 0}, {1.5f, 0.45f, 6.6f}, coal);
    m.rod({0, 2.05f, -2.2f}, {0, 2.05f, 1.4f}, 0.8f, paint, 10);
    m.rod({0, 2.05f, -3}, {0, 2.05f, -2.2f}, 0.84f, iron, 10);
    // At 0.86 the bands stand out from the boiler, which is 0.8, and the first also covers its
    // joint with the 0.84 front section.
    for (const float z : {-2.2f, -1.f, 0.3f})
        m.rod({0, 2.05f, z}, {0, 2.05f, z + 0.12f}, 0.86f, brass, 10);
    m.lathe({0, 2.8f, -2.4f}, {{0.26f, 0}, {0.26f, 0.6f}, {0.68f, 1.35f}, {0.5f, 1.65f}}, coal);
    m.lathe({0, 2.75f, -0.4f}, {{0.36f, 0}, {0.34f, 0.45f}, {0.1f, 0.68f}}, brass);
    m.block({0, 1.35f, 2.3f}, {2.2f, 2.25f, 2}, barnRed);
    m.bevelBox({0, 3.68f, 2.35f}, {2.6f, 0.2f, 2.6f}, 0.08f, coal);
    m.taperedBox({0, 0.25f, -3.6f}, {2, 1.5f}, {1.4f, 0.2f}, 0.95f, red, {0, 0.45f});
    lantern(site, {0, 2.95f, -3.05f});
    // Two boxes follow the outline: this one ends at the boiler's top, 2.05 + 0.8 = 2.85, and the
    // cab's goes from 1.35 to 3.78, the height of its roof and of the spot there.
    site.solid({}, {1.7f, 2.85f, 6.4f});
    site.solid({0, 1.35f, 2.3f}, {2.2f, 2.43f, 2});
    site.spot("roof", {0, 3.78f, 2.3f});
}

constexpr float carFloor = 1.25f;

void flatcar(Site& site, Model& m) {
    railWheels(m, {-2.5f, -1.6f, 1.6f, 2.5f}, 0.4f, iron);
    m.block({0, 0.75f, 0}, {1.4f, 0.32f, 7.5f}, coal);
    site.solid({}, {1.6f, carFloor, 6.6f});
    site.spot("bed", {0, carFloor, 0});
    // The quarter turn lays the deck's planks across the car, which is why its length comes first
    // below. It also turns anything added after it, so the solid and the spot come before.
    const auto across = m.at({}, {0, 90, 0});
    deck(site, {0, carFloor, 0}, {6.8f, 2.5f}, wood);
}

void boxcar(Site& site, Model& m) {
    flatcar(site, m);
    const auto floor = m.at({0, carFloor, 0});
    const Vec3 size{2.4f, 2.3f, 6.6f};
    const Color paint = site.color(rust);
    walls(site, size, Siding::UprightBoards, paint, darkWood);
    eachWall(m, size, [&](Side side, float) {
        // Only the long sides get a door and lettering; the ends stay plain.
        if (side == Side::Front || side == Side::Back)
            return;
        door(m, 0, paint.shaded(0.8f), darkWood, {1.6f, 2});
        for (const float x : {-2.1f, 2.1f})
            letter(m, {x, 1.4f, -0.03f}, {1.7f, 0.5f}, site.sign("D.M.R."), cream);
    });
    deck(site, {0, size.y + 0.15f, 0}, {size.x + 0.3f, size.z + 0.3f}, site.climate.snowy() ? snow : greyWood);
    site.spot("roof", {0, size.y + 0.15f, 0});
}

void carriage(Site& site, Model& m) {
    flatcar(site, m);
    const auto floor = m.at({0, carFloor, 0});
    const Vec3 size{2.4f, 2.3f, 6};
    const Color paint = site.color(mustard);
    walls(site, size, Siding::Boards, paint, darkWood);
    eachWall(m, size, [&](Side side, float) {
        // The other way round from the boxcar: the ends have doors and the long sides have
        // windows.
        if (side == Side::Front || side == Side::Back)
            return door(m, 0, teal, cream, {0.9f, 1.9f});
        spread(-2.1f, 2.1f, 1.4f, [&](float x) { window(site, {x, 1.45f}, cream, {0.75f, 0.75f}); });
        panel(m, {0, 0.55f, -0.03f}, {size.z, 0.25f}, barnRed);
    });
    // The floor is 6.8 long and the walls 6, so a 0.4 platform is left at each end. The roof, at
    // 6.9, covers both.
    deck(site, {0, size.y + 0.15f, 0}, {size.x + 0.3f, size.z + 0.9f}, site.climate.snowy() ? snow : greyWood);
    site.spot("roof", {0, size.y + 0.15f, 0});
}

void boat(Site& site, Model& m) {
    m.hull({}, {{0, {1, 2.8f}, site.color(blue)}, {0.38f, {1.4f, 3.7f}, cream}, {0.48f, {1.45f, 3.8f}, cream}}, 0.7f);
    // A thin dark layer topping out at 0.49, just over the rim at 0.48. It reads as the inside of
    // the boat without the hull being hollow.
    m.hull({0, 0.47f, 0}, {{0, {1.2f, 3.4f}, darkWood}, {0.02f, {1.2f, 3.4f}, darkWood}}, 0.7f);
    for (const float z : {-0.6f, 0.6f})
        m.box({0, 0.52f, z}, {1.25f, 0.05f, 0.32f}, paleWood);
    m.beam({0.2f, 0.62f, 0}, {1.7f, 0.08f, 0.7f}, {0.12f, 0.04f}, paleWood);
}

constexpr PieceKind kinds[] = {
    {"cart", cart},       {"wagon", wagon},   {"stagecoach", stagecoach}, {"locomotive", locomotive},
    {"flatcar", flatcar}, {"boxcar", boxcar}, {"carriage", carriage},     {"boat", boat},
};

} // namespace

std::span<const PieceKind> vehiclePieces() {
    return kinds;
}

} // namespace dustmark::kit
