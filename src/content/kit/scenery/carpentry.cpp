/*
 * Builds the shared parts of buildings from faces, boxes and rods on a Model; some also give the
 * Site solids or a lamp. Wall details are drawn in a frame whose outside is -z, and eachWall sets
 * that frame up for the four sides in turn. Layers of a detail sit a few hundredths apart in z so
 * that they do not coincide. The frames and glows from m.at and m.glowing last as long as the
 * local that holds them, so where such a local is declared decides what it affects.
 */
#include "content/kit/scenery/carpentry.h"

#include "content/kit/scenery/lettering.h"

namespace dustmark::kit {
namespace {

using namespace palette;

/// Calls `place` with the middle and the width of each of the equal strips, about `width` wide, that fill `span`.
void strips(float span, float width, const std::function<void(float middle, float width)>& place) {
    // The width gives way so that the strips fill the span exactly: 3 at about 0.42 gives 7 strips
    // of 0.43. A span far below the width still gets one strip.
    const int count = std::max(1, roundToInt(span / width));
    for (int strip = 0; strip < count; ++strip)
        place((static_cast<float>(strip) + 0.5f) * span / count, span / count);
}

void boards(Model& m, Vec2 size, Color color) {
    constexpr float seam = 0.045f;
    // The board takes the lower part of its strip and the dark seam the top 0.045, so the two meet
    // without overlapping.
    strips(size.y, 0.4f, [&](float y, float height) {
        panel(m, {0, y - seam / 2, 0}, {size.x, height - seam}, weathered(m, color));
        panel(m, {0, y + (height - seam) / 2, 0}, {size.x, seam}, color.shaded(0.76f));
    });
}

void bricks(Model& m, Vec2 size, Color color) {
    panel(m, {0, size.y / 2, 0}, size, color);
    strips(size.y, 0.34f, [&](float y, float height) {
        // Here x runs from 0 to the wall's width and is centred only when drawn. Steps of at least
        // 1 keep bricks 0.66 wide from overlapping in a row, and the 0.5 margins keep them inside
        // the wall. A wall up to 1 wide gets none.
        for (float x = m.random.range(0.5f, 2.4f); x < size.x - 0.5f; x += m.random.range(1.f, 3.2f))
            panel(m, {x - size.x / 2, y, -0.015f}, {0.66f, height * 0.82f}, weathered(m, color, 0.17f));
    });
}

} // namespace

void panel(Model& m, Vec3 center, Vec2 size, Color color) {
    const Vec3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0};
    // The corner order sets which way the face looks; patch uses the same order with z in place of
    // y.
    m.face({center - x - y, center - x + y, center + x + y, center + x - y}, color);
}

void patch(Model& m, Vec3 center, Vec2 size, Color color) {
    const Vec3 x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
    m.face({center - x - z, center - x + z, center + x + z, center + x - z}, color);
}

Color weathered(Model& m, Color color, float amount) {
    // The range leans to the dark side: 0.07 gives factors from 0.93 to 1.042. Each call draws a
    // new number, so a shade that several faces share must be kept in a variable.
    return color.shaded(1 + m.random.range(-amount, amount * 0.6f));
}

void spread(float from, float to, float gap, const std::function<void(float)>& place) {
    // One more position than gaps: 0 to 20 at about 2.2 gives 9 gaps and 10 calls. The absolute
    // value lets `from` be the larger end, as archOutline needs. Equal ends still give two calls,
    // at the same place.
    const int gaps = std::max(1, roundToInt(std::abs(to - from) / gap));
    for (int at = 0; at <= gaps; ++at)
        place(lerp(from, to, static_cast<float>(at) / gaps));
}

void eachWall(Model& m, Vec3 size, const std::function<void(Side, float)>& build) {
    for (const Side side : {Side::Front, Side::Right, Side::Back, Side::Left}) {
        const bool flank = side == Side::Right || side == Side::Left;
        // The turn comes from the enumerator's value, so the order of Side matters. It must come
        // before the push outwards, which then runs along the turned -z. For a size of 6 by 4, the
        // front is 6 wide and 2 out, the right side 4 wide and 3 out.
        const auto turned = m.at({}, {0, -90 * static_cast<int>(side), 0});
        const auto outside = m.at({0, 0, -(flank ? size.x : size.z) / 2});
        build(side, flank ? size.z : size.x);
    }
}

void wall(Model& m, Vec2 size, Siding siding, Color color) {
    switch (siding) {
    case Siding::Boards: boards(m, size, color); break;
    case Siding::UprightBoards: {
        // Turned a quarter, the boards' rows run across the wall from its right edge to its left,
        // and their length, centred on x, covers the height from 0 to size.y. That is why the two
        // sizes are swapped.
        const auto onEnd = m.at({size.x / 2, size.y / 2, 0}, {0, 0, 90});
        boards(m, {size.y, size.x}, color);
        break;
    }
    case Siding::Bricks: bricks(m, size, color); break;
    case Siding::Logs:
        strips(size.y, 0.42f, [&](float y, float height) {
            // The logs run past both ends by a random amount, so that they cross at the corners;
            // walls leaves out the corner posts for them.
            const float reach = size.x / 2 + m.random.range(0.15f, 0.3f);
            m.rod({-reach, y, 0.2f}, {reach, y, 0.2f}, height * 0.6f, weathered(m, color, 0.12f));
        });
        break;
    }
}

