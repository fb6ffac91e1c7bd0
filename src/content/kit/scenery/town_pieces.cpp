/*
 * Builds the town's houses and landmarks. The five shops share one path: storefront settles size,
 * paint and sign, raises the walls, dresses each wall in that wall's own frame, and then adds the
 * false front and the roof; they differ only in the record they pass. The other pieces have
 * builders of their own, though the courthouse borrows the shops' balcony. Builders set frames
 * through the model and then call helpers that take the site, so the model they are given has to
 * be the site's own.
 */
#include "content/kit/scenery/carpentry.h"

namespace dustmark::kit {
namespace {

using namespace palette;

constexpr float porchDepth = 2.2f;
constexpr float boardwalkHeight = 0.2f;
// Height of the balcony floor. Porch posts, awning and upper windows are measured from it, so they
// move together when it changes.
constexpr float storeyHeight = 3.4f;

/// A flat-roofed house behind a false front. Tall enough for two storeys, it has a balcony; otherwise an awning.
struct Storefront {
    enum class Crest { Stepped, Rounded, Peaked };

    // Width, wall height and depth. The records below are filled by position, so the order of
    // these fields matters, and new ones belong at the end with a default.
    Vec3 size;
    Color paint;
    Color trim;
    std::string_view sign;
    Crest crest = Crest::Stepped;
    Siding siding = Siding::Boards;
    bool swingDoors = false;

