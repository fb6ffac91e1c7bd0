/*
 * Builds three separate meshes round a place: the ground, the mountains on the horizon and the
 * sky. Each has a random generator seeded from the place's seed plus 0, 1 or 2, so a change to the
 * draws in one leaves the others as they were. Within a mesh the steps share one generator, so
 * their order decides the layout. The surface, the stones and the plants take their height from
 * onGround, and isCovered keeps stones and plants off paving, ice, rivers and roads.
 */
#include "content/kit/scenery/landscape.h"

#include "content/kit/scenery/carpentry.h"

namespace dustmark::kit {
namespace {

using Land = Climate::Land;

constexpr float worldRadius = 420;
// Stars stand at this distance, the moon 10 nearer and the clouds 50 nearer, so each passes in
// front of the one before. The bases of the farthest mountains lie at 310 * 1.15 = 356.5, in front
// of them all.
constexpr float skyRadius = 470;

/// Grid lines close together between `from` and `to`, and ever further apart beyond.
std::vector<float> gridLines(float from, float to) {
    constexpr float cell = 3.2f;
    std::vector<float> lines;
    spread(from, to, cell, [&](float line) { lines.push_back(line); });
    // The distances beyond the level part run 4.16, 9.65, 18.15 and so on. One line goes to each
    // end of the list, which keeps it sorted, as addSurface needs for neighbouring cells.
    for (float out = cell * 1.3f; out < worldRadius * 1.5f; out = out * 1.55f + cell) {
        lines.insert(lines.begin(), from - out);
        lines.push_back(to + out);
    }
    return lines;
}

/// Seen from the origin; bearing 0 is straight ahead.
Vec3 towards(float bearing, float elevation, float distance) {
    return euler(-elevation, bearing, 0) * axis::forward * distance;
}

// A kind named twice comes up twice as often: in the desert half of the tries are a cactus.
std::array<const char*, 4> wildGrowth(Land land) {
    switch (land) {
    case Land::Desert: return {"cactus", "cactus", "rock", "bush"};
    case Land::Ranch: return {"tree", "tree", "pine", "bush"};
    case Land::Canyon: return {"rock", "rock", "deadTree", "cactus"};
    case Land::Snow: return {"pine", "pine", "pine", "rock"};
    case Land::Mission: break;
    }
    return {"palm", "cactus", "agave", "rock"};
}

void addCloud(Model& m, Vec3 center, float width, Color color) {
    // A model of its own, so that the finished puffs can be flattened and coloured below before
    // they join the sky.
    Model puffs(m.random.bits());
    puffs.pen.variation = 0;
    for (int puff = -2; puff <= 2; ++puff) {
        // Before the random factor the radius is 0.26 of the width in the middle, then 0.20, and
        // 0.14 at both ends.
        const float radius = width * (0.26f - 0.06f * std::abs(puff)) * m.random.range(0.8f, 1.2f);
        puffs.ball({puff * width * 0.2f, 0, 0}, {radius * 1.3f, radius * 0.8f, radius}, color, 7);
    }
    // Flat underneath, and shaded by hand, as the sky is not lit.
    Mesh cloud = puffs.mesh();
    for (Vertex& vertex : cloud.vertices) {
        vertex.position.y = std::max(vertex.position.y, -width * 0.03f);
        // The normals are still those of the round puffs. The plain colour is reached where a
        // normal's y is 0.4, and the full shade at -0.6.
        vertex.color = lerp(color * rgb(0xD3DFF0), color, vertex.normal.y + 0.6f);
    }
    const auto placed = m.at(compose(center, lookRotation(flat(center))));
    m.add(cloud);
}

void addNightSky(Model& m) {
    const auto facingUs = [&](Vec3 position) { return m.at(compose(position, lookRotation(position))); };
    for (int star = 0; star < 260; ++star) {
        const float bearing = m.random.range(-80.f, 80.f);
        const auto placed = facingUs(towards(bearing, m.random.range(6.f, 45.f), skyRadius));
        panel(m, {}, Vec2{m.random.range(0.6f, 1.4f)}, palette::cream);
    }
    const auto placed = facingUs(towards(-7, 12.5f, skyRadius - 10));
    m.extrude({}, circleOutline(17, 20), 1, rgb(0xFFF6D8));
    // Each crater holds its centre in x and y and its radius in z. The frame looks away from the
    // viewer, so a z of -2 brings craters in front of the disc.
    for (const Vec3& crater : {Vec3{-6, 5, 4}, Vec3{5, -4, 3}, Vec3{-3, -8, 2}, Vec3{7, 7, 1.8f}})
        m.extrude({crater.x, crater.y, -2}, circleOutline(crater.z, 9), 1, rgb(0xE9DDBA));
}

} // namespace

float Landscape::distanceFromLevel(Vec2 point) const {
    // Gives 0 anywhere inside the level rectangle. levelFrom must not exceed levelTo on either
    // axis, or the clamp has no meaning.
    return distance(point, glm::clamp(point, _place.levelFrom, _place.levelTo));
}

float Landscape::noiseAt(Vec2 point, float wavelength) const {
    // The seed shifts the pattern along x. Seeds 97 apart share their hills: 5 and 102 both shift
    // by 18.5.
    return noise(point.x / wavelength + static_cast<float>(_place.seed % 97) * 3.7f, point.y / wavelength + 0.37f);
}

Vec3 Landscape::onGround(Vec2 point) const {
    // The ground stays at height 0 in the level part, where the pieces stand. The hills gain 0.13
    // of possible rise for each unit beyond it: 2.6 at a distance of 20, and the full 7 from about
    // 54.
    const float rise = std::min(distanceFromLevel(point) * 0.13f, 7.f);
    return {point.x, rise * noiseAt(point, 31) * noiseAt(point, 67) * 2.4f, point.y};
}

bool Landscape::isCovered(Vec2 point) const {
    const Vec3 here{point.x, 0, point.y};
    return std::ranges::any_of(_place.pieces, [&](const Piece& piece) {
        if (piece.kind == "paving" || piece.kind == "frozenLake")
            return std::abs(here.x - piece.at.x) < piece.size.x / 2 && std::abs(here.z - piece.at.z) < piece.size.z / 2;
        // Rivers and roads cover ground only when they have an end point. It must differ from the
        // start, as the share along the way is divided by the squared length.
        if (!piece.to || (piece.kind != "river" && piece.kind != "road"))
            return false;
        const Vec3 way = *piece.to - piece.at;
        const Vec3 nearest = lerp(piece.at, *piece.to, dot(here - piece.at, way) / dot(way, way));
        // At least 2.5 on each side of the line is kept clear, even for a road only 3 wide.
        return distance(here, nearest) < std::max(piece.size.x / 2, 2.5f);
    });
}

void Landscape::addSurface(Model& m) const {
    const std::vector<float> xs = gridLines(_place.levelFrom.x, _place.levelTo.x);
    const std::vector<float> zs = gridLines(_place.levelFrom.y, _place.levelTo.y);
    std::vector<Vec3> points;
    // Points go row by row with x running fastest, which the index sums below rely on. The height
    // is taken after the random shift, so it fits where the point ends up.
    for (const float z : zs)
        for (const float x : xs)
            points.push_back(onGround(Vec2{x, z} + m.random.insideCircle() * 1.1f));

    const auto triangle = [&](std::size_t a, std::size_t b, std::size_t c) {
        const Vec3 middle = (points[a] + points[b] + points[c]) / 3.f;
        const float patchiness = inverseLerp(0.38f, 0.75f, noiseAt({middle.x, middle.z}, 9));
        m.face({points[a], points[b], points[c]}, lerp(_climate.ground, _climate.groundPatch, patchiness));
    };
    for (std::size_t row = 0; row + 1 < zs.size(); ++row)
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            // Each cell becomes two triangles that share the diagonal from near to far + 1 and
            // wind the same way.
            const std::size_t near = row * xs.size() + column, far = near + xs.size();
            triangle(near, far, far + 1);
            triangle(near, far + 1, near + 1);
        }
}

