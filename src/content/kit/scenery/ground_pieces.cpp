/*
 * Lays roads, rivers, paving and clearings as thin layers at fixed or narrowly drawn heights, and
 * lists them by name in the table that groundPieces returns. The order from the bottom is clearing
 * at 0.008, road up to 0.036, then river and paving from 0.04, so where they cross the higher one
 * shows. Long pieces go through ribbon, which runs from the start along +z.
 */
#include "content/kit/scenery/carpentry.h"

// What lies flat on the ground. Each has its own height, so that crossing ones do not flicker.
namespace dustmark::kit {
namespace {

using namespace palette;

/// A band along z whose edges wander by up to `wander`.
void ribbon(Model& m, Vec3 start, Vec2 size, float wander, Color color) {
    // Keeps the previous cross-section, so that neighbouring faces share their corners and the
    // band has no gaps. The first call only stores one: 10 sections make 9 faces.
    Loop last;
    spread(0, size.y, 2.2f, [&](float z) {
        const float left = -size.x / 2 + m.random.range(-wander, wander);
        const float right = size.x / 2 + m.random.range(-wander, wander);
        // Wandering edges could cross on a narrow band; the right one is kept at least 0.05 beyond
        // the left.
        const Loop next{start + Vec3{left, 0, z}, start + Vec3{std::max(right, left + 0.05f), 0, z}};
        if (!last.empty())
            m.face({last[0], next[0], next[1], last[1]}, color);
        last = next;
    });
}

void road(Site& site, Model& m) {
    const Vec3 size = site.size({5, 0, 20});
    const Color color = site.color(site.climate.road);
    // A drawn height makes it unlikely that two crossing roads share a plane. The ruts lie 0.014
    // higher, more than the 0.01 range, so they also clear the surface of another road.
    const float height = m.random.range(0.012f, 0.022f);
    m.pen.variation = 0.025f;
    ribbon(m, {0, height, 0}, {size.x, size.z}, 0.35f, color);
    for (const float x : {-0.85f, 0.85f})
        ribbon(m, {x, height + 0.014f, 0}, {0.24f, size.z}, 0.09f, color.shaded(0.87f));
}

void river(Site& site, Model& m) {
    const Vec3 size = site.size({6, 0, 30});
    const Color color = site.climate.snowy() ? rgb(0xA5D3EC) : water;
    ribbon(m, {0, 0.04f, 0}, {size.x + 1.6f, size.z}, 0.3f, site.climate.snowy() ? snow : sand);
    // Set after the bank, so the sand or snow does not glow, while the water and all that follows
    // does.
    const auto shimmer = m.glowing(0.2f);
    ribbon(m, {0, 0.055f, 0}, {size.x, size.z}, 0.35f, lerp(color, cream, 0.25f));
    // At the default width the deep water reaches at most 2.49 from the middle and the shallow
    // water at least 2.65, so a pale rim is left on both sides.
    ribbon(m, {0, 0.07f, 0}, {size.x * 0.68f, size.z}, 0.45f, color);
    spread(1, size.z - 1, 1.3f, [&](float z) {
        const float x = m.random.range(-0.35f, 0.35f) * size.x;
        patch(m, {x, 0.085f, z}, {0.1f, m.random.range(0.5f, 1.3f)}, lerp(color, cream, 0.7f));
        // The stone takes its side from the sign of the streak's x and lies 0.2 beyond the water's
        // nominal edge.
        if (m.random.chance(0.35f))
            m.rock({std::copysign(size.x / 2 + 0.2f, x), 0.08f, z}, Vec3{m.random.range(0.2f, 0.45f)},
                   site.climate.rock);
    });
}

void paving(Site& site, Model& m) {
    const Vec3 size = site.size({10, 0, 10});
    const Color color = site.color(site.climate.road);
    constexpr float slab = 1.25f;
    patch(m, {0, 0.04f, 0}, {size.x, size.z}, color.shaded(0.74f));
    // Half a slab is left at each border: 10 wide gives positions from -4.375 to 4.375, 8 slabs in
    // a row. Other sizes stretch or squeeze the joints, not the slabs.
    const Vec2 reach = (Vec2{size.x, size.z} - slab) * 0.5f;
    spread(-reach.x, reach.x, slab, [&](float x) {
        spread(-reach.y, reach.y, slab, [&](float z) {
            patch(m, {x, 0.055f, z}, Vec2{slab - 0.12f}, weathered(m, color, 0.12f));
        });
    });
}

/// Trodden earth round a camp or a door.
void clearing(Site& site, Model& m) {
    const Vec3 size = site.size({9, 0, 9});
    Loop edge;
    for (int corner = 0; corner < 16; ++corner)
        edge.push_back(
            withY(aroundAxis(corner * 22.5f, axis::up) * axis::forward * size * m.random.range(0.46f, 0.52f), 0.008f));
    m.face(edge, site.color(site.climate.road));
}

// Road and river, which start at the origin and run along +z, have the third value set; paving and
// clearing are centred on it.
constexpr PieceKind kinds[] = {
    {"road", road, true}, {"river", river, true}, {"paving", paving}, {"clearing", clearing}};

} // namespace

std::span<const PieceKind> groundPieces() {
    return kinds;
}

} // namespace dustmark::kit