    // Judged by the final height, so a piece that asks for another size can change from awning to
    // balcony. The usual 6.4 of saloon and hotel passes; 3.9 and 4.4 do not.
    bool twoStoreys() const { return size.y > 5.5f; }
};

// Gives the right half from the outer foot inward, then mirrors it. `half` is half the width of
// the front, and y 0 is the top of the wall.
Outline crestOutline(Storefront::Crest crest, float half) {
    Outline right;
    switch (crest) {
    case Storefront::Crest::Stepped:
        right = {{half, 0}, {half, 0.9f}, {half * 0.72f, 0.9f}, {half * 0.72f, 1.6f}};
        break;
    case Storefront::Crest::Peaked: right = {{half, 0}, {half, 0.95f}, {half * 0.7f, 1.4f}, {0.05f, 2.1f}}; break;
    case Storefront::Crest::Rounded:
        right = {{half, 0},        {half, 1}, {half * 0.72f, 1}, {half * 0.62f, 1.5f}, {half * 0.42f, 1.85f},
                 {half * 0.15f, 2}};
        break;
    }
    // A copy, because appending to the vector being walked could invalidate its iterators. Going
    // backwards keeps the points in order round the edge: for a half of 4 the stepped crest goes
    // up to (2.88, 1.6), across to (-2.88, 1.6) and down to (-4, 0). No half may hold a point at x
    // 0, or it would appear twice.
    Outline whole = right;
    for (auto point = right.rbegin(); point != right.rend(); ++point)
        whole.push_back({-point->x, point->y});
    return whole;
}

void falseFront(Site& site, const Storefront& house) {
    Model& m = site.model;
    const auto frame = m.at({0, house.size.y, -house.size.z / 2 + 0.1f});
    const Outline crest = crestOutline(house.crest, house.size.x / 2);
    m.extrude({}, crest, 0.2f, house.paint);
    // Trims the top edges only: starting at 1 and stopping two short leaves out the outer
    // uprights. Eight points give the five edges from 1-2 to 5-6. Upright edges swap the beam's
    // width and height, and the exact comparison works because both ends come from the same
    // expression.
    for (std::size_t at = 1; at + 2 < crest.size(); ++at)
        m.beam({crest[at], 0}, {crest[at + 1], 0},
               crest[at].x == crest[at + 1].x ? Vec2{0.16f, 0.4f} : Vec2{0.4f, 0.16f},
               site.climate.snowy() ? snow : house.trim);
    m.box({0, -0.05f, -0.1f}, {house.size.x + 0.2f, 0.16f, 0.25f}, house.trim);
    signboard(m, {0, 0.7f, -0.16f}, {house.size.x * 0.66f, 1.05f}, house.sign, cream, darkLeather);
    // One box stands in for the whole crest. At 0.7 of the width and 1.6 high it just fits inside
    // the stepped shape, whose top step is 0.72 wide.
    site.solid({}, {house.size.x * 0.7f, 1.6f, 0.2f});
}

void flatRoof(Site& site, const Storefront& house) {
    const Vec3 size = house.size;
    deck(site, {0, size.y, 0}, {size.x - 0.1f, size.z - 0.1f}, site.climate.snowy() ? snow : greyWood);
    // The lambda runs once for each wall, in a frame at the wall's foot with -z pointing outward.
    // The front gets no parapet, since the false front rises there.
    eachWall(site.model, size, [&](Side side, float width) {
        if (side != Side::Front)
            site.model.block({0, size.y - 0.05f, 0.06f}, {width + 0.1f, 0.35f, 0.24f}, house.trim);
    });
    site.model.cylinder({size.x * 0.3f, size.y, size.z * 0.3f}, 0.14f, 1.2f, iron, 6);
    site.spot("roof", {0, size.y, 0});
    site.spot("roofLeft", {-size.x / 2 + 0.6f, size.y, -size.z / 2 + 0.9f});
    site.spot("roofRight", {size.x / 2 - 0.6f, size.y, -size.z / 2 + 0.9f});
}

// Expects the frame of the front wall. It reads only the width and the trim, which is why the
// courthouse can pass a record with the rest left blank.
void balcony(Site& site, const Storefront& house) {
    const float half = house.size.x / 2 - 0.1f, edge = -porchDepth + 0.1f;
    deck(site, {0, storeyHeight, -porchDepth / 2}, {house.size.x, porchDepth});
    railing(site.model, {-half, storeyHeight, edge}, {half, storeyHeight, edge}, house.trim);
    for (const float x : {-half, half})
        railing(site.model, {x, storeyHeight, edge}, {x, storeyHeight, -0.1f}, house.trim);
    site.spot("balcony", {0, storeyHeight, -1.2f});
    site.spot("balconyLeft", {-half + 0.9f, storeyHeight, -1.2f});
    site.spot("balconyRight", {half - 0.9f, storeyHeight, -1.2f});
}

void awning(Site& site, const Storefront& house) {
    Model& m = site.model;
    // Tilts about the middle of the depth: 1.1 from there the street edge is 1.1 × sin 9° = 0.17
    // lower, and the wall edge as much higher, so the awning sheds toward the street.
    const auto slope = m.at({0, storeyHeight - 0.05f, -porchDepth / 2}, {-9, 0, 0});
    const float reach = house.size.x / 2 - 0.2f;
    // Boards 0.62 wide at a pitch of 0.6 overlap slightly, and the small random rise keeps
    // neighbours from sharing a top plane. Shade and rise are taken in separate statements to keep
    // their order fixed.
    spread(-reach, reach, 0.6f, [&](float x) {
        const Color shade = weathered(m, wood, 0.16f);
        const float rise = m.random.range(0.f, 0.04f);
        m.box({x, rise, 0}, {0.62f, 0.08f, porchDepth + 0.3f}, shade);
    });
    // Still inside the tilted frame, so the snow lies along the slope.
    snowCap(site, {0, 0.06f, 0}, {house.size.x, porchDepth + 0.2f});
}

void porch(Site& site, const Storefront& house) {
    Model& m = site.model;
    const float half = house.size.x / 2 - 0.15f, edge = -porchDepth + 0.15f;
    deck(site, {0, boardwalkHeight, -porchDepth / 2}, {house.size.x, porchDepth});
    m.mirrored([&] {
        // The posts end at 3.2, level with the top of the crossbeam below, which is centred at
        // 3.12 and 0.16 thick.
        m.block({half, 0, edge}, {0.2f, storeyHeight - 0.2f, 0.2f}, house.trim);
        m.beam({half, 2.5f, edge}, {half - 0.7f, 3.15f, edge}, {0.1f, 0.1f}, house.trim);
    });
    m.box({0, storeyHeight - 0.28f, edge}, {house.size.x, 0.16f, 0.16f}, house.trim);
    house.twoStoreys() ? balcony(site, house) : awning(site, house);
    site.spot("porch", {0, boardwalkHeight, -1.4f});
    site.spot("porchLeft", {-half + 0.9f, boardwalkHeight, -1.4f});
    site.spot("porchRight", {half - 0.9f, boardwalkHeight, -1.4f});
}

void swingDoors(Model& m, Color trim) {
    m.block({0, 0, -0.05f}, {2, 2.6f, 0.12f}, trim);
    // The dark panel is the doorway and sits just ahead of the frame's face at -0.11. The leaves
    // hang in front of it, clear of the ground and 0.06 apart, so darkness shows around them.
    panel(m, {0, 1.22f, -0.125f}, {1.7f, 2.44f}, coal);
    m.mirrored([&] {
        m.extrude({0, 0, -0.17f}, {{0.03f, 0.8f}, {0.03f, 2}, {0.4f, 1.95f}, {0.84f, 1.65f}, {0.84f, 0.7f}}, 0.06f,
                  paleWood);
    });
}

void facade(Site& site, const Storefront& house) {
    Model& m = site.model;
    // Window places and widths scale with the front. At a width of 9 they stand 2.79 from the
    // middle and are 1.53 wide, clear of both door and corner.
    const float aside = house.size.x * 0.31f;
    house.swingDoors ? swingDoors(m, house.trim) : door(m, 0, darkWood, house.trim, {1.15f, 2.35f});
    for (const float x : {-aside, aside})
        window(site, {x, 1.75f}, house.trim, {house.size.x * 0.17f, 1.3f});
    lantern(site, {1.2f, 2.55f, -0.25f});
    if (house.twoStoreys())
        for (const float x : {-aside, 0.f, aside})
            window(site, {x, storeyHeight + 1.5f}, house.trim);
    porch(site, house);
}

// Takes the record by value so that the piece's own wishes can replace the usual ones. That has to
// come first, since everything after measures from it.
void storefront(Site& site, Storefront house) {
    house.size = site.size(house.size);
    house.paint = site.color(house.paint);
    house.sign = site.sign(house.sign);
    walls(site, house.size, house.siding, house.paint, house.trim);
    eachWall(site.model, house.size, [&](Side side, float width) {
        if (side == Side::Front)
            return facade(site, house);
        // One row for each storey that fits: a height of 6.4 gives rows at 1.8 and 4.9, while 3.9
        // gives only the first. The second row matches the front's upper windows at 3.4 + 1.5.
        for (float y = 1.8f; y < house.size.y - 1; y += 3.1f)
            for (const float x : {-width / 4, width / 4})
                window(site, {x, y}, house.trim);
    });
    falseFront(site, house);
    flatRoof(site, house);
}

void church(Site& site, Model& m) {
    const Vec3 size = site.size({6, 4.4f, 9});
    const Color paint = site.color(cream);
    walls(site, size, Siding::Boards, paint, paint);
    pitchedRoof(site, {0, size.y, 0}, {size.x, 2.8f, size.z}, barnRed, paint);
    eachWall(m, size, [&](Side, float width) {
        for (const float x : {-width * 0.34f, width * 0.34f})
            window(site, {x, 2.4f}, greyWood, {0.7f, 1.8f});
    });
    // The tower's middle is 0.6 ahead of the front wall and its half width is 1.25, so its back is
    // sunk into the nave. The frame holds to the end, and everything below is measured from the
    // tower's foot.
    const auto tower = m.at({0, 0, -size.z / 2 - 0.6f});
    constexpr float belfry = 7;
    walls(site, {2.5f, belfry, 2.5f}, Siding::Boards, paint, paint);
    m.extrude({0, 0, -1.28f}, archOutline({1.5f, 2.8f}), 0.1f, darkWood);
    m.extrude({0, 4.6f, -1.28f}, circleOutline(0.5f, 10), 0.1f, glass);
    deck(site, {0, belfry + 0.1f, 0}, {2.9f, 2.9f}, greyWood);
    // Each wall sets a single post at its right end, so the four walls make four corner posts with
    // none doubled.
    eachWall(m, {2.3f, 0, 2.3f}, [&](Side, float) { m.block({1.15f, belfry, 0}, {0.22f, 2.7f, 0.22f}, paint); });
    m.taperedBox({0, belfry + 2.7f, 0}, {3.1f, 3.1f}, {0.1f, 0.1f}, 2.8f, site.climate.snowy() ? snow : barnRed);
    // Starts 0.1 below the tip of the spire, which is at 2.7 + 2.8 = 5.5 over the belfry, so no
    // gap shows.
    m.block({0, belfry + 5.4f, 0}, {0.12f, 1.1f, 0.12f}, brass);
    m.box({0, belfry + 6.15f, 0}, {0.65f, 0.12f, 0.12f}, brass);
    site.spot("belfry", {0, belfry + 0.1f, -0.5f});
}

/// Its hands stand at a few minutes to noon.
void clockTower(Site& site, Model& m, Color paint) {
    constexpr float side = 2.6f, height = 3.2f;
    walls(site, {side, height, side}, Siding::Boards, cream, paint);
    m.taperedBox({0, height, 0}, Vec2{side + 0.7f}, Vec2{0.1f}, 1.9f, teal);
    const auto dial = m.at({0, height - 1.15f, -side / 2});
    m.extrude({}, circleOutline(0.98f, 12), 0.16f, darkWood);
    // Extrusions are centred on their plane: this face comes forward to -0.11 and the wooden rim
    // only to -0.08. The marks at -0.125 and the hands at -0.14 follow in turn.
    m.extrude({}, circleOutline(0.84f, 12), 0.22f, bone);
    for (int hour = 0; hour < 12; ++hour) {
        const auto turned = m.at({}, {0, 0, hour * 30});
        panel(m, {0, 0.71f, -0.125f}, {0.06f, 0.15f}, coal);
    }
    // The angles agree with each other: 2 degrees of the hour hand is 4 minutes, and 28 degrees of
    // the minute hand is a little under 5.
    for (const auto& [angle, reach] : {std::pair{2.f, 0.45f}, std::pair{28.f, 0.64f}}) {
        const auto hand = m.at({}, {0, 0, angle});
        panel(m, {0, reach / 2, -0.14f}, {0.09f, reach}, coal);
    }
}

/// Brick, with a balcony on columns and a clock tower.
void courthouse(Site& site, Model& m) {
    const Vec3 size = site.size({10, 6.2f, 7});
    const Color paint = site.color(plum);
    constexpr float porticoWidth = 6.4f;
    walls(site, size, Siding::Bricks, paint, cream);
    m.block({0, size.y - 0.1f, 0}, {size.x + 0.6f, 0.35f, size.z + 0.6f}, cream);
    // The roof narrows to a ridge 4 less than the width, 6 by 1 at the usual size, so the width
    // has to stay above 4.
    m.taperedBox({0, size.y + 0.25f, 0}, {size.x + 0.3f, size.z + 0.3f}, {size.x - 4, 1}, 1.5f, darkStone);
    const auto front = m.at({0, 0, -size.z / 2});
    m.extrude({0, 0, 0}, archOutline({2.3f, 3.05f}), 0.16f, cream);
    m.extrude({0, 0, 0}, archOutline({1.8f, 2.8f}), 0.22f, darkWood);
    m.mirrored([&] {
        for (const float x : {2.1f, size.x / 2 - 1})
            for (const float y : {1.8f, storeyHeight + 1.4f})
                window(site, {x, y}, cream, {0.8f, 1.4f});
        // The columns reach 3.25, just under the balcony floor at 3.4.
        for (const float x : {1.4f, porticoWidth / 2 - 0.25f})
            m.lathe({x, 0, 0.25f - porchDepth}, {{0.3f, 0}, {0.2f, 0.45f}, {0.16f, 2.9f}, {0.28f, 3.25f}}, cream);
    });
    deck(site, {0, boardwalkHeight, -porchDepth / 2}, {porticoWidth, porchDepth}, stone);
    site.spot("porch", {0, boardwalkHeight, -1.2f});
    balcony(site, {{porticoWidth, 0, 0}, paint, cream, {}});
    signboard(m, {0, size.y - 0.65f, -0.1f}, {3, 0.8f}, site.sign("COURT"), cream, darkLeather);
    // Set within the frame of the front wall, which is still in force. With 1.2 back and a half
    // width of 1.3, the tower's face stands 0.1 ahead of the wall.
    const auto tower = m.at({0, size.y + 0.25f, 1.2f});
    clockTower(site, m, paint);
}

void waterTower(Site& site, Model& m) {
    // Only the height of the size is used; it is the length of the legs.
    const float height = site.size({0, 5.5f, 0}).y;
    trestleLegs(m, 1.9f, 1.5f, height, 2, darkWood);
    deck(site, {0, height + 0.1f, -0.4f}, {4.2f, 4.8f});
    ladder(m, {1.3f, 0, -3.3f}, {1.3f, height + 0.3f, -2.85f});
    const auto tank = m.at({0, height + 0.1f, 0.2f});
    // The variation stays set on the model, so it is raised for the staves alone and brought down
    // again before the hoops.
    m.pen.variation = 0.16f;
    m.lathe({}, {{1.65f, 0}, {1.55f, 2.7f}}, site.color(wood), 16);
    m.pen.variation = 0.04f;
    // The hoops shrink almost as fast as the tank tapers, which keeps them about 0.03 outside the
    // wood from bottom to top.
    for (const float y : {0.4f, 1.35f, 2.3f})
        m.cylinder({0, y, 0}, 1.68f - y * 0.035f, 0.1f, iron, 16);
    m.cone({0, 2.7f, 0}, 1.9f, 1.1f, site.climate.snowy() ? snow : rust, 12);
    m.tube({{-1.5f, 0.4f, 0}, {-2.6f, 0.1f, 0}, {-2.9f, -0.6f, 0}}, 0.16f, 0.13f, steel);
    site.solid({}, {2.6f, 2.7f, 2.6f});
    // Measured from the tank's frame, so y 0 is the deck itself.
    site.spot("deck", {0, 0, -2.3f});
}

void windmill(Site& site, Model& m) {
    const float height = site.size({0, 8, 0}).y;
    trestleLegs(m, 1.2f, 0.25f, height, 3, greyWood);
    m.box({0, height, 0}, {1.1f, 0.1f, 1.1f}, wood);
    m.beam({0, height + 0.4f, -0.6f}, {0, height + 0.4f, 1.4f}, {0.2f, 0.3f}, iron);
    m.profile({0, height + 0.4f, 1.2f}, {{0, 0}, {1.3f, 0.6f}, {1, 0}, {1.3f, -0.6f}}, 0.05f, barnRed);
    // Cached under a name, so windmills share one fan. The blades must not depend on a piece's
    // size, color or random numbers.
    const MeshPtr fan = cachedMesh("WindmillFan", [](Model& blades) {
        for (int blade = 0; blade < 12; ++blade) {
            const auto turned = blades.at({}, {0, 0, blade * 30});
            // The outer corners lie at z 0.1 and -0.1, which gives each blade its pitch.
            blades.sheet({{-0.06f, 0.35f, 0}, {-0.3f, 1.7f, 0.1f}, {0.3f, 1.7f, -0.1f}, {0.06f, 0.35f, 0}},
                         blade % 2 ? cream : barnRed);
        }
        blades.ball({}, 0.38f, iron, 6);
    });
    // Kept apart from the model because it turns. The hub sits just ahead of the axle's front end
    // at -0.6.
    site.rotor({0, height + 0.4f, -0.75f}, fan, 7);
}

void shed(Site& site, Model& m) {
    const Vec3 size = site.size({3.6f, 2.6f, 3});
    walls(site, size, Siding::UprightBoards, site.color(greyWood), darkWood);
    deck(site, {0, size.y + 0.15f, 0}, {size.x + 0.5f, size.z + 0.5f}, site.climate.snowy() ? snow : rust);
    site.spot("roof", {0, size.y + 0.15f, 0});
    const auto front = m.at({0, 0, -size.z / 2});
    // Wider than 3, the shed moves its door aside to make room for a window: at 3.6 they stand at
    // -0.72 and 0.9. A narrower one has a door in the middle and no window.
    door(m, size.x > 3 ? -size.x / 5 : 0, wood, darkWood, {0.9f, 2});
    if (size.x > 3)
        window(site, {size.x / 4, 1.6f}, darkWood, {0.7f, 0.7f});
}

/// A name board high over a street or a track.
void gateway(Site& site, Model& m) {
    const Vec3 size = site.size({7, 5, 0});
    m.mirrored([&] {
        m.cylinder({size.x / 2, 0, 0}, 0.2f, size.y + 0.4f, bark, 6);
        m.beam({size.x / 2, size.y - 1.2f, 0}, {size.x / 2 - 1, size.y, 0}, {0.12f, 0.12f}, bark);
        m.tube({{0.1f, size.y + 0.45f, -0.2f}, {0.6f, size.y + 0.5f, -0.2f}, {0.85f, size.y + 0.9f, -0.2f}}, 0.07f,
               0.02f, bone, 4);
    });
    m.rod({-size.x / 2 - 0.6f, size.y, 0}, {size.x / 2 + 0.6f, size.y, 0}, 0.18f, bark);
    m.taperedBox({0, size.y + 0.05f, -0.22f}, {0.16f, 0.14f}, {0.38f, 0.2f}, 0.52f, bone);
    signboard(m, {0, size.y - 0.65f, 0}, {size.x * 0.6f, 0.85f}, site.sign("DUSTMARK"), site.color(paleWood),
              darkLeather);
}

using Crest = Storefront::Crest;

// Lambdas without captures convert to the plain function pointers the table holds. Fields left out
// of a shop's record take their defaults, so the sheriff gets a stepped crest, board siding and an
// ordinary door.
constexpr PieceKind kinds[] = {
    {"saloon",
     [](Site& site, Model&) {
         storefront(site, {{9, 6.4f, 7}, terracotta, cream, "SALOON", Crest::Rounded, Siding::Boards, true});
     }},
    {"hotel",
     [](Site& site, Model&) {
         storefront(site, {{7.5f, 6.4f, 7}, teal, cream, "HOTEL", Crest::Stepped});
     }},
    {"store",
     [](Site& site, Model&) {
         storefront(site, {{6.5f, 3.9f, 6}, mustard, darkWood, "GOODS", Crest::Peaked});
     }},
    {"sheriff",
     [](Site& site, Model&) {
         storefront(site, {{6.5f, 3.9f, 6}, greyWood, darkWood, "SHERIFF"});
     }},
    {"bank",
     [](Site& site, Model&) {
         storefront(site, {{7.5f, 4.4f, 6.5f}, rgb(0xB5553C), cream, "BANK", Crest::Peaked, Siding::Bricks});
     }},
    {"church", church},
    {"courthouse", courthouse},
    {"waterTower", waterTower},
    {"windmill", windmill},
    {"shed", shed},
    {"gateway", gateway},
};

} // namespace

std::span<const PieceKind> townPieces() {
    return kinds;
}

} // namespace dustmark::kit