void Landscape::addStonesAndTufts(Model& m) const {
    const Vec2 span = _place.levelTo - _place.levelFrom;
    // One try for every 8 square units: a level part of 40 by 50 gets 250. Tries that fall on
    // covered ground are dropped, not repeated.
    const int count = std::min(roundToInt(span.x * span.y / 8), 420);
    for (int item = 0; item < count; ++item) {
        const Vec2 point = _place.levelFrom + span * Vec2{m.random.value(), m.random.value()};
        if (isCovered(point))
            continue;
        const auto placed = m.at(onGround(point), {0, item * 47, 0}, Vec3{m.random.range(0.6f, 1.3f)});
        if (item % 4 == 0) {
            m.taperedBox({}, {0.36f, 0.28f}, {0.18f, 0.12f}, 0.14f, lerp(_climate.rock, _climate.ground, 0.3f),
                         {0.04f, 0});
            continue;
        }
        for (const float yaw : {0.f, 120.f, 240.f}) {
            const auto blade = m.at({}, {0, yaw, 0});
            m.sheet({{-0.07f, 0, 0.04f}, {0, 0.36f, 0.2f}, {0.07f, 0, 0.04f}}, _climate.tuft.shaded(1.15f));
        }
        // Of the tufts, items 1 and 11 get a cream flower and item 6 a gold one; item 16 would
        // qualify but is a stone.
        if (_climate.land == Land::Ranch && item % 5 == 1)
            m.cone({0, 0.3f, 0}, 0.09f, 0.08f, item % 2 ? palette::cream : palette::gold, 4);
    }
}

