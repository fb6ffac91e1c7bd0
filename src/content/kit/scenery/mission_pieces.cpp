/*
 * Draws adobe buildings, walls and bridges and the smaller furniture of a town square, and
 * registers the solids and spots that go with them. A builder takes its dimensions and colours
 * from the Site and draws into the Model, which the helpers reach as site.model. The model's
 * current transform is the state they share: archedWindow, archedDoor and archway draw around its
 * origin, facing -z, so a caller first enters the right frame through eachWall or m.at and keeps
 * the returned scope alive while drawing. The table at the end ties names to builders.
 */
#include "content/kit/scenery/carpentry.h"

namespace dustmark::kit {
namespace {

using namespace palette;

/// A whitewashed block with a painted foot, and bricks showing where the plaster has come off.
void plastered(Site& site, Vec3 size) {
    Model& m = site.model;
    // The top stays exactly at size.y while the bevelled lower edge sinks 0.1 into the ground: a
    // height of 3.4 gives a box from -0.1 to 3.4.
    m.bevelBox({0, size.y / 2 - 0.05f, 0}, size + Vec3{0, 0.1f, 0}, 0.1f, site.color(adobe));
    m.block({}, {size.x + 0.06f, 0.55f, size.z + 0.06f}, terracotta);
    eachWall(m, size, [&](Side, float width) {
        // One bare patch per 9 square units of wall, rounded down: 6 by 3.4 gives 2, and 2.8 by
        // 2.8 gives none.
        for (int scar = 0; scar < static_cast<int>(width * size.y / 9); ++scar) {
            // Keeps the patch's middle 0.7 away from the wall's ends; on a wall narrower than 1.4
            // the clamp puts it at x = 0.
            const float x = m.random.range(-0.5f, 0.5f) * std::max(width - 1.4f, 0.f);
            const Vec3 middle{x, m.random.range(0.9f, size.y - 0.6f), -0.015f};
            for (const Vec3& brick : {Vec3{-0.22f, 0, 0}, Vec3{0.22f, 0, 0}, Vec3{0, 0.21f, 0}})
                panel(m, middle + brick, {0.4f, 0.17f}, weathered(m, ochre, 0.15f));
        }
    });
    site.solid({}, size);
}

// `base` is the middle of the sill in the wall's frame. The surround is 0.24 larger both ways and
// starts 0.1 lower, so it shows 0.12 at the sides, 0.1 below and 0.14 above. The pane is extruded
// deeper than the surround, or it would be hidden behind it.
void archedWindow(Site& site, Vec2 base, Vec2 size = {0.8f, 1.3f}) {
    Model& m = site.model;
    m.extrude({base.x, base.y - 0.1f, 0}, archOutline(size + 0.24f), 0.1f, teal);
    // Opened after the surround is drawn, so that in the dark the pane alone glows.
    const auto lit = m.glowing(site.climate.dark() ? 1 : 0);
    m.extrude({base, 0}, archOutline(size), 0.14f, site.climate.dark() ? lamplight : glass);
}

void archedDoor(Site& site, float x, Vec2 size) {
    Model& m = site.model;
    m.extrude({x, 0, 0}, archOutline(size + Vec2{0.5f, 0.25f}), 0.16f, ochre);
    m.extrude({x, 0, 0}, archOutline(size), 0.22f, darkWood);
    panel(m, {x, size.y / 2, -0.125f}, {0.05f, size.y}, coal);
    lantern(site, {x + size.x / 2 + 0.6f, 2.2f, -0.25f});
}

void adobeHouse(Site& site, Model& m) {
    const Vec3 size = site.size({6, 3.4f, 5.5f});
    plastered(site, size);
    eachWall(m, size, [&](Side side, float width) {
        m.bevelBox({0, size.y + 0.12f, 0.18f}, {width, 0.5f, 0.36f}, 0.08f, site.color(adobe));
        // A row needs 1.8 of wall above its sill: 1.3 for the window and 0.5 to spare. A height of
        // 3.4 gives one row at 1.2, and 6.4 adds a second at 4.2.
        for (float y = 1.2f; y < size.y - 1.8f; y += 3) {
            archedWindow(site, {width / 4, y});
            // The door takes this place on the front, so the lowest window is left out there;
            // higher rows keep both.
            if (side != Side::Front || y > 2)
                archedWindow(site, {-width / 4, y});
        }
        if (side != Side::Front)
            return;
        archedDoor(site, -width / 5, {1.2f, 2.3f});
        spread(-width / 2 + 0.6f, width / 2 - 0.6f, 1, [&](float x) {
            m.rod({x, size.y - 0.3f, 0}, {x, size.y - 0.3f, -0.55f}, 0.1f, bark, 5);
        });
        if (const std::string_view text = site.sign(""); !text.empty())
            signboard(m, {0, size.y + 0.35f, -0.1f}, {width * 0.6f, 0.9f}, text, barnRed, cream);
    });
    patch(m, {0, size.y + 0.02f, 0}, {size.x - 0.6f, size.z - 0.6f}, sand);
    site.spot("roof", {0, size.y, -size.z / 2 + 1.1f});
}

// `top` is the point the bell hangs from; its mouth lies 0.8 below.
void bell(Model& m, Vec3 top) {
    m.lathe(top, {{0.42f, -0.8f}, {0.28f, -0.6f}, {0.22f, -0.2f}, {0.04f, 0}}, brass);
}

void bellTower(Site& site, Model& m) {
    const float height = site.size({0, 7.5f, 0}).y;
    plastered(site, {3, height, 3});
    m.block({0, height - 0.2f, 0}, {3.4f, 0.22f, 3.4f}, terracotta);
    eachWall(m, {3, 0, 3}, [&](Side, float) {
        archedWindow(site, {0, height * 0.52f}, {0.5f, 1.2f});
        // Each wall draws just the post at its +x end, so going round the tower gives a corner one
        // post and not two.
        m.block({1.25f, height, 0.25f}, {0.42f, 2.9f, 0.42f}, site.color(adobe));
    });
    m.block({0, height + 2.9f, 0}, {3.3f, 0.35f, 3.3f}, site.color(adobe));
    m.lathe({0, height + 3.25f, 0}, {{1.5f, 0}, {1.3f, 0.7f}, {0.75f, 1.25f}, {0.08f, 1.5f}, {0.05f, 2}}, teal);
    bell(m, {0, height + 2.9f, 0.5f});
    site.spot("belfry", {0, height, -0.8f});
}

void mission(Site& site, Model& m) {
    const Vec3 size = site.size({9, 6.2f, 10});
    const float half = size.x / 2, terrace = 3.9f;
    plastered(site, size);
    // Moved back by 0.6 and shortened by 1.2, the roof still ends at the rear wall but begins 1.2
    // behind the front, clear of the crest, which is 0.5 thick.
    pitchedRoof(site, {0, size.y, 0.6f}, {size.x, 1.6f, size.z - 1.2f}, terracotta, adobe);
    // From here on z = 0 is the front wall, for the balcony spot as well.
    const auto front = m.at({0, 0, -size.z / 2});
    m.mirrored([&] {
        const Outline scroll{{0, 0},
                             {half, 0},
                             {half, 0.7f},
                             {half * 0.7f, 0.9f},
                             {half * 0.52f, 1.9f},
                             {half * 0.3f, 2.1f},
                             {half * 0.22f, 3.1f},
                             {0, 3.5f}};
        m.extrude({0, size.y - 0.1f, 0.25f}, scroll, 0.5f, site.color(adobe));
        // Starting at corner 2 skips the floor edge and the upright side of the crest, so the
        // order of the points above matters. The coping runs 0.1 higher than the crest's outline,
        // half its own thickness, and so lies on the edge.
        for (std::size_t at = 2; at + 1 < scroll.size(); ++at)
            m.beam({scroll[at] + Vec2{0, size.y}, 0.2f}, {scroll[at + 1] + Vec2{0, size.y}, 0.2f}, {0.75f, 0.2f},
                   terracotta);
        m.taperedBox({half - 0.3f, 0, -0.3f}, {1.1f, 1.3f}, {0.8f, 0.4f}, size.y, site.color(adobe), {0, 0.3f});
        archedWindow(site, {half * 0.6f, 1.5f}, {0.8f, 1.7f});
        m.beam({1.7f, terrace - 1, 0}, {1.7f, terrace - 0.2f, -1.2f}, {0.18f, 0.18f}, darkWood);
    });
    // No hole is cut: a black arch 0.03 in front of the crest passes for one. The bell, from 1.45
    // to 2.25 above the wall, fits within the arch's 1 to 2.6.
    m.extrude({0, size.y + 1, 0}, archOutline({1.2f, 1.6f}), 0.06f, coal);
    bell(m, {0, size.y + 2.25f, -0.15f});
    m.block({0, size.y + 3.4f, 0.25f}, {0.16f, 1.3f, 0.16f}, brass);
    m.box({0, size.y + 4.3f, 0.25f}, {0.8f, 0.16f, 0.16f}, brass);
    archedDoor(site, 0, {2.1f, 3.1f});
    archedWindow(site, {0, terrace + 0.1f}, {1.3f, 2.1f});
    deck(site, {0, terrace, -0.8f}, {4.4f, 1.6f}, wood);
    railing(m, {-2.1f, terrace, -1.5f}, {2.1f, terrace, -1.5f}, iron);
    site.spot("balcony", {0, terrace, -0.85f});
}

/// A row of open arches with a walk on top.
void arcade(Site& site, Model& m) {
    const Vec3 size = site.size({1.8f, 3.9f, 9});
    // Bays are about 3 long and stretched to fill the length: 10 gives three of 3.33. A very short
    // arcade still gets one.
    const int bays = std::max(1, roundToInt(size.z / 3));
    const float bay = size.z / bays, pier = 0.3f, crown = size.y - 0.5f;
    Outline shape = archOutline({bay - 2 * pier, crown});
    // The outline must be opened between the arch's two feet. Moving the first point to the end
    // lets it finish at the +x foot, from where the four corners appended next go round the
    // outside and back to the other foot. Without this they would join on at the wrong point.
    std::rotate(shape.begin(), shape.begin() + 1, shape.end());
    shape.insert(shape.end(), {{bay / 2, 0}, {bay / 2, size.y - 0.15f}, {-bay / 2, size.y - 0.15f}, {-bay / 2, 0}});
    for (int at = 0; at < bays; ++at) {
        m.profile({0, 0, (at + 0.5f) * bay}, shape, size.x, site.color(adobe));
        lantern(site, {0, crown - 0.45f, (at + 0.5f) * bay});
    }
    spread(0, size.z, bay, [&](float z) {
        m.block({0, 0, z}, {size.x + 0.1f, 0.55f, 2 * pier + 0.1f}, terracotta);
        // Solids stand at the piers and, below, in the band over the arches, so the bays stay open
        // to walk through. To collisions an opening is square up to the crown.
        site.solid({0, 0, z}, {size.x, crown, 2 * pier});
    });
    m.block({0, size.y - 0.16f, size.z / 2}, {size.x + 0.3f, 0.16f, size.z + 0.3f}, terracotta);
    site.solid({0, crown, size.z / 2}, {size.x, size.y - crown, size.z});
    site.spot("walk", {0, size.y, size.z / 2});
}

void adobeWall(Site& site, Model& m) {
    const Vec3 size = site.size({0.6f, 2.2f, 6});
    const auto middle = m.at({0, 0, size.z / 2});
    m.block({}, size, site.color(adobe));
    m.block({}, {size.x + 0.06f, std::min(0.55f, size.y / 3), size.z + 0.06f}, terracotta);
    m.gable({0, size.y, 0}, {size.x + 0.3f, 0.2f, size.z}, terracotta);
    spread(-size.z / 2, size.z / 2, 4, [&](float z) {
        // The piers reach 0.35 above the wall and so stand out over the coping, which ends at 0.2.
        m.bevelBox({0, size.y / 2 + 0.15f, z}, {size.x + 0.3f, size.y + 0.4f, 0.8f}, 0.08f, site.color(adobe));
    });
    site.solid({}, size);
}

/// A piece of wall that faces -z, with a round-headed way through it.
void archway(Site& site, Vec3 size, Vec2 opening, Color color) {
    Model& m = site.model;
    // The opening has to be narrower and lower than the wall, and at least half as high as it is
    // wide, because its round head is centred opening.x / 2 below its top.
    const float half = size.x / 2, pier = half - opening.x / 2;
    Outline shape = archOutline(opening);
    std::rotate(shape.begin(), shape.begin() + 1, shape.end());
    shape.insert(shape.end(), {{half, 0}, {half, size.y}, {-half, size.y}, {-half, 0}});
    m.extrude({}, shape, size.z, color);
    // Trim stones on the -z face alone. The steps are in radians and m.at takes degrees. Along the
    // opening's edge the stones are 0.157 * opening.x apart and 0.14 * opening.x wide, which
    // leaves a joint.
    spread(0, pi, pi / 10, [&](float angle) {
        const auto wedge = m.at({0, opening.y - opening.x / 2, -size.z / 2 - 0.02f}, {0, 0, angle * 180 / pi});
        panel(m, {opening.x / 2 + 0.15f, 0, 0}, {0.38f, opening.x * 0.14f}, weathered(m, terracotta, 0.15f));
    });
    for (const float side : {-1.f, 1.f}) {
        m.block({side * (half - pier / 2), 0, 0}, {pier + 0.08f, 0.55f, size.z + 0.1f}, terracotta);
        site.solid({side * (half - pier / 2), 0, 0}, {pier, opening.y, size.z});
    }
    site.solid({0, opening.y, 0}, {size.x, size.y - opening.y, size.z});
}

/// An arched gate with its name over it and a walk on top.
void gatehouse(Site& site, Model& m) {
    const Vec3 size = site.size({6.4f, 4.8f, 2.4f});
    archway(site, size, {3.2f, size.y - 1.4f}, site.color(adobe));
    m.block({0, size.y - 0.15f, 0}, {size.x + 0.3f, 0.17f, size.z + 0.3f}, terracotta);
    site.spot("walk", {0, size.y, -size.z / 2 + 0.6f});
    const auto front = m.at({0, 0, -size.z / 2});
    signboard(m, {0, size.y - 0.62f, -0.1f}, {3.8f, 0.8f}, site.sign("ADUANA"), barnRed, cream);
    for (const float side : {-1.f, 1.f}) {
        lantern(site, {side * 2.3f, 2.4f, -0.25f});
        m.block({side * (size.x / 2 - 0.25f), size.y, 0.25f}, {0.5f, 0.6f, 0.5f}, site.color(adobe));
        m.cone({side * (size.x / 2 - 0.25f), size.y + 0.6f, 0.25f}, 0.38f, 0.4f, teal, 4);
    }
}

/// Tall arches under a channel of water, with a walk along it.
void aqueduct(Site& site, Model& m) {
    const Vec3 size = site.size({2, 5.4f, 20});
    const int bays = std::max(1, roundToInt(size.z / 4.2f));
    const float bay = size.z / bays;
    for (int at = 0; at < bays; ++at) {
        // The quarter turn lays the archway's width along the aqueduct and its depth across it, so
        // size.x is passed as the depth.
        const auto along = m.at({0, 0, (at + 0.5f) * bay}, {0, -90, 0});
        // A bay keeps 0.45 of wall at both ends, and neighbours together form a pier of 0.9. A
        // length of 20 makes five bays of 4 with openings of 3.1.
        archway(site, {bay, size.y, size.x}, {bay - 0.9f, size.y - 1}, weathered(m, site.color(adobe)));
        m.block({0, size.y - 0.2f, 0}, {bay, 0.22f, size.x + 0.3f}, ochre);
        // In the turned frame z runs across: parapet and water keep to the +z side and leave the
        // -z half for walking.
        m.block({0, size.y, size.x / 2 - 0.1f}, {bay, 0.6f, 0.3f}, site.color(adobe));
        const auto shimmer = m.glowing(0.5f);
        patch(m, {0, size.y + 0.04f, size.x / 4}, {bay, size.x / 3}, water);
    }
}

/// A humped bridge of one low arch, with a lantern at each corner of its level part.
void humpBridge(Site& site, Model& m) {
    const Vec3 size = site.size({4.6f, 1.3f, 14});
    constexpr float ramp = 4, parapet = 0.45f;
    // `level` is half of the flat part, so the length must exceed 8, twice the ramp: 14 gives half
    // 7 and level 3.
    const float half = size.z / 2, level = half - ramp;
    const auto middle = m.at({0, 0, half});
    const auto sideView = [&](float above) {
        Outline shape{{half, 0},      {half, above}, {level, size.y + above}, {-level, size.y + above},
                      {-half, above}, {-half, 0}};
        // The underside is walked back from -level to +level so that the outline closes without
        // crossing itself. Its crown stays 0.25 below the deck.
        spread(pi, 0, pi / 8, [&](float angle) {
            shape.push_back({level * std::cos(angle), (size.y - 0.25f) * std::sin(angle)});
        });
        return shape;
    };
    m.profile({}, sideView(0.02f), size.x, site.climate.road);
    site.solid({0, size.y - 0.25f, 0}, {size.x, 0.25f, 2 * level});
    for (const float side : {-1.f, 1.f}) {
        const float x = side * size.x / 2;
        m.profile({x, 0, 0}, sideView(parapet), 0.36f, site.color(adobe));
        m.beam({x, size.y + parapet, -level}, {x, size.y + parapet, level}, {0.48f, 0.12f}, terracotta);
        for (const float end : {-1.f, 1.f}) {
            m.beam({x, parapet, end * half}, {x, size.y + parapet, end * level}, {0.48f, 0.12f}, terracotta);
            m.block({x, 0, end * level}, {0.56f, size.y + 1, 0.56f}, site.color(adobe));
            lantern(site, {x, size.y + 1.2f, end * level});
        }
        // `side` changes its meaning here: the sign that picked a parapet along x now picks an end
        // of the bridge along z, so the same two passes cover both ramps.
        const Vec3 foot{0, 0, side * half}, top{0, size.y, side * level};
        // A frame at the middle of the ramp with z along the slope. The solid is placed by its
        // foot, so -0.25 puts its upper face on the line from foot to top, about 4.2 long for a
        // rise of 1.3 over 4.
        const auto sloping = m.at(compose((foot + top) * 0.5f, lookRotation(top - foot)));
        site.solid({0, -0.25f, 0}, {size.x, 0.25f, distance(foot, top)});
    }
}

/// A great house: a terrace on arches before an upper floor with a crested gable.
void hacienda(Site& site, Model& m) {
    const Vec3 size = site.size({15, 7.4f, 7});
    constexpr float terrace = 3.9f, porch = 2;
    plastered(site, size);
    {
        // The roof's length runs along z, so it is turned a quarter and given size.z as its width.
        // The braces end the turn before the front's frame is opened, which would otherwise be
        // turned too.
        const auto across = m.at({0, size.y, 0}, {0, 90, 0});
        pitchedRoof(site, {}, {size.z, 1.7f, size.x}, terracotta, adobe);
    }
    const auto front = m.at({0, 0, -size.z / 2});
    // The terrace floor is the walk of an arcade piece that runs from one front corner to the
    // other through `to`; its height has to equal `terrace` for the railing and the spot to fit.
    site.add({.kind = "arcade",
              .at = {-size.x / 2, 0, -porch / 2},
              .size = {porch, terrace, 0},
              .to = Vec3{size.x / 2, 0, -porch / 2}});
    railing(m, {-size.x / 2, terrace, -porch}, {size.x / 2, terrace, -porch}, cream);
    archedDoor(site, 0, {1.7f, 2.8f});
    m.extrude({0, size.y - 0.6f, -0.3f},
              {{-3, 0}, {-3, 1.3f}, {-1.7f, 1.6f}, {0, 2.7f}, {1.7f, 1.6f}, {3, 1.3f}, {3, 0}}, 0.7f, adobe);
    signboard(m, {0, size.y + 0.1f, -0.7f}, {5, 0.9f}, site.sign("EL GENERAL"), barnRed, gold);
    m.extrude({0, size.y + 1.2f, -0.7f}, starOutline(0.55f, 0.24f), 0.1f, gold);
    archedWindow(site, {0, terrace + 0.1f}, {1.5f, 2.4f});
    for (const float side : {-1.f, 1.f}) {
        for (const float x : {3.f, 6.f}) {
            archedWindow(site, {side * x, 1}, {1, 1.6f});
            archedWindow(site, {side * x, terrace + 0.6f}, {1, 1.8f});
        }
        lantern(site, {side * 1.5f, terrace + 2.2f, -0.25f});
    }
    site.spot("terrace", {0, terrace, -porch + 0.7f});
}

/// A family's tomb under a dome.
void crypt(Site& site, Model& m) {
    const Vec3 size = site.size({2.8f, 2.8f, 3});
    plastered(site, size);
    m.block({0, size.y - 0.15f, 0}, {size.x + 0.3f, 0.17f, size.z + 0.3f}, cream);
    // Set in from the rear edge by its own radius of 0.9, the dome leaves the front of the roof
    // free for the spot.
    const Vec3 dome{0, size.y, size.z / 2 - 0.9f};
    m.lathe(dome, {{0.9f, 0}, {0.8f, 0.5f}, {0.45f, 0.9f}, {0.05f, 1.05f}}, teal);
    m.block(dome + axis::up, {0.1f, 0.8f, 0.1f}, brass);
    m.box(dome + axis::up * 1.55f, {0.5f, 0.1f, 0.1f}, brass);
    site.spot("roof", {0, size.y, -size.z / 2 + 0.55f});
    const auto front = m.at({0, 0, -size.z / 2});
    archedDoor(site, 0, {1, 2});
}

void churchBell(Site&, Model& m) {
    const auto shining = m.glowing(0.4f);
    bell(m, {0, 0.8f, 0});
    m.box({0, 0.82f, 0}, {0.7f, 0.14f, 0.16f}, darkWood);
}

void fountain(Site& site, Model& m) {
    m.ring({0, 0.3f, 0}, 1.9f, 1.55f, 0.6f, adobe, 8);
    m.ring({0, 0.63f, 0}, 1.98f, 1.5f, 0.08f, teal, 8);
    m.lathe({}, {{0.45f, 0}, {0.2f, 1.2f}, {0.85f, 1.5f}, {0.85f, 1.6f}, {0.14f, 1.6f}, {0.1f, 2.2f}}, adobe);
    site.solid({}, {3.2f, 0.62f, 3.2f});
    const auto shimmer = m.glowing(0.5f);
    m.cylinder({}, 1.6f, 0.45f, water);
    m.cylinder({0, 1.58f, 0}, 0.74f, 0.04f, water);
    m.ball({0, 2.3f, 0}, {0.22f, 0.3f, 0.22f}, water.shaded(1.25f), 6);
}

void stall(Site& site, Model& m) {
    eachWall(m, {2.6f, 0, 1.8f}, [&](Side, float width) { m.block({width / 2, 0, 0}, {0.1f, 2.45f, 0.1f}, darkWood); });
    m.block({0, 0, -0.5f}, {2.5f, 0.85f, 0.8f}, wood);
    site.solid({0, 0, -0.5f}, {2.5f, 0.85f, 0.8f});
    for (int stripe = 0; stripe < 6; ++stripe) {
        const float x = (stripe - 2.5f) * 0.5f;
        const Color cloth = stripe % 2 ? cream : site.color(red);
        m.box({x, 2.55f, 0}, {0.5f, 0.05f, 2.3f}, cloth, {-12, 0, 0});
        panel(m, {x, 2.2f, -1.13f}, {0.5f, 0.24f}, cloth);
        m.rock({x * 0.8f, 0.97f, -0.55f}, {0.2f, 0.16f, 0.26f}, std::array{flame, leaf, gold}[stripe % 3], 0.1f);
    }
}

/// A string of pennants between two poles.
void bunting(Site& site, Model& m) {
    const Vec3 size = site.size({0, 4.6f, 10});
    // Sags by half a sine wave: nothing at the poles and 0.7 in the middle, where 4.6 falls to
    // 3.9.
    const auto onLine = [&](float z) { return Vec3{0, size.y - 0.7f * std::sin(pi * z / size.z), z}; };
    for (const float z : {0.f, size.z})
        m.cylinder({0, 0, z}, 0.07f, size.y + 0.1f, darkWood, 5);
    const auto bright = m.glowing(site.climate.dark() ? 0.6f : 0.2f);
    const int count = std::max(2, roundToInt(size.z / 0.55f));
    for (int at = 0; at < count; ++at) {
        const Vec3 from = onLine(size.z * at / count), to = onLine(size.z * (at + 1) / count);
        m.sheet({from, to, (from + to) * 0.5f - Vec3{0, 0.48f, 0}}, std::array{red, gold, teal, cream, plum}[at % 5]);
    }
}

void pots(Site&, Model& m) {
    const Outline pot{{0.2f, 0}, {0.42f, 0.45f}, {0.2f, 0.85f}, {0.28f, 0.98f}};
    m.lathe({}, pot, terracotta, 7);
    for (const float side : {-1.f, 1.f}) {
        const auto smaller = m.at({side * 0.6f, 0, -0.25f}, {}, Vec3{0.65f + side * 0.1f});
        m.lathe({}, pot, side < 0 ? teal : ochre, 7);
    }
}

// `true` marks the builders that lay out their length from z = 0 along +z; the others build around
// their origin.
constexpr PieceKind kinds[] = {
    {"adobe", adobeHouse},
    {"mission", mission},
    {"bellTower", bellTower},
    {"arcade", arcade, true},
    {"adobeWall", adobeWall, true},
    {"fountain", fountain},
    {"stall", stall},
    {"bunting", bunting, true},
    {"pots", pots},
    {"gatehouse", gatehouse},
    {"aqueduct", aqueduct, true},
    {"humpBridge", humpBridge, true},
    {"hacienda", hacienda},
    {"crypt", crypt},
    {"bell", churchBell},
};

} // namespace

std::span<const PieceKind> missionPieces() {
    return kinds;
}

} // namespace dustmark::kit
