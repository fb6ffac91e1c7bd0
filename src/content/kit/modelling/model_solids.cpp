/*
 * Turns simple shapes into loops of points and hands them to loft, which skins them. Round shapes
 * reach it through lathe or tube and the others more directly, while rock alone lays its own
 * faces. Loops of one skin need equally many points, so a tip or a sharp corner is made of points
 * that coincide, not of fewer. Shapes that turn or stretch first open a frame with at, which lasts
 * as long as the named scope variable.
 */
#include "content/kit/modelling/model.h"

namespace dustmark::kit {
namespace {

/// The outline laid level, with its y along z.
Loop level(const Outline& outline, Vec3 center) {
    Loop loop;
    for (const Vec2& point : outline)
        loop.push_back(center + Vec3{point.x, 0, point.y});
    return loop;
}

/// The outline standing across the z axis of `facing`.
Loop across(const Outline& outline, Vec3 center, Quat facing = euler(0, 0, 0)) {
    Loop loop;
    for (const Vec2& point : outline)
        loop.push_back(center + facing * Vec3{point, 0});
    return loop;
}

Outline rectangle(Vec2 size) {
    const Vec2 half = size / 2.f;
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

// Without a cut the corners are pairs of coinciding points, so the outline still has eight and can
// share a skin with a cut one.
Outline cutRectangle(Vec2 size, Vec2 cut) {
    const Vec2 outer = size / 2.f, inner = outer - cut;
    return {{outer.x, inner.y},   {inner.x, outer.y},   {-inner.x, outer.y}, {-outer.x, inner.y},
            {-outer.x, -inner.y}, {-inner.x, -outer.y}, {inner.x, -outer.y}, {outer.x, -inner.y}};
}

/// The outline with each edge moved inwards.
Outline inset(const Outline& outline, float amount) {
    const std::size_t count = outline.size();
    // Twice the signed area, positive for an anticlockwise outline. Its sign tells which side of
    // an edge is the inside.
    float area = 0;
    for (std::size_t at = 0; at < count; ++at)
        area += outline[at].x * outline[(at + 1) % count].y - outline[at].y * outline[(at + 1) % count].x;
    Outline smaller;
    for (std::size_t at = 0; at < count; ++at) {
        const Vec2 in = normalized(outline[at] - outline[(at + count - 1) % count]);
        const Vec2 out = normalized(outline[(at + 1) % count] - outline[at]);
        // Shifts both edges of a corner by `amount`: at a square turn from (1, 0) to (0, 1) the
        // mitre is (1, 1), so an anticlockwise corner at (1, -1) inset by 0.1 goes to (0.9, -0.9).
        // The floor of 0.5 limits turns sharper than 120 degrees, whose mitre would otherwise grow
        // without bound.
        const Vec2 mitre = (in + out) / std::max(1 + dot(in, out), 0.5f);
        smaller.push_back(outline[at] + Vec2{-mitre.y, mitre.x} * std::copysign(amount, area));
    }
    return smaller;
}

} // namespace

Outline circleOutline(float radius, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        // The half step puts a flat side across +y: four sides have their corners at 45, 135, 225
        // and 315 degrees.
        const float angle = (side + 0.5f) * 2 * pi / sides;
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius);
    }
    return outline;
}

