/*
 * Draws plants and rocks, varied by the model's random numbers so that two of a kind differ. Most
 * plants open a random turn and scale through grown and draw inside it. Larger rocks go through
 * strata, which stacks rough copies of one rim into loops and lofts them with a colour per band.
 * Colours, and here and there the shapes, follow the site's climate, with snow laid on where it is
 * snowy. The table at the end ties names to builders.
 */
#include "content/kit/scenery/carpentry.h"

namespace dustmark::kit {
namespace {

using namespace palette;

/// Each plant of a kind is turned and sized a little differently.
Model::Scope grown(Model& m) {
    // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, and two
    // draws in one call could come out swapped. The caller must hold the returned scope in a
    // variable, or the turn and scale end before anything is drawn.
    const float yaw = m.random.range(0.f, 360.f);
    return m.at({}, {0, yaw, 0}, Vec3{m.random.range(0.88f, 1.12f)});
}

void saguaro(Site&, Model& m) {
    const float scale = m.random.range(0.85f, 1.15f);
    // Turned by no more than 35 degrees either way, so that both arms stay in view from the front.
    const float yaw = m.random.range(-35.f, 35.f);
    const auto turned = m.at({}, {0, yaw, 0}, Vec3{scale});
    m.lathe({}, {{0.27f, 0}, {0.32f, 1.6f}, {0.28f, 3.1f}, {0.1f, 3.38f}}, cactus, 6);
    for (const float side : {-1.f, 1.f}) {
        const float y = m.random.range(1.1f, 1.9f);
        m.tube({{0, y, 0}, {side * 0.62f, y + 0.05f, 0}, {side * 0.82f, y + 0.35f, 0}, {side * 0.82f, y + 1.1f, 0}},
               0.2f, 0.17f, cactus, 5);
    }
}

void agave(Site&, Model& m) {
    const auto plant = grown(m);
    for (int blade = 0; blade < 10; ++blade) {
        // Blades 36 degrees apart alternate between a wide and a steep lean, which makes an outer
        // and an inner ring of five.
        const auto leaning = m.at({}, {blade % 2 ? 55 : 24, blade * 36, 0});
        m.cone({}, 0.15f, 1.15f, rgb(0x62A08C), 3);
    }
}

void tree(Site& site, Model& m) {
    const auto plant = grown(m);
    const Color crown = site.color(leaf);
    m.limb({}, {0.15f, 3, 0}, 0.36f, 0.2f, bark, 5);
    m.rock({0.1f, 4.5f, 0}, {2, 1.7f, 2}, crown.shaded(1.12f), 0.12f);
    for (const float angle : {0.f, 120.f, 240.f}) {
        const Vec3 out = aroundAxis(angle, axis::up) * axis::right * 1.35f;
        const Color shade = weathered(m, crown, 0.15f);
        const float height = m.random.range(3.1f, 3.7f);
        m.rock(out + Vec3{0, height, 0}, {1.4f, 1.1f, 1.4f}, shade, 0.12f);
    }
    // Registered while `plant` is still open, so the solid follows the tree's turn and scale.
    site.solid({}, {0.5f, 2.5f, 0.5f});
}

void pineTree(Site& site, Model& m) {
    const auto plant = grown(m);
    m.cylinder({}, 0.24f, 1.3f, bark, 5);
    for (int tier = 0; tier < 3; ++tier) {
        // A tier reaches past the foot of the next: the lowest spans 1.1 to 3.8 and the second
        // starts at 2.55.
        const float y = 1.1f + tier * 1.45f, radius = 1.8f - tier * 0.45f, height = 2.7f - tier * 0.2f;
        m.cone({0, y, 0}, radius, height, site.color(pine), 7);
        if (!site.climate.snowy())
            continue;
        // Half a side round, so that the boughs poke through the snow's edge.
        const auto turned = m.at({0, y + height * 0.24f, 0}, {0, 180.f / 7, 0});
        // At this height the bough cone has narrowed to 0.76 of its radius. The snow's corners lie
        // at 0.825, but the middles of its seven sides only at about 0.743, and there the green
        // corners show.
        m.cone({}, radius * 0.825f, height * 0.86f, snow, 7);
    }
    site.solid({}, {0.45f, 2.5f, 0.45f});
}

void deadTree(Site&, Model& m) {
    const auto plant = grown(m);
    const Color bare = greyWood.shaded(0.7f);
    m.tube({{0, 0, 0}, {0.15f, 1.5f, 0}, {-0.15f, 2.7f, 0.1f}, {0.1f, 4, 0}}, 0.3f, 0.04f, bare, 5);
    for (int branch = 0; branch < 4; ++branch) {
        // Steps of 140 degrees keep the four branches from lining up: they point to 0, 140, 280
        // and 60, each smaller than the one before.
        const auto turned = m.at({0, 1.4f + branch * 0.45f, 0}, {0, branch * 140, 0}, Vec3{1 - branch * 0.15f});
        m.tube({{0, 0, 0}, {0.9f, 0.4f, 0}, {1.3f, 1.3f, 0.2f}}, 0.13f, 0.02f, bare, 4);
    }
}

void palm(Site&, Model& m) {
    const auto plant = grown(m);
    const Vec3 crown{0.7f, 6, 0};
    m.tube({{0, 0, 0}, {0.1f, 2, 0}, {0.35f, 4, 0}, crown}, 0.28f, 0.16f, greyWood, 6);
    for (int frond = 0; frond < 9; ++frond) {
        const auto turned = m.at(crown, {frond % 2 ? 8 : -22, frond * 40, 0});
        // Draws half of a frond; the mirror image joins it along the spine at x = 0, which rises
        // to 0.5 and then droops to -0.5.
        m.mirrored([&] {
            m.sheet({{0, 0, 0}, {0, 0.5f, 1.3f}, {0.5f, 0.2f, 1.3f}}, leaf);
            m.sheet({{0, 0.5f, 1.3f}, {0, -0.5f, 2.8f}, {0.5f, 0.2f, 1.3f}}, leaf);
        });
    }
}

void bush(Site& site, Model& m) {
    const auto plant = grown(m);
    const Color color = site.color(site.climate.snowy() ? snow : site.climate.tuft.shaded(0.9f));
    m.rock({0, 0.35f, 0}, {0.75f, 0.6f, 0.7f}, color, 0.15f);
    m.rock({0.65f, 0.22f, 0.15f}, {0.5f, 0.42f, 0.5f}, color.shaded(1.1f), 0.15f);
}

void boulder(Site& site, Model& m) {
    const Vec3 size = site.size({2.2f, 1.3f, 1.8f});
    const Color color = site.color(site.climate.rock);
    m.rock({0, size.y * 0.35f, 0}, size * Vec3{0.56f, 0.72f, 0.56f}, color, 0.16f);
    m.rock({size.x * 0.5f, size.y * 0.1f, -size.z * 0.25f}, size * 0.24f, color.shaded(1.1f));
    if (site.climate.snowy())
        m.rock({0, size.y * 0.8f, 0}, size * Vec3{0.42f, 0.28f, 0.42f}, snow, 0.1f);
    site.solid({}, size * Vec3{0.8f, 0.9f, 0.8f});
}

/// A rough, rounded rectangle, as the rim of a rock.
Loop rim(Model& m, Vec2 half, int corners) {
    Loop loop;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = 2 * pi * (corner + 0.5f) / corners;
        const Vec2 round{std::cos(angle), std::sin(angle)};
        // A power below 1 pushes the circle out towards a square: at 45 degrees 0.71 becomes 0.87.
        // It is taken of the absolute value and the sign put back, since a negative base has no
        // real result here.
        const Vec2 squarish = glm::sign(round) * glm::pow(glm::abs(round), Vec2{0.4f}) * m.random.range(1.f, 1.1f);
        loop.push_back({squarish.x * half.x, 0, squarish.y * half.y});
    }
    return loop;
}

/// Banded rock with a level top; `flare` is how much wider it is at its foot.
void strata(Site& site, Vec3 size, float flare) {
    Model& m = site.model;
    const Color rock = site.color(site.climate.rock);
    // One rim serves all bands, so the loops have equal numbers of points and their corners stay
    // above each other for the loft.
    const Loop outline = rim(m, Vec2{size.x, size.z} * 0.5f, 14);
    // Bands are about 1.3 high within limits: a height of 4 gives 3, and 30 is held at 7.
    const int bands = std::clamp(roundToInt(size.y / 1.3f), 2, 7);
    const float roughness = std::min(size.x, size.z) * 0.035f;
    std::vector<Loop> loops;
    std::vector<Color> colors;
    for (int band = 0; band <= bands; ++band) {
        const float share = static_cast<float>(band) / bands;
        // The cube keeps the flare near the foot: with 0.9 the rock is 1.9 times as wide at the
        // bottom but only 1.11 times halfway up. Odd loops jut out by 0.03 to form ledges.
        const float spreadOut = 1 + flare * std::pow(1 - share, 3.f) + (band % 2 ? 0.03f : 0);
        // Foot and top loops are not moved up or down, so the rock sits flat and its top stays
        // level.
        const float wobble = band == 0 || band == bands ? 0 : size.y / bands * 0.18f;
        Loop& loop = loops.emplace_back();
        for (const Vec3& point : outline)
            loop.push_back(withY(point * spreadOut, size.y * share) +
                           m.random.insideSphere() * Vec3{roughness, wobble, roughness});
        colors.push_back(lerp(rock, site.climate.ground, std::array{0.f, 0.32f, 0.08f, 0.2f}[band % 4])
                             .shaded(band % 2 ? 1 : 0.92f));
    }
    // A thin last band, so that the top is of the ground's colour.
    loops.push_back(loops.back());
    for (Vec3& point : loops.back())
        point = withY(point * 0.97f, size.y + 0.02f);
    // A colour belongs to the band between two loops. With the extra loop added there is one more
    // loop than colours, so the last colour paints the top and not a side.
    colors.back() = site.climate.ground;
    m.loft(loops, colors);
}

void cliff(Site& site, Model&) {
    const Vec3 size = site.size({8, 4, 7});
    strata(site, size, 0.08f);
    site.solid({}, size * Vec3{0.92f, 1, 0.92f});
    site.spot("top", {0, size.y, -size.z / 2 + 1.2f});
}

void rockArch(Site& site, Model& m) {
    const Vec3 size = site.size({14, 8, 3.6f});
    for (const float side : {-1.f, 1.f}) {
        const auto leg = m.at({side * (size.x - size.z) / 2, 0, 0});
        strata(site, {size.z, size.y - 1.6f, size.z}, 0.3f);
        site.solid({}, {size.z, size.y - 1.6f, size.z});
        // The haunch that rounds the opening.
        const float inner = -side * size.z * 0.4f, reach = -side * (size.x / 2 - size.z * 0.6f), top = size.y - 1.7f;
        m.extrude({},
                  {{inner, top},
                   {inner, top * 0.35f},
                   {inner + reach * 0.2f, top * 0.62f},
                   {inner + reach * 0.45f, top * 0.84f},
                   {inner + reach * 0.9f, top}},
                  size.z * 0.9f, site.color(site.climate.rock), 0.15f);
    }
    // Added outside the loop, so no leg's frame applies. The cliff piece brings its own solid and
    // "top" spot.
    site.add({.kind = "cliff", .at = {0, size.y - 1.8f, 0}, .size = {size.x, 1.8f, size.z}, .id = "rockArch"});
}

/// A spire of soft rock under a hard cap.
void hoodoo(Site& site, Model& m) {
    const Vec3 size = site.size({2.6f, 7, 0});
    const Color rock = site.color(site.climate.rock), pale = lerp(rock, site.climate.ground, 0.4f);
    const Outline waists{{1.25f, 0},    {0.85f, 0.16f}, {0.68f, 0.36f}, {0.78f, 0.48f}, {0.52f, 0.64f},
                         {0.4f, 0.82f}, {0.85f, 0.87f}, {0.9f, 0.95f},  {0.7f, 1}};
    std::vector<Loop> loops;
    for (const Vec2& waist : waists) {
        Loop& loop = loops.emplace_back();
        const Vec2 lean = m.random.insideCircle() * size.x * 0.05f;
        for (const Vec2& corner : circleOutline(waist.x * size.x / 2, 7)) {
            const Vec2 point = lean + corner * m.random.range(0.9f, 1.1f);
            loop.push_back({point.x, waist.y * size.y, point.y});
        }
    }
    // Eight colours for the eight bands between nine loops; the sixth is the darkened underside of
    // the cap.
    m.loft(loops, {rock, pale, rock, pale, rock, rock.shaded(0.8f), rock.shaded(0.9f), pale});
    site.solid({}, {size.x * 0.45f, size.y, size.x * 0.45f});
    site.spot("top", {0, size.y, 0});
}

// The mesa calls strata alone and so registers neither a solid nor a spot.
constexpr PieceKind kinds[] = {
    {"hoodoo", hoodoo},     {"cactus", saguaro},
    {"agave", agave},       {"tree", tree},
    {"pine", pineTree},     {"deadTree", deadTree},
    {"palm", palm},         {"bush", bush},
    {"rock", boulder},      {"cliff", cliff},
    {"rockArch", rockArch}, {"mesa", [](Site& site, Model&) {
         strata(site, site.size({40, 30, 30}), 0.9f); }},
};

} // namespace

std::span<const PieceKind> naturePieces() {
    return kinds;
}

} // namespace dustmark::kit