void walls(Site& site, Vec3 size, Siding siding, Color color, Color trim) {
    Model& m = site.model;
    // Each side sets only the post at its +x end, and the four turns give the four corners. The
    // solid is added once, outside the turned frames, as one box for the whole building.
    eachWall(m, size, [&](Side, float width) {
        wall(m, {width, size.y}, siding, color);
        if (siding != Siding::Logs)
            m.block({width / 2 - 0.08f, 0, 0.08f}, {0.28f, size.y, 0.28f}, trim);
    });
    site.solid({}, size);
}

void window(Site& site, Vec2 center, Color trim, Vec2 size) {
    Model& m = site.model;
    // The trim reaches from this frame's z of 0 back to the wall. The panes lie just in front of
    // it at -0.015 and the bars at -0.03, in front of the panes.
    const auto frame = m.at({center, -0.1f});
    m.box({0, 0, 0.05f}, {size + 0.24f, 0.1f}, trim);
    m.box({0, -size.y / 2 - 0.1f, 0}, {size.x + 0.4f, 0.09f, 0.22f}, trim);
    panel(m, {0, 0, -0.03f}, {0.06f, size.y}, trim);
    panel(m, {0, 0, -0.03f}, {size.x, 0.06f}, trim);
    // The draw happens only in a dark climate, because the test before it cuts it short; there
    // about three windows in four are lit.
    if (site.climate.dark() && m.random.chance(0.75f)) {
        const auto lit = m.glowing();
        panel(m, {0, 0, -0.015f}, size, lamplight);
        return;
    }
    const Vec2 half = size * 0.5f;
    // The pane is split along its diagonal, and the upper left half is brighter, like a
    // reflection.
    m.face({{-half, -0.015f}, {-half.x, half.y, -0.015f}, {half, -0.015f}}, glass.shaded(1.35f));
    m.face({{-half, -0.015f}, {half, -0.015f}, {half.x, -half.y, -0.015f}}, glass);
}

void door(Model& m, float x, Color color, Color trim, Vec2 size) {
    m.block({x, 0, -0.05f}, {size.x + 0.3f, size.y + 0.15f, 0.12f}, trim);
    panel(m, {x, size.y / 2, -0.125f}, size, color);
    // The inlays and the handle share one depth, so they must not overlap. At the default height
    // the inlays end at 0.95 and begin again at 1.20, with the handle between them at 1.08.
    for (const float share : {0.28f, 0.72f})
        panel(m, {x, size.y * share, -0.14f}, size * Vec2{0.66f, 0.32f}, color.shaded(0.78f));
    panel(m, {x + size.x * 0.38f, size.y / 2, -0.14f}, {0.1f, 0.1f}, brass);
}

Outline archOutline(Vec2 size, Vec2 base) {
    const float radius = size.x / 2;
    // The outline starts at the right foot, goes to the left foot and then over the arch from left
    // to right in seven points. The height should be at least half the width, or the arch would
    // spring from below `base`. A size of 0.5 by 0.45 has straight sides of 0.2.
    Outline outline{base + Vec2{radius, 0}, base - Vec2{radius, 0}};
    spread(pi, 0, pi / 6, [&](float angle) {
        outline.push_back(base + Vec2{radius * std::cos(angle), size.y - radius + radius * std::sin(angle)});
    });
    return outline;
}

void signboard(Model& m, Vec3 center, Vec2 size, std::string_view text, Color board, Color paint) {
    m.box(center, {size, 0.12f}, board.shaded(0.6f));
    panel(m, center - Vec3{0, 0, 0.075f}, size - 0.16f, board);
    letter(m, center - Vec3{0, 0, 0.095f}, size - Vec2{0.5f, size.y * 0.36f}, text, paint);
}

void lantern(Site& site, Vec3 center) {
    Model& m = site.model;
    site.lamp(center - Vec3{0, 0.3f, 0.4f}, 3.8f);
    m.cone(center + Vec3{0, 0.17f, 0}, 0.24f, 0.2f, iron, 4);
    m.box(center - Vec3{0, 0.19f, 0}, {0.22f, 0.05f, 0.22f}, iron);
    // The glow starts after the iron parts, so only the lamp body shines, and by day only faintly.
    const auto lit = m.glowing(site.climate.dark() ? 1 : 0.3f);
    m.taperedBox(center - Vec3{0, 0.17f, 0}, {0.18f, 0.18f}, {0.27f, 0.27f}, 0.34f, lamplight);
}