Outline starOutline(float outerRadius, float innerRadius, int points) {
    Outline outline;
    for (int corner = 0; corner < points * 2; ++corner) {
        // Five points make ten corners 36 degrees apart, and the first tip lies on +y.
        const float angle = corner * pi / points;
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (corner % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

void Model::box(Vec3 center, Vec3 size, Color color, Vec3 angles) {
    const auto placed = at(center, angles);
    taperedBox({0, -size.y / 2, 0}, {size.x, size.z}, {size.x, size.z}, size.y, color);
}

void Model::bevelBox(Vec3 center, Vec3 size, float bevel, Color color, Vec3 angles) {
    const auto placed = at(center, angles);
    // Staying under half the shortest side keeps the loops in order and the ends open. A box of
    // 1.2 by 0.4 by 2 with a bevel of 0.04 gets ends of 1.12 by 1.92 at heights -0.2 and 0.2, and
    // full sides from -0.16 to 0.16.
    const float cut = std::min(bevel, std::min({size.x, size.y, size.z}) * 0.49f), top = size.y / 2;
    const Outline side = cutRectangle({size.x, size.z}, Vec2{cut});
    const Outline end = cutRectangle(Vec2{size.x, size.z} - 2 * cut, {});
    loft({level(end, {0, -top, 0}), level(side, {0, cut - top, 0}), level(side, {0, top - cut, 0}),
          level(end, {0, top, 0})},
         {color});
}

void Model::ball(Vec3 center, float radius, Color color, int sides) {
    ball(center, Vec3{radius}, color, sides);
}

void Model::ball(Vec3 center, Vec3 radii, Color color, int sides) {
    const auto placed = at(center, {}, radii);
    // Eight sides give four bands, at heights -1, -0.71, 0, 0.71 and 1 of a unit ball that the
    // frame stretches. A single band would join tip to tip, without volume.
    const int bands = std::max(sides / 2, 2);
    Outline points{{0, -1}};
    for (int band = 1; band < bands; ++band)
        points.emplace_back(std::sin(band * pi / bands), -std::cos(band * pi / bands));
    points.emplace_back(0, 1);
    lathe({}, points, color, sides);
}

void Model::rock(Vec3 center, Vec3 radii, Color color, float roughness) {
    const auto placed = at(center, {}, radii);
    const Quat turn = random.rotation();
    const auto corner = [&](float pitch, float yaw) {
        return turn * euler(pitch, yaw, 0) * axis::forward * shade(roughness);
    };
    constexpr int around = 5;
    // At this latitude two staggered rings of five and the two tips form a nearly regular
    // icosahedron, before the roughness.
    constexpr float latitude = 26.6f;
    // Each corner is made once and shared by the faces around it; a new length for each face would
    // open cracks.
    const Vec3 top = corner(-90, 0), bottom = corner(90, 0);
    Loop high, low;
    for (int at = 0; at < around; ++at) {
        high.push_back(corner(-latitude, at * 360.f / around));
        low.push_back(corner(latitude, (at + 0.5f) * 360.f / around));
    }
    const Color stone = color.shaded(shade(pen.variation));
    for (int at = 0; at < around; ++at) {
        const int next = (at + 1) % around;
        face({top, high[at], high[next]}, stone);
        face({high[at], low[at], high[next]}, stone);
        face({high[next], low[at], low[next]}, stone);
        face({bottom, low[next], low[at]}, stone);
    }
}

void Model::ring(Vec3 center, float outerRadius, float innerRadius, float height, Color color, int sides) {
    const float top = height / 2;
    // The first point comes again at the end to make the fourth band, the inner wall.
    lathe(center,
          {{innerRadius, -top}, {outerRadius, -top}, {outerRadius, top}, {innerRadius, top}, {innerRadius, -top}},
          color, sides);
}

void Model::extrude(Vec3 center, const Outline& outline, float depth, Color color, float bevel) {
    const Vec3 half{0, 0, depth / 2}, cut{0, 0, bevel};
    if (bevel <= 0)
        return loft({across(outline, center - half), across(outline, center + half)}, {color});
    // The inset ends lie at the full depth and the whole outline lies `bevel` further in: a depth
    // of 0.24 with a bevel of 0.04 puts them at 0.12 and 0.08 from the middle. The bevel has to
    // stay below half the depth, or the loops would pass each other.
    const Outline end = inset(outline, bevel);
    loft({across(end, center - half), across(outline, center - half + cut), across(outline, center + half - cut),
          across(end, center + half)},
         {color});
}

void Model::profile(Vec3 center, const Outline& outline, float width, Color color, float bevel) {
    const auto placed = at(center, {0, -90, 0});
    extrude({}, outline, width, color, bevel);
}

void Model::block(Vec3 base, Vec3 size, Color color, float yaw) {
    box(base + Vec3{0, size.y / 2, 0}, size, color, {0, yaw, 0});
}

void Model::taperedBox(Vec3 base, Vec2 bottom, Vec2 top, float height, Color color, Vec2 topShift) {
    loft({level(rectangle(bottom), base), level(rectangle(top), base + Vec3{topShift.x, height, topShift.y})}, {color});
}

void Model::gable(Vec3 base, Vec3 size, Color color) {
    // A top of no width draws the upper corners together in pairs, which leaves the ridge.
    taperedBox(base, {size.x, size.z}, {0, size.z}, size.y, color);
}

void Model::cylinder(Vec3 base, float radius, float height, Color color, int sides) {
    lathe(base, {{radius, 0}, {radius, height}}, color, sides);
}

void Model::cone(Vec3 base, float radius, float height, Color color, int sides) {
    lathe(base, {{radius, 0}, {0, height}}, color, sides);
}

void Model::lathe(Vec3 base, const Outline& points, Color color, int sides) {
    std::vector<Loop> loops;
    for (const Vec2& point : points)
        loops.push_back(level(circleOutline(point.x, sides), base + axis::up * point.y));
    loft(loops, {color});
}

void Model::hull(Vec3 base, const std::vector<Slice>& slices, float corner) {
    std::vector<Loop> loops;
    std::vector<Color> colors;
    for (const Slice& slice : slices) {
        const Vec3 center = base + Vec3{slice.shift.x, slice.y, slice.shift.y};
        // The cut is taken from half a side, hence the division: a side of 2 with a `corner` of
        // 0.5 loses 0.5 at each end.
        loops.push_back(level(cutRectangle(slice.size, slice.size * corner / 2.f), center));
        colors.push_back(slice.color);
    }
    loft(loops, colors);
}

void Model::beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
    const Quat facing = lookRotation(to - from);
    loft({across(rectangle(section), from, facing), across(rectangle(section), to, facing)}, {color});
}

void Model::rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    tube({from, to}, radius, radius, color, sides);
}

void Model::limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
    tube({from, to}, fromRadius, toRadius, color, sides);
}

void Model::tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, Color color, int sides) {
    const std::size_t last = path.size() - 1;
    // The path needs two points or more, for this first direction and for the division by `last`
    // below.
    Quat facing = lookRotation(path[1] - path[0]);
    std::vector<Loop> loops;
    for (std::size_t at = 0; at <= last; ++at) {
        // The sum of the directions in and out aims the loop midway through a bend. At either end
        // one of them runs from a point to itself, so normalized has to give zero there.
        const Vec3 heading =
            normalized(path[std::min(at + 1, last)] - path[at]) + normalized(path[at] - path[at ? at - 1 : 0]);
        // Turning the last frame, rather than aiming a new one, keeps the tube from twisting.
        facing = fromToRotation(facing * axis::forward, heading) * facing;
        const float radius = lerp(fromRadius, toRadius, static_cast<float>(at) / last);
        loops.push_back(across(circleOutline(radius, sides), path[at], facing));
    }
    loft(loops, {color});
}

} // namespace dustmark::kit
