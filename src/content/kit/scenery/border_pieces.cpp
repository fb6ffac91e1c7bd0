/*
 * Builds pieces of scenery from two sides: the Model receives the shapes, while the Site gives
 * measurements and takes lamps, solids and other pieces placed by name. A table at the end pairs
 * each name with its builder, and borderPieces hands that table out. Glow belongs to the model's
 * pen, so builders draw unlit parts before they open a glowing scope, or close it again on each
 * pass of a loop. Random draws come from the model's own generator, so their order shapes the
 * result.
 */
#include "content/kit/scenery/carpentry.h"

// What dresses the border country: its lights, its crops and its feasts.
namespace dustmark::kit {
namespace {

using namespace palette;

constexpr Color marigold = rgb(0xFF9E1F);
constexpr Color magenta = rgb(0xD9418C);

/// Paper lanterns on a line between two poles.
void paperLanterns(Site& site, Model& m) {
    const Vec3 size = site.size({0, 4.4f, 10});
    // A half sine keeps the ends at full height and lets the middle sag by 0.6: at 4.4 high and 10
    // long, the line is at 3.8 when z is 5.
    const auto onLine = [&](float z) { return Vec3{0, size.y - 0.6f * std::sin(pi * z / size.z), z}; };
    for (const float z : {0.f, size.z})
        m.cylinder({0, 0, z}, 0.07f, size.y + 0.1f, darkWood, 5);
    std::vector<Vec3> line;
    spread(0, size.z, 1.1f, [&](float z) { line.push_back(onLine(z)); });
    m.tube(line, 0.018f, 0.018f, coal, 3);
    // Opened after the poles and the line, which must stay dark.
    const auto lit = m.glowing();
    // Leaves out the first and last points, which are the ends of the line. Adding to `at`,
    // instead of subtracting from the size, keeps an empty line from wrapping round.
    for (std::size_t at = 1; at + 1 < line.size(); ++at) {
        m.lathe(line[at], {{0.08f, -0.4f}, {0.18f, -0.3f}, {0.18f, -0.13f}, {0.08f, -0.03f}},
                std::array{lamplight, marigold, cream, magenta}[at % 4], 5);
        // One lantern in four, the cream one, carries a lamp for its neighbours too.
        if (at % 4 == 2)
            site.lamp(line[at] - axis::up, size.y);
    }
}

void brazier(Site& site, Model& m) {
    m.lathe({}, {{0.32f, 0}, {0.08f, 0.15f}, {0.08f, 0.9f}, {0.42f, 1.2f}}, iron, 6);
    site.lamp({0, 1.7f, 0}, 4.6f);
    const auto burning = m.glowing();
    // The flames start at the height of the bowl's rim and stay within its radius of 0.42; the two
    // gold ones reach 0.38 along z, so they show past the large one.
    m.lathe({0, 1.2f, 0}, {{0.24f, 0}, {0.32f, 0.2f}, {0.01f, 0.85f}}, flame, 5);
    for (const float z : {-0.18f, 0.18f})
        m.lathe({0, 1.2f, z}, {{0.12f, 0}, {0.2f, 0.15f}, {0.01f, 0.55f}}, gold, 4);
}

/// Candles among marigolds, for a grave or a shrine.
void candles(Site& site, Model& m) {
    for (int at = 0; at < 5; ++at) {
        const Vec3 base{(at - 2) * 0.24f, 0, m.random.range(-0.2f, 0.2f)};
        const float height = m.random.range(0.25f, 0.55f);
        const auto lit = m.glowing();
        m.cylinder(base, 0.05f, height, cream, 4);
        m.cone(base + Vec3{0, height, 0}, 0.06f, 0.18f, gold, 3);
        m.cone(base + Vec3{0.1f, 0, -0.25f}, 0.2f, 0.2f, weathered(m, at % 3 ? marigold : magenta, 0.15f), 5);
    }
    site.lamp({0, 0.8f, -0.2f}, 2.8f);
}

/// A vine in flower, which hangs from the top of a wall.
void blossom(Site&, Model& m) {
    for (int clump = 0; clump < 6; ++clump) {
        // The drop depends on x, so x is drawn first. A clump at the middle may hang 1.3 down but
        // one at 0.9 to the side only 0.4, which narrows the vine towards its foot.
        const float x = m.random.range(-0.9f, 0.9f), drop = m.random.range(0.f, 1.3f - std::abs(x));
        const auto bright = m.glowing(0.3f);
        m.rock({x, -drop, -0.1f}, {0.48f, 0.38f, 0.3f}, weathered(m, clump % 3 ? magenta : leaf, 0.2f));
    }
}

void cypress(Site&, Model& m) {
    m.cylinder({}, 0.16f, 0.8f, bark, 5);
    // The foliage begins at 0.6, below the trunk's top at 0.8, so that no gap shows between them.
    m.lathe({}, {{0.35f, 0.6f}, {0.8f, 1.7f}, {0.65f, 3.8f}, {0.03f, 6.4f}}, weathered(m, pine.shaded(1.25f)), 6);
}

void agaveRow(Site& site, Model& m) {
    const float length = site.size({0, 0, 9}).z;
    // Centred on half the length because the plants run from 0 to `length`. For a row of 9 the
    // foot of the bed reaches from -0.7 to 9.7.
    m.taperedBox({0, 0, length / 2}, {1.3f, length + 1.4f}, {0.7f, length + 0.8f}, 0.12f, dirt);
    spread(0, length, 1.5f, [&](float z) { site.add({.kind = "agave", .at = {0, 0, z}, .scale = 0.9f}); });
}

/// A copper pot over a fire, with its pipe into a vat.
void still(Site& site, Model& m) {
    m.cylinder({}, 0.95f, 0.9f, terracotta);
    m.lathe({0, 0.9f, 0}, {{0.7f, 0}, {0.92f, 0.45f}, {0.7f, 1}, {0.22f, 1.3f}, {0.3f, 1.65f}, {0.1f, 1.95f}}, copper);
    // Starts at 2.75, inside the pot's neck, which ends at 2.85, and comes down over the barrel at
    // x 1.6.
    m.tube({{0, 2.75f, 0}, {0.5f, 2.95f, 0}, {1.5f, 2.3f, 0}, {1.6f, 1.2f, 0}}, 0.09f, 0.06f, copper, 5);
    site.add({.kind = "barrel", .at = {1.6f, 0, 0}, .scale = 1.25f});
    site.solid({}, {1.6f, 2, 1.6f});
    site.lamp({0, 0.8f, -1.6f}, 3.4f);
    const auto burning = m.glowing();
    // The hearth's flat side lies about 0.88 from the middle, so a flame reaching 0.97 stands out
    // from it by some 0.09.
    m.extrude({0, 0.05f, -0.85f}, archOutline({0.6f, 0.65f}), 0.24f, flame);
}

/// A striped boom across a road, half raised.
void barrier(Site& site, Model& m) {
    m.block({}, {0.3f, 1.2f, 0.3f}, cream);
    const auto raised = m.at({0, 1, -0.22f}, {0, 0, 52});
    m.box({-0.6f, 0, 0}, {0.5f, 0.36f, 0.3f}, iron);
    // A length of 3.6 gives seven stripes. The first begins at -0.35, just where the iron
    // counterweight ends.
    for (int stripe = 0; stripe < roundToInt(site.size({3.6f, 0, 0}).x / 0.5f); ++stripe)
        m.box({stripe * 0.5f - 0.1f, 0, 0}, {0.5f, 0.16f, 0.14f}, stripe % 2 ? cream : red);
}

/// The far half of an arena: a red fence, and two tiers of seats under a wall. Its middle is left open for a gate.
void bullring(Site& site, Model& m) {
    constexpr float step = 15, tier = 1.5f, rise = 1.25f;
    const float radius = site.size({16, 0, 0}).x / 2;
    // The width at which flat panels `step` degrees apart meet edge to edge at distance `out`:
    // about 2.11 at 8.
    const auto widthAt = [](float out) { return 2 * out * std::tan(step / 2 * pi / 180); };
    for (const float side : {-1.f, 1.f})
        for (float bearing = 1.5f * step; bearing < 125; bearing += step) {
            const auto turned = m.at({}, {0, side * bearing, 0});
            m.block({0, 0, radius}, {widthAt(radius), 1.1f, 0.14f}, weathered(m, barnRed));
            m.block({0, 1.1f, radius}, {widthAt(radius), 0.12f, 0.22f}, cream);
            m.block({widthAt(radius) / 2, 0, radius}, {0.2f, 1.35f, 0.26f}, cream);
            for (int row = 1; row <= 3; ++row) {
                const float out = radius + row * tier - 0.4f;
                // Measured at the back of the tier, where neighbours are furthest apart; they
                // overlap in front instead of leaving wedges open.
                const Vec3 size{widthAt(out + tier / 2), row * rise + 0.4f, tier};
                m.block({0, 0, out}, size, adobe);
                // Rises 0.02 above the block, so that the two tops do not lie in one plane and
                // flicker.
                m.block({0, size.y - 0.2f, out}, {size.x, 0.22f, tier + 0.1f}, row == 2 ? teal : ochre);
                site.solid({0, 0, out}, size);
            }
        }
}

constexpr PieceKind kinds[] = {
    {"paperLanterns", paperLanterns, true},
    {"brazier", brazier},
    {"candles", candles},
    {"blossom", blossom},
    {"cypress", cypress},
    {"agaveRow", agaveRow, true},
    {"still", still},
    {"barrier", barrier},
    {"bullring", bullring},
};

} // namespace

std::span<const PieceKind> borderPieces() {
    return kinds;
}

} // namespace dustmark::kit