void Landscape::addWildGrowth(Site& site) const {
    Random& random = site.model.random;
    const auto kinds = wildGrowth(_climate.land);
    const Vec2 middle = (_place.levelFrom + _place.levelTo) * 0.5f;
    // Even and odd plants have different spreads, and each such pair shares a kind, so every kind
    // turns up both ahead and to the sides.
    for (int plant = 0; plant < 56; ++plant) {
        // Most stand ahead, where the camera looks.
        const Vec3 way = towards(random.range(-1.f, 1.f) * (plant % 2 ? 30 : 130), 0, 1);
        const float beyond = random.range(1.5f, 34.f);
        Vec2 point = middle;
        // Walks out from the middle in steps of one unit until the point is far enough outside the
        // level part, whatever the shape of the rectangle.
        while (distanceFromLevel(point) < beyond)
            point += Vec2{way.x, way.z};
        if (!isCovered(point))
            site.add({.kind = kinds[plant / 2 % 4],
                      .at = onGround(point) - Vec3{0, 0.3f, 0},
                      .scale = random.range(1.f, 1.6f)});
    }
}

MeshPtr Landscape::ground() const {
    Site site(_climate, _place.seed);
    addSurface(site.model);
    addStonesAndTufts(site.model);
    addWildGrowth(site);
    return site.model.finish();
}

void Landscape::addMountain(Site& site, Vec3 base, Vec2 size) const {
    Model& m = site.model;
    if (_climate.land != Land::Ranch && _climate.land != Land::Snow)
        return site.add(
            {.kind = "mesa", .at = base, .yaw = m.random.range(-30.f, 30.f), .size = {size, size.x * 0.7f}});

    const bool peak = _climate.snowy();
    // Each entry is a share of the width, used as radius, and a share of the height. A peak of
    // size 40 by 30 has a foot of radius 60 and a tip of radius 1.2 at a height of 49.5.
    const Outline slope = peak ? Outline{{1.5f, 0}, {0.9f, 0.5f}, {0.45f, 1}, {0.03f, 1.65f}}
                               : Outline{{1.9f, 0}, {1.35f, 0.45f}, {0.8f, 0.75f}, {0.2f, 0.9f}};
    std::vector<Loop> loops;
    for (const Vec2& level : slope) {
        Loop& loop = loops.emplace_back();
        // The random factor scales the offset from the base, so the lowest loop, at height 0,
        // stays level while the upper ones turn rugged.
        for (const Vec2& point : circleOutline(level.x * size.x, 10))
            loop.push_back(base + Vec3{point.x, level.y * size.y, point.y} * (1 + m.random.range(-0.13f, 0.13f)));
    }
    const Color green = lerp(_climate.groundPatch, palette::pine, m.random.range(0.f, 0.6f));
    m.loft(loops,
           peak ? std::vector{_climate.groundPatch, _climate.rock.shaded(1.2f), palette::snow} : std::vector{green});
}

MeshPtr Landscape::backdrop() const {
    Site site(_climate, _place.seed + 1);
    Random& random = site.model.random;
    struct Range {
        float distance, height, gap;
    };
    // The far range is drawn larger, so that it shows above the near one: 36 / 310 is more than 19
    // / 190. Gaps are in degrees of bearing, and both ranges leave the view behind empty.
    for (const Range& range : {Range{190, 19, 27}, Range{310, 36, 17}})
        for (float bearing = random.range(-115.f, -100.f); bearing < 110;
             bearing += range.gap * random.range(0.7f, 1.25f)) {
            const Vec3 base = towards(bearing, 0, range.distance * random.range(0.9f, 1.15f));
            const Vec2 size{range.height * random.range(0.7f, 1.7f), range.height * random.range(0.75f, 1.3f)};
            addMountain(site, base, size);
        }
    return site.model.finish();
}

MeshPtr Landscape::sky() const {
    Model m(_place.seed + 2);
    m.pen.variation = 0;
    if (_climate.land == Land::Mission)
        addNightSky(m);
    // The night sky gets clouds too, but they stand 18 to 42 degrees apart instead of 7.2 to 16.8,
    // which leaves stars in view.
    const float gap = _climate.land == Land::Mission ? 30 : 12;
    for (float bearing = -80; bearing < 80; bearing += gap * m.random.range(0.6f, 1.4f)) {
        const Vec3 center = towards(bearing, m.random.range(8.5f, 22.f), skyRadius - 50);
        addCloud(m, center, m.random.range(38.f, 68.f), _climate.cloud);
    }
    return m.finish();
}

} // namespace dustmark::kit