void deck(Site& site, Vec3 top, Vec2 size, Color color) {
    constexpr float thickness = 0.2f;
    Model& m = site.model;
    // The block's top stays 0.02 below the boards and shows as a dark line in the gaps between
    // them. The solid reaches the full height of the boards.
    m.block(top - Vec3{0, thickness, 0}, {size.x, thickness - 0.02f, size.y}, color.shaded(0.7f));
    strips(size.x, 0.42f, [&](float x, float width) {
        patch(m, top + Vec3{x - size.x / 2, 0, 0}, {width - 0.035f, size.y}, weathered(m, color, 0.1f));
    });
    site.solid(top - Vec3{0, thickness, 0}, {size.x, thickness, size.y});
}

void railing(Model& m, Vec3 from, Vec3 to, Color color, float gap) {
    constexpr Vec3 hand{0.f, 0.78f, 0.f};
    m.beam(from + hand, to + hand, {0.11f, 0.09f}, color);
    // Dividing by the length turns the gap into a share of the way: 5 long at 1.2 is 0.24, which
    // gives 4 gaps and 5 posts.
    spread(0, 1, gap / distance(from, to), [&](float share) {
        m.block(lerp(from, to, share), {0.07f, hand.y, 0.07f}, color);
    });
}

void ladder(Model& m, Vec3 foot, Vec3 top) {
    constexpr Vec3 half{0.26f, 0.f, 0.f};
    for (const Vec3& side : {half, -half})
        m.beam(foot + side, top + side, {0.07f, 0.07f}, paleWood);
    spread(0.08f, 0.92f, 0.45f / distance(foot, top), [&](float share) {
        m.rod(lerp(foot, top, share) - half, lerp(foot, top, share) + half, 0.035f, paleWood, 3);
    });
}

void trestleLegs(Model& m, float footHalf, float topHalf, float height, int storeys, Color color) {
    // A point on a leg at a share of the height; `side` picks the leg at the left or right end of
    // the current side.
    const auto onLeg = [&](float side, float share) {
        const float half = lerp(footHalf, topHalf, share);
        return Vec3{side * half, height * share, -half};
    };
    // With an empty size the frames only turn about the middle. Each turn adds one leg and the
    // braces of one side, so four turns complete the trestle.
    eachWall(m, {}, [&](Side, float) {
        m.beam(onLeg(1, 0), onLeg(1, 1), {0.22f, 0.22f}, color);
        for (int storey = 0; storey < storeys; ++storey) {
            // Two storeys are braced from 0.04 to 0.49 and from 0.54 to 0.99 of the height.
            const float low = (storey + 0.08f) / storeys, high = (storey + 0.98f) / storeys;
            m.beam(onLeg(-1, high), onLeg(1, high), {0.12f, 0.14f}, color);
            for (const float side : {-1.f, 1.f})
                m.beam(onLeg(side, low), onLeg(-side, high), {0.07f, 0.11f}, color.shaded(1.15f));
        }
    });
}

void pitchedRoof(Site& site, Vec3 base, Vec3 size, Color color, Color wallColor) {
    constexpr float overhang = 0.45f;
    Model& m = site.model;
    const auto frame = m.at(base);
    m.gable({}, size, wallColor);
    site.solid({}, size * Vec3{0.5f, 0.5f, 1});
    const float slope = std::hypot(size.x / 2, size.y) + overhang, depth = size.z + 2 * overhang;
    m.mirrored([&] {
        // The frame sits on the ridge with x running down the slope, so the strips are laid out
        // from ridge to eaves. A roof 6 wide and 2.16 high has a slope of 3.70, or 4.15 with the
        // overhang, and gets 6 rows.
        const auto downhill = m.at({0, size.y + 0.06f, 0}, {0, 0, -degrees(std::atan2(size.y, size.x / 2))});
        strips(slope, 0.75f, [&](float x, float width) {
            m.box({x, 0, 0}, {width + 0.1f, 0.13f, depth}, weathered(m, color, 0.1f), {0, 0, 5});
        });
        if (site.climate.snowy())
            m.bevelBox({slope * 0.46f, 0.2f, 0}, {slope * 1.02f, 0.3f, depth + 0.1f}, 0.1f, snow);
    });
    m.box({0, size.y + 0.1f, 0}, {0.3f, 0.16f, depth + 0.06f}, color.shaded(0.75f));
}

void snowCap(Site& site, Vec3 base, Vec2 size) {
    if (site.climate.snowy())
        site.model.taperedBox(base, size + 0.06f, size * 0.8f, 0.12f, snow);
}

void wheel(Model& m, Vec3 hub, float radius, Color color) {
    // Ring and hub are built round the upright axis, which this turn lays along x.
    const auto onAxle = m.at(hub, {0, 0, 90});
    m.ring({}, radius, radius - 0.1f, 0.1f, color.shaded(0.72f), 10);
    m.cylinder({0, -0.09f, 0}, 0.11f, 0.18f, iron, 5);
    // Each rod crosses the whole wheel, so four make eight spokes; their ends reach 0.02 into the
    // rim.
    for (const float angle : {0.f, 45.f, 90.f, 135.f}) {
        const Vec3 spoke = aroundAxis(angle, axis::up) * axis::right * (radius - 0.08f);
        m.rod(-spoke, spoke, 0.035f, color, 3);
    }
}

} // namespace dustmark::kit
