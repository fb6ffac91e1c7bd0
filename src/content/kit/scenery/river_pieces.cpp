/*
 * Builds the riverboat, the bridges, the reeds and the ducks as combinations of simple shapes. The
 * larger builders work through helpers that draw in whatever frame is current, so a deckhouse or a
 * promenade can be set down on any deck. The boat's parts agree with each other through three
 * shared deck heights. Both bridges run from z = 0 along +z and move their frame to the middle of
 * the whole, or of each arch, before drawing. The table at the end makes the builders known by
 * name.
 */
#include "content/kit/scenery/carpentry.h"

// What stands in, over and beside the water.
namespace dustmark::kit {
namespace {

using namespace palette;

// Heights of the surfaces one walks on. Houses, posts, stacks and spots are all derived from them,
// so a deck can be moved by changing one number, as long as the hull's layers still end at
// `mainDeck`.
constexpr float mainDeck = 0.7f, upperDeck = 3.3f, topDeck = 5.8f;

void modelSternWheel(Model& m) {
    // Turns the drawn y into z, so the axle lies across the boat and along the axis that a rotor
    // spins about.
    const auto onAxle = m.at({}, {90, 0, 0});
    for (const float y : {-1.6f, 1.6f})
        m.ring({0, y, 0}, 1.45f, 1.28f, 0.1f, red, 10);
    for (int paddle = 0; paddle < 10; ++paddle) {
        const auto turned = m.at({}, {0, paddle * 36, 0});
        m.box({1.45f, 0, 0}, {0.55f, 3.3f, 0.08f}, barnRed);
        for (const float y : {-1.6f, 1.6f})
            m.box({0.7f, y, 0}, {1.4f, 0.08f, 0.1f}, red);
    }
}

void smokestack(Model& m, Vec3 base) {
    m.lathe(base, {{0.33f, 0}, {0.3f, 4.6f}, {0.55f, 5.2f}}, coal);
    for (const float y : {2.9f, 4.3f})
        m.cylinder(base + axis::up * y, 0.35f, 0.18f, brass);
    // Smoke as part of the mesh: the drift grows with the square, 0.22, 0.88 and 1.98, while the
    // height grows evenly, so the plume bends towards the stern.
    for (int puff = 1; puff <= 3; ++puff)
        m.ball(base + Vec3{puff * puff * 0.22f, 4.9f + puff * 0.7f, 0}, 0.25f + puff * 0.17f, silver, 6);
}

void deckhouse(Site& site, Vec3 base, Vec3 size, Color trim) {
    const auto frame = site.model.at(base);
    walls(site, size, Siding::Boards, cream, trim);
    // Windows go to the front and a door to either side; the back stays blank.
    eachWall(site.model, size, [&](Side side, float width) {
        if (side == Side::Front)
            spread(0.9f - width / 2, width / 2 - 0.9f, 1.5f, [&](float x) {
                window(site, {x, 1.4f}, trim, {0.7f, 0.9f});
            });
        else if (side != Side::Back)
            door(site.model, 0, trim, darkWood, {0.8f, 1.8f});
    });
}

/// A railed deck on posts that stand `storey` below it.
void promenade(Site& site, Vec3 top, Vec2 size, float storey, Color trim) {
    Model& m = site.model;
    deck(site, top, size);
    const auto frame = m.at(top);
    // A box without height serves only for its four edges. In each edge's frame, negative z is
    // outside, so the railing at 0.06 and the posts at 0.1 stand within the deck.
    eachWall(m, {size.x, 0, size.y}, [&](Side, float width) {
        const float half = width / 2 - 0.06f;
        m.box({0, -0.16f, 0}, {width + 0.1f, 0.3f, 0.1f}, trim);
        railing(m, {-half, 0, 0.06f}, {half, 0, 0.06f}, cream, 0.75f);
        spread(-half, half, 3.4f, [&](float x) { m.block({x, -storey, 0.1f}, {0.13f, storey, 0.13f}, cream); });
    });
}

/// It lies broadside, with its bow to the left.
void steamboat(Site& site, Model& m) {
    const Color trim = site.color(teal);
    {
        // Lays the outline flat, which turns a negative z into a height. The layers are centred on
        // their positions and meet without gaps: 0 to 0.24, 0.24 to 0.62 and 0.62 to 0.7, the main
        // deck.
        const auto lyingFlat = m.at({}, {90, 0, 0});
        const Outline hull{{4.6f, -2.6f}, {4.6f, 2.6f},   {-4.8f, 2.6f}, {-6.4f, 1.6f},
                           {-7.2f, 0},    {-6.4f, -1.6f}, {-4.8f, -2.6f}};
        m.extrude({0, 0, -0.12f}, hull, 0.24f, barnRed);
        m.extrude({0, 0, -0.43f}, hull, 0.38f, cream);
        m.extrude({0, 0, -0.66f}, hull, 0.08f, wood);
    }
    site.solid({-0.6f, 0, 0}, {10.4f, mainDeck, 5.1f});
    // The 0.2 taken off leaves room for the deck above: 3.3 - 0.7 - 0.2 gives walls of 2.4.
    deckhouse(site, {0.8f, mainDeck, 0.6f}, {6.8f, upperDeck - mainDeck - 0.2f, 2.6f}, trim);
    promenade(site, {0, upperDeck, 0}, {9.2f, 5}, upperDeck - mainDeck, trim);
    deckhouse(site, {1.2f, upperDeck, 0.9f}, {5, topDeck - upperDeck - 0.2f, 2.4f}, trim);
    promenade(site, {1.2f, topDeck, 0.7f}, {5.8f, 3.2f}, topDeck - upperDeck, trim);
    deckhouse(site, {2.2f, topDeck, 1.2f}, {2.4f, 2.1f, 1.8f}, trim);
    m.taperedBox({2.2f, topDeck + 2.1f, 1.2f}, {3, 2.4f}, {0.6f, 0.4f}, 0.7f, barnRed);
    signboard(m, {0.8f, upperDeck - 0.1f, -2.62f}, {4.2f, 0.72f}, site.sign("RIVER BELLE"), barnRed, cream);
    // Both stacks stand forward of the top deck, which begins at x = -1.7, so they rise past it.
    for (const Vec3& base : {Vec3{-3.6f, upperDeck, 1.3f}, Vec3{-2.6f, upperDeck, 0.1f}})
        smokestack(m, base);
    // These arms carry the axle, and their far end must match the rotor's hub. At 1.85 they pass
    // outside the paddles, which reach 1.65.
    for (const float z : {-1.85f, 1.85f})
        m.beam({4.4f, 0.6f, z}, {6.3f, 1.45f, z}, {0.16f, 0.22f}, cream);
    site.rotor({6.3f, 1.45f, 0}, cachedMesh("SternWheel", modelSternWheel), 14);
    // A piece within a piece, placed in the boat's frame. `Site::add` puts the boat back as the
    // current piece afterwards, so the spots below are still named after it.
    site.add({.kind = "flagpole", .at = {-6.5f, mainDeck, 0}, .scale = 0.5f, .color = blue});
    site.spot("deck", {0, mainDeck, -1.9f});
    site.spot("upper", {0, upperDeck, -1.7f});
    site.spot("top", {0, topDeck, -0.3f});
}

/// Its sides are open between the braces.
void coveredBridge(Site& site, Model& m) {
    constexpr float floor = 0.2f;
    const Vec3 size = site.size({4.8f, 4.7f, 9});
    const Color paint = site.color(barnRed);
    // Stays in force to the end, so the roof, the walls and the spot are all centred on the middle
    // of the span.
    const auto middle = m.at({0, 0, size.z / 2});
    {
        const auto across = m.at({}, {0, 90, 0});
        deck(site, {0, floor, 0}, {size.z + 1, size.x});
    }
    pitchedRoof(site, {0, size.y, 0}, {size.x, 1.7f, size.z}, terracotta, paint);
    eachWall(m, size, [&](Side side, float width) {
        m.box({0, size.y - 0.1f, 0}, {width + 0.2f, 0.26f, 0.24f}, cream);
        // The ends get only the beam above and the sign, which keeps the way through open.
        if (side == Side::Front || side == Side::Back)
            return signboard(m, {0, size.y + 0.5f, -0.08f}, {2.6f, 0.66f}, site.sign("TOLL"), cream, darkLeather);
        m.block({}, {width, 0.85f, 0.12f}, paint);
        m.box({0, 0.88f, 0}, {width, 0.1f, 0.22f}, cream);
        spread(-width / 2, width / 2, 3, [&](float x) {
            m.block({x, 0, 0}, {0.3f, size.y, 0.3f}, paint);
            // Leaves out a brace that would stick out past the end. On a side 9 long, the post at
            // x = 4.5 keeps the brace to 3.6 and drops the one to 5.4.
            for (const float reach : {-0.9f, 0.9f})
                if (std::abs(x + reach) < width / 2)
                    m.beam({x, size.y - 1.1f, 0}, {x + reach, size.y - 0.2f, 0}, {0.12f, 0.14f}, cream);
        });
        site.solid({}, {width, 0.85f, 0.12f});
    });
    site.spot("deck", {0, floor, 0});
}

/// A row of arches, which wants a bank as high as itself at either end.
void stoneBridge(Site& site, Model& m) {
    const Vec3 size = site.size({3.4f, 3, 14});
    const Color color = site.color(lerp(stone, sand, 0.35f));
    // At least one arch, so that the span never divides by zero. A length of 14 gives 3 arches of
    // about 4.67.
    const int arches = std::max(1, roundToInt(size.z / 4.4f));
    // The springing is chosen so that the crown is 0.7 below the road whatever the radius: with a
    // height of 3 and a radius of 1.73 it lies at 0.57.
    const float span = size.z / arches, radius = span * 0.37f, springing = size.y - 0.7f - radius;
    for (int arch = 0; arch < arches; ++arch) {
        const auto frame = m.at({0, 0, (arch + 0.5f) * span}, {0, 90, 0});
        // Goes from the right foot up over the top to the left foot. The loop below must then add
        // the curve from 180 degrees down to 0, or the outline would cross itself. The top stops
        // 0.02 short, under the road's surface.
        Outline outline{{radius, 0},    {span / 2, 0}, {span / 2, size.y - 0.02f}, {-span / 2, size.y - 0.02f},
                        {-span / 2, 0}, {-radius, 0}};
        spread(180, 0, 20, [&](float angle) {
            const Vec2 out{std::cos(radians(angle)), std::sin(radians(angle))};
            outline.push_back(out * radius + Vec2{0, springing});
            // An arch stone of 0.34 radius nearly fills a step of 20 degrees, which is 0.349
            // radius along the curve.
            m.box({out * (radius + 0.18f) + Vec2{0, springing}, 0}, {0.42f, radius * 0.34f, size.x + 0.14f},
                  weathered(m, color.shaded(1.18f), 0.14f), {0, 0, angle});
        });
        m.extrude({}, outline, size.x, color);
        m.taperedBox({span / 2, 0, 0}, {0.8f, size.x + 1.2f}, {0.5f, size.x + 0.1f}, size.y * 0.7f,
                     color.shaded(0.85f));
        // Solid only between two openings, so one can pass beneath the arches. The slab above them
        // gets its own box after the loop.
        site.solid({span / 2, 0, 0}, {span - 2 * radius, size.y, size.x});
    }
    m.mirrored([&] {
        spread(0.4f, size.z - 0.4f, 0.85f, [&](float z) {
            m.block({size.x / 2 - 0.1f, size.y - 0.05f, z}, {0.36f, 0.45f, 0.8f}, weathered(m, color, 0.2f));
        });
    });
    patch(m, {0, size.y, size.z / 2}, {size.x, size.z}, site.climate.road);
    site.solid({0, size.y - 0.7f, size.z / 2}, {size.x, 0.7f, size.z});
    site.spot("deck", {0, size.y, size.z / 2});
}

void reeds(Site&, Model& m) {
    for (int stem = 0; stem < 9; ++stem) {
        const Vec2 foot = m.random.insideCircle() * 0.6f;
        // Nine turns of 40 degrees spread the leaning stems all the way round.
        const auto leaning = m.at({foot.x, 0, foot.y}, {m.random.range(3.f, 14.f), stem * 40, 0});
        const float height = m.random.range(0.8f, 1.4f);
        m.cone({}, 0.06f, height, weathered(m, leaf, 0.25f), 3);
        if (stem % 3 == 0)
            m.cylinder({0, height * 0.72f, 0}, 0.055f, 0.28f, darkWood, 4);
    }
}

void ducks(Site&, Model& m) {
    for (int duck = 0; duck < 3; ++duck) {
        // The first duck is full size; the two behind it are at 0.6 and take the other colour. The
        // remainder shifts the middle one sideways.
        const auto frame = m.at({duck % 2 * 0.25f, 0.07f, duck * 0.6f}, {}, Vec3{duck == 0 ? 1 : 0.6f});
        const Color down = duck == 0 ? cream : gold;
        m.rock({0, 0.1f, 0}, {0.2f, 0.17f, 0.32f}, down, 0.05f);
        m.box({0, 0.33f, -0.2f}, {0.15f, 0.24f, 0.16f}, down);
        m.box({0, 0.35f, -0.34f}, {0.1f, 0.05f, 0.14f}, flame);
    }
}

constexpr PieceKind kinds[] = {
    {"steamboat", steamboat},
    {"coveredBridge", coveredBridge, true},
    {"stoneBridge", stoneBridge, true},
    {"reeds", reeds},
    {"ducks", ducks},
};

} // namespace

std::span<const PieceKind> riverPieces() {
    return kinds;
}

} // namespace dustmark::kit
