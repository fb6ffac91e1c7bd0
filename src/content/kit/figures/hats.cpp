/*
 * Models each hat from a few shared shapes and hands it out as a cached mesh. hatMesh sets up the
 * pen and a slight widening, then modelHat picks the shapes and colours for the hat. Most hats go
 * through feltHat, which lofts brim, band and crown as one skin of rings; caps and the like build
 * their own. Sizes are relative to the opening for the head, with y upwards and z to the front.
 */
#include "content/kit/figures/hats.h"

#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"

#include <fmt/core.h>

namespace dustmark::kit {
namespace {

using namespace palette;

// Every ring has this many points and starts at the front, so that a loft can join neighbouring
// rings point by point.
constexpr int sides = 12;
// The band runs from 0.012 up to 0.072, so a crown's outline has to start above that.
constexpr float opening = 0.222f, bandHeight = 0.06f;
constexpr Color soot = rgb(0x302E38), scarlet = rgb(0xE0302A), ivory = rgb(0xFAF4E4);

struct Brim {
    Vec2 reach;      // to the sides, and to the front and back
    float curl = 0;  // how far the sides rise
    float lift = 0;  // how far the whole edge rises
    float droop = 0; // how far the front and back sink
};

struct Crown {
    Outline outline;  // radius and height, from above the band
    float crease = 0; // the depth of the dent along the top
};

// A crown with a crease needs a last radius above zero, as the dent is cut into that top ring. One
// without a crease may end in a point.
const Crown creased{{{0.19f, 0.18f}, {0.145f, 0.25f}}, 0.08f};
const Crown tallCreased{{{0.205f, 0.24f}, {0.13f, 0.34f}}, 0.07f};
const Crown level{{{0.21f, 0.15f}}};
const Crown domed{{{0.205f, 0.15f}, {0.13f, 0.225f}, {0, 0.25f}}};
const Crown peaked{{{0.15f, 0.25f}, {0.08f, 0.34f}, {0, 0.36f}}};
const Crown stovepipe{{{0.205f, 0.2f}, {0.245f, 0.42f}}};

/// A loop whose height is a function of how far to the side (0 to 1) each point lies.
Loop oval(Vec2 radii, const std::function<float(float)>& height) {
    Loop loop;
    for (int side = 0; side < sides; ++side) {
        // The height gets the square of the sine, which is 0 at the front and back and 1 at both
        // sides, so the two sides come out alike.
        const float angle = side * 2 * pi / sides, across = std::sin(angle);
        loop.emplace_back(across * radii.x, height(across * across), std::cos(angle) * radii.y);
    }
    return loop;
}

Loop round(float radius, float y) {
    return oval(Vec2{radius}, [=](float) { return y; });
}

void feltHat(Model& m, Color felt, Color band, const Brim& brim, const Crown& crown, Color edge = colors::clear) {
    // The share runs from 0 at the opening to 1 at the edge. Its fourth power keeps the brim
    // nearly flat by the head and bends it near the edge: a curl of 0.12 raises the sides by 0.016
    // at a share of 0.6, but by the full 0.12 at 1.
    const auto rim = [&](float share, float y) {
        return oval(lerp(Vec2{opening}, brim.reach, share), [&](float side) {
            return y + std::pow(share, 4.f) * (brim.lift + brim.curl * side * side) - share * brim.droop * (1 - side);
        });
    };
    // The rings go outwards along the underside, round the edge, back over the top to the opening
    // and then up the band. The colours below follow this order, so a ring added here needs a
    // colour there.
    std::vector<Loop> loops{rim(0.6f, -0.012f), rim(1, -0.012f),        rim(0.97f, 0.016f),
                            rim(0.6f, 0.012f),  round(opening, 0.012f), round(opening - 0.004f, 0.012f + bandHeight)};
    for (const Vec2& point : crown.outline)
        loops.push_back(round(point.x, point.y));
    if (crown.crease > 0) {
        // The top ring sinks at the front and back, and a ring without width then closes it as a
        // slit. For the creased crown the sides stay at 0.25, the front and back drop to 0.194 and
        // the slit lies at 0.17.
        const Vec2 top = crown.outline.back();
        loops.back() =
            oval(Vec2{top.x}, [&](float side) { return top.y - crown.crease * 0.7f * std::pow(1 - side, 3.f); });
        loops.push_back(oval({0, top.x * 0.6f}, [&](float) { return top.y - crown.crease; }));
    }
    // One colour for each strip between two rings, with the last one serving the whole crown. A
    // clear edge means that none was given, and the felt's own colour is used.
    m.loft(loops, {felt.shaded(0.85f), edge.a > 0 ? edge : felt, felt, felt, band, felt});
}

void visor(Model& m, Color color) {
    // The outline is drawn upright. Turning it by 102 degrees lays it forwards and lets it slope
    // 12 degrees below the level.
    const auto placed = m.at({0, 0.005f, 0.12f}, {102, 0, 0});
    m.extrude({}, {{-0.19f, 0}, {0.19f, 0}, {0.17f, 0.16f}, {0.08f, 0.23f}, {-0.08f, 0.23f}, {-0.17f, 0.16f}}, 0.022f,
              color);
}

void feather(Model& m, Vec3 root, Vec3 angles, float length, Color color) {
    // The outline has a length of 1 and the placement scales it, thickness included: a feather of
    // 0.3 is 0.012 thick.
    const auto placed = m.at(root, angles, Vec3{length});
    m.profile({}, {{0, 0}, {0.14f, 0.45f}, {0.08f, 0.85f}, {-0.06f, 1}, {-0.13f, 0.5f}}, 0.04f, color);
}

void star(Model& m, float radius, Color color) {
    m.extrude({0, 0.07f, opening + 0.004f}, starOutline(radius, radius * 0.46f), 0.02f, color);
}

void horns(Model& m, const std::vector<Vec3>& path, Color color) {
    // The path describes the horn on the side of positive x, and mirroring adds the other.
    m.mirrored([&] { m.tube(path, 0.05f, 0, color, 5); });
}

void goggles(Model& m, float y, float z) {
    m.mirrored([&] {
        m.rod({0.07f, y, z - 0.04f}, {0.075f, y + 0.01f, z + 0.03f}, 0.062f, brass);
        // The glass is narrower than the brass but reaches 0.006 further forward, so it shows
        // inside the rim.
        m.rod({0.075f, y + 0.01f, z}, {0.075f, y + 0.012f, z + 0.036f}, 0.044f, rgb(0x8FDCEB));
    });
}

void sombrero(Model& m, Color felt, Color band, float reach) {
    feltHat(m, felt, band, {.reach = Vec2{reach}, .lift = 0.1f}, peaked, band);
}

void coonskin(Model& m) {
    constexpr Color pelt = rgb(0x93714E);
    m.lathe({}, {{0.2f, -0.025f}, {0.255f, 0.04f}, {0.24f, 0.14f}, {0.13f, 0.2f}, {0, 0.205f}}, pelt, 9);
    const Vec3 tail[] = {{0.05f, 0.1f, -0.2f},   {0.11f, 0.03f, -0.3f},   {0.16f, -0.06f, -0.33f},
                         {0.2f, -0.16f, -0.32f}, {0.22f, -0.26f, -0.29f}, {0.23f, -0.37f, -0.26f}};
    // One radius for each point of the tail. Neighbouring pieces share a radius, so the tail has
    // no steps, and the final 0 makes its tip. The loop's 5 is one less than the number of points.
    const float radii[] = {0.04f, 0.06f, 0.072f, 0.072f, 0.056f, 0};
    for (int ring = 0; ring < 5; ++ring)
        m.limb(tail[ring], tail[ring + 1], radii[ring], radii[ring + 1], ring % 2 ? rgb(0xD8C4A0) : darkLeather, 5);
}

void kepi(Model& m) {
    constexpr Color navy = rgb(0x27407F);
    Loop top = round(0.165f, 0.19f);
    for (Vec3& point : top)
        point += Vec3{0, -0.25f * point.z, 0.06f};
    m.loft({round(opening, -0.01f), round(opening, 0.035f), round(opening - 0.003f, 0.052f), top}, {coal, gold, navy});
    visor(m, coal);
    for (const float roll : {-28.f, 28.f})
        m.box({0, 0.1f, 0.225f}, {0.12f, 0.016f, 0.014f}, gold, {0, 0, roll});
}

void helmet(Model& m, Color color) {
    feltHat(m, color, color.shaded(0.8f), {.reach = {0.29f, 0.32f}, .lift = -0.025f}, domed);
}

void minersLamp(Model& m) {
    m.limb({0, 0.12f, 0.18f}, {0, 0.125f, 0.29f}, 0.05f, 0.08f, iron, 8);
    // Comes after the housing, so that only the lens glows. The variable keeps the glow on until
    // the function ends.
    const auto lit = m.glowing();
    m.rod({0, 0.125f, 0.28f}, {0, 0.125f, 0.297f}, 0.062f, rgb(0xFFF3C0), 8);
}

void railwayCap(Model& m) {
    constexpr Color drill = rgb(0x5577A8);
    m.loft({round(opening, -0.01f), round(opening, 0.05f), round(0.245f, 0.1f), round(0.255f, 0.125f),
            round(0.25f, 0.17f), round(0.12f, 0.21f)},
           {darkLeather, drill, ivory, drill});
    visor(m, drill.shaded(0.7f));
    goggles(m, 0.085f, 0.235f);
}

void bonnet(Model& m) {
    // Lays the lathe's axis along the head, so the heights in the outlines run from the back,
    // where the bonnet is closed, to the open front.
    const auto placed = m.at({0, -0.09f, -0.02f}, {90, 0, 0});
    m.lathe({}, {{0, -0.25f}, {0.19f, -0.2f}, {0.245f, -0.05f}, {0.245f, 0.05f}}, ivory, 10);
    // The frill flares to 0.3 in front and then folds back inside to 0.2.
    m.lathe({0, 0, -0.02f}, {{0.235f, 0.03f}, {0.3f, 0.17f}, {0.2f, 0.06f}}, rgb(0xF6D9DE), 10);
}

void powderCap(Model& m) {
    m.lathe({}, {{opening, -0.02f}, {0.215f, 0.1f}, {0.13f, 0.17f}, {0, 0.19f}}, darkLeather, 10);
    goggles(m, 0.06f, 0.215f);
    m.mirrored([&] {
        m.rod({0.225f, -0.02f, 0}, {0.27f, 0.26f, -0.04f}, 0.036f, scarlet, 5);
        // The thin cord starts at the very point where the stick ends.
        m.rod({0.27f, 0.26f, -0.04f}, {0.3f, 0.33f, -0.03f}, 0.009f, rope, 3);
    });
}

void modelHat(Model& m, Hat hat) {
    const Brim rolled{.reach = {0.38f, 0.41f}, .curl = 0.12f, .droop = 0.02f};
    const Brim narrow{.reach = {0.3f, 0.32f}, .curl = 0.055f};
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a hat that has no model. Hat::None leaves the mesh empty.
    switch (hat) {
    case Hat::None: return;
    case Hat::Cattleman: return feltHat(m, rgb(0xA9703C), darkLeather, rolled, creased);
    case Hat::TenGallon:
        feltHat(m, ivory, leather, {.reach = {0.41f, 0.42f}, .curl = 0.17f}, tallCreased);
        return star(m, 0.06f, gold);
    case Hat::Sombrero: return sombrero(m, hay, rgb(0xD8452F), 0.52f);
    case Hat::Gambler:
        feltHat(m, soot, rgb(0xA544AD), {.reach = {0.38f, 0.38f}, .lift = 0.02f}, level);
        m.box({0.15f, 0.125f, 0.17f}, {0.1f, 0.15f, 0.008f}, ivory, {0, 40, -14});
        // Turned 45 degrees further than the card (31 against -14), the square stands on its
        // corner as a diamond. It is thicker and lies slightly further out, so it shows on the
        // card's face.
        return m.box({0.153f, 0.135f, 0.173f}, {0.042f, 0.042f, 0.012f}, scarlet, {0, 40, 31});
    case Hat::Coonskin: return coonskin(m);
    case Hat::Kepi: return kepi(m);
    case Hat::Miner: helmet(m, rgb(0xE2B12F)); return minersLamp(m);
    case Hat::TopHat: return feltHat(m, soot, plum, narrow, stovepipe);
    case Hat::Campaign:
        feltHat(m, rgb(0xB99A62), darkLeather, {.reach = {0.41f, 0.41f}}, {{{0.17f, 0.16f}, {0, 0.29f}}});
        return feather(m, {0.215f, 0.04f, 0}, {-35, 0, -8}, 0.3f, ivory);
    case Hat::Bowler: return feltHat(m, rgb(0x5D626E), rgb(0x23A065), narrow, domed);
    case Hat::Railway: return railwayCap(m);
    case Hat::Longhorn:
        feltHat(m, ivory, rgb(0x2B63B8), {.reach = {0.42f, 0.45f}, .curl = 0.1f, .droop = 0.02f}, creased, gold);
        horns(m, {{0.02f, 0.08f, 0.22f}, {0.2f, 0.11f, 0.22f}, {0.33f, 0.19f, 0.24f}, {0.36f, 0.33f, 0.27f}}, gold);
        return m.ball({0, 0.08f, 0.25f}, 0.055f, rgb(0x35D0D6), 6);
    case Hat::Outlaw: return feltHat(m, soot, scarlet, rolled, creased);
    case Hat::Bandido: return sombrero(m, rgb(0x4C382F), scarlet, 0.47f);
    case Hat::Slouch:
        return feltHat(m, rgb(0x453F48), scarlet, {.reach = {0.4f, 0.38f}, .curl = -0.06f},
                       {{{0.17f, 0.18f}, {0.11f, 0.2f}}, 0.04f});
    case Hat::Derby:
        feltHat(m, soot, scarlet, narrow, domed);
        return feather(m, {0.215f, 0.04f, 0.03f}, {-20, 0, -10}, 0.26f, scarlet);
    case Hat::Powder: return powderCap(m);
    case Hat::Stalker:
        feltHat(m, rgb(0x2C3631), scarlet, {.reach = {0.45f, 0.45f}}, level);
        return feather(m, {-0.21f, 0.04f, 0}, {-40, 0, 10}, 0.4f, scarlet);
    case Hat::IronPot: helmet(m, rgb(0x6C727D)); return m.cone({0, 0.23f, 0}, 0.045f, 0.14f, steel, 5);
    case Hat::GildedStetson:
        feltHat(m, coal, gold, {.reach = {0.41f, 0.43f}, .curl = 0.15f}, tallCreased, gold);
        return star(m, 0.075f, gold);
    case Hat::GildedTopHat:
        feltHat(m, coal, gold, {.reach = {0.33f, 0.35f}, .curl = 0.07f}, stovepipe, gold);
        return feather(m, {0.215f, 0.04f, 0.03f}, {-20, 0, -12}, 0.42f, gold);
    case Hat::GildedSombrero: return sombrero(m, coal, gold, 0.52f);
    case Hat::Horned:
        feltHat(m, coal, gold, {.reach = {0.43f, 0.44f}, .curl = 0.07f}, creased, gold);
        m.taperedBox({0, 0.02f, 0.235f}, {0.06f, 0.05f}, {0.15f, 0.07f}, 0.15f, bone, {0, -0.015f});
        return horns(m, {{0.05f, 0.14f, 0.2f}, {0.24f, 0.16f, 0.18f}, {0.35f, 0.27f, 0.19f}, {0.31f, 0.44f, 0.22f}},
                     bone);
    case Hat::Straw: return feltHat(m, rgb(0xF0D488), rgb(0x7FA6D1), {.reach = {0.4f, 0.4f}, .lift = -0.03f}, domed);
    case Hat::Boater: return feltHat(m, rgb(0xF3E2B0), teal, {.reach = {0.32f, 0.33f}}, level);
    case Hat::Bonnet: return bonnet(m);
    case Hat::Flowered:
        feltHat(m, ivory, rgb(0xE58FA5), {.reach = {0.4f, 0.38f}, .curl = -0.05f}, {{{0.17f, 0.13f}, {0, 0.15f}}});
        m.rock({0.13f, 0.07f, 0.2f}, Vec3{0.065f}, rgb(0xF06C8E));
        return m.rock({0.21f, 0.06f, 0.12f}, Vec3{0.055f}, rgb(0xFFD95A));
    }
}

} // namespace

MeshPtr hatMesh(Hat hat) {
    // The number in the name keeps the cached meshes of different hats apart. The model may depend
    // on nothing but the hat, since a mesh is shared by all who ask for that name.
    return cachedMesh(fmt::format("Hat {}", static_cast<int>(hat)), [=](Model& m) {
        m.pen.variation = 0.015f;
        // Widens the hat but not its height: the opening of 0.222 becomes about 0.235. It has to
        // be in place before the hat is modelled.
        const auto roomForHair = m.at({}, {}, {1.06f, 1, 1.06f});
        modelHat(m, hat);
    });
}

} // namespace dustmark::kit
