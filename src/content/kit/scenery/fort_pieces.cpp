/*
 * Builds the pieces of a fort and its camp, from palisade and gate to tent and gun, and lists them
 * by name in the table that fortPieces returns. The larger ones are put together from the shared
 * carpentry parts and add frames, solids and named spots of their own. What is drawn or added
 * after a frame is set is placed relative to it, so the order of statements inside a piece
 * matters. In a snowy climate several tops turn white.
 */
#include "content/kit/scenery/carpentry.h"

namespace dustmark::kit {
namespace {

using namespace palette;

void stake(Site& site, Vec3 base, float height) {
    Model& m = site.model;
    // The shaft stops 0.45 short and the point adds 0.5, so a stake ends 0.05 above the height
    // asked for.
    m.cylinder(base, 0.27f, height - 0.45f, weathered(m, site.color(wood).shaded(0.85f), 0.16f), 5);
    m.cone(base + Vec3{0, height - 0.45f, 0}, 0.27f, 0.5f, site.climate.snowy() ? snow : paleWood, 5);
}

void palisade(Site& site, Model& m) {
    const Vec3 size = site.size({0, 3.6f, 8});
    // A length of 8 gives 17 gaps of 0.47. The stakes are 0.54 thick, so they overlap and leave no
    // opening.
    spread(0, size.z, 0.48f, [&](float z) { stake(site, {0, 0, z}, size.y + m.random.range(-0.15f, 0.15f)); });
    m.box({0, size.y * 0.55f, size.z / 2}, {0.62f, 0.16f, size.z}, darkWood);
    site.solid({0, 0, size.z / 2}, {0.5f, size.y - 0.3f, size.z});
}

void watchtower(Site& site, Model& m) {
    const float height = site.size({0, 5, 0}).y;
    trestleLegs(m, 1.7f, 1.4f, height, 2, bark);
    // The deck is 0.2 thick with its top 0.1 above the legs' height, so the ends of the legs are
    // buried in it.
    deck(site, {0, height + 0.1f, 0}, {3.5f, 3.5f}, wood);
    ladder(m, {0, 0, -2.4f}, {0, height, -1.8f});
    // From here on 0 is the top of the deck, for the posts, the rails, the roof and the spot.
    // Legs, deck and ladder must come before it, as they are measured from the ground.
    const auto top = m.at({0, height + 0.1f, 0});
    eachWall(m, {3.2f, 0, 3.2f}, [&](Side, float width) {
        m.cylinder({width / 2, 0, 0}, 0.12f, 2.9f, bark, 5);
        for (const float y : {0.16f, 0.48f})
            m.rod({-width / 2 - 0.2f, y, 0}, {width / 2 + 0.2f, y, 0}, 0.16f, weathered(m, wood), 5);
    });
    m.taperedBox({0, 2.85f, 0}, {4.2f, 4.2f}, {0.2f, 0.2f}, 1.4f, darkWood);
    // The snow is a slightly larger copy set 0.15 higher, so it covers the roof rather than lying
    // in the same plane.
    if (site.climate.snowy())
        m.taperedBox({0, 3, 0}, {4.25f, 4.25f}, {0.3f, 0.3f}, 1.45f, snow);
    site.spot("deck", {0, 0, -0.7f});
}

/// An open gate with a walk over it.
void fortGate(Site& site, Model& m) {
    const Vec3 size = site.size({5, 4.2f, 0});
    const float half = size.x / 2;
    for (const float side : {-1.f, 1.f}) {
        for (const float z : {-0.8f, 0.8f})
            m.cylinder({side * half, 0, z}, 0.34f, size.y + 1, bark, 6);
        // Only the posts are solid; with the default width of 5 the way between them is 4.4 wide.
        site.solid({side * half, 0, 0}, {0.6f, size.y, 2});
        lantern(site, {side * (half - 0.55f), size.y - 1.4f, -1});
        // Each leaf hangs at its own post and is swung open by 118 degrees, in opposite senses for
        // the two sides. The lantern comes before this frame, or it would swing with the leaf.
        const auto hinge = m.at({side * half, 0, -1.1f}, {0, side * -118, 0});
        spread(0.3f, half - 0.2f, 0.45f, [&](float x) { stake(site, {-side * x, 0.1f, 0}, 3.1f); });
    }
    deck(site, {0, size.y, 0}, {size.x + 1.4f, 2.2f}, wood);
    railing(m, {-half, size.y, -1}, {half, size.y, -1}, wood, 1.2f);
    signboard(m, {0, size.y - 0.5f, -1.2f}, {size.x * 0.8f, 0.85f}, site.sign("FORT FROST"), darkWood, cream);
    site.spot("walk", {0, size.y, 0});
}

void cabin(Site& site, Model& m) {
    const Vec3 size = site.size({6, 3, 6});
    const Color logs = site.color(wood).shaded(0.9f);
    walls(site, size, Siding::Logs, logs, logs);
    pitchedRoof(site, {0, size.y, 0}, {size.x, size.x * 0.36f, size.z}, darkWood, logs.shaded(0.85f));
    // The chimney starts at the top of the walls and rises 0.45 of the width, more than the roof's
    // 0.36. At a width of 6 it ends 0.54 above the ridge, and the smoke starts from its top.
    m.block({-size.x * 0.28f, size.y, size.z * 0.15f}, {0.9f, size.x * 0.45f, 0.9f}, darkStone);
    site.smoke({-size.x * 0.28f, size.y + size.x * 0.45f, size.z * 0.15f});
    // The added 0.06 moves each side's frame 0.03 further out than the frame of its logs.
    eachWall(m, size + 0.06f, [&](Side side, float width) {
        window(site, {width / 4, 1.7f}, paleWood, {0.9f, 0.9f});
        // The other three sides get only a window; door, lantern and sign belong to the front.
        if (side != Side::Front)
            return;
        door(m, -width / 6, darkWood, paleWood);
        lantern(site, {-width / 6 - 1.05f, 2.2f, -0.25f});
        if (const std::string_view text = site.sign(""); !text.empty())
            signboard(m, {0, size.y + 0.55f, -0.1f}, {width * 0.5f, 0.8f}, text, cream, darkLeather);
    });
}

void flagpole(Site& site, Model& m) {
    const float height = site.size({0, 8, 0}).y;
    m.limb({}, {0, height, 0}, 0.1f, 0.06f, paleWood);
    m.ball({0, height, 0}, 0.14f, gold, 5);
    // Gives one corner of the cloth. Odd folds stand 0.2 out in z, which makes the waves, and
    // neighbouring sheets ask for the same corners, so they join without cracks.
    const auto ripple = [height](int fold, float drop) {
        return Vec3{fold * 0.55f, height - drop - fold * 0.06f, fold % 2 * 0.2f};
    };
    for (int fold = 0; fold < 4; ++fold)
        for (int band = 0; band < 3; ++band) {
            const float top = 0.2f + band * 0.42f, bottom = top + 0.42f;
            m.sheet({ripple(fold, top), ripple(fold + 1, top), ripple(fold + 1, bottom), ripple(fold, bottom)},
                    band == 1 ? cream : site.color(red));
        }
}

void logPile(Site& site, Model& m) {
    for (int row = 0; row < 3; ++row)
        for (int log = 0; log < 4 - row; ++log) {
            // Rows of 4, 3 and 2 logs are centred, the lowest at -0.6, -0.2, 0.2 and 0.6, the next
            // at -0.4, 0 and 0.4. Dividing by a float keeps the half steps that let each row lie
            // in the hollows of the one below.
            const Vec3 middle{m.random.range(-0.12f, 0.12f), 0.2f + row * 0.34f, (log - (3 - row) / 2.f) * 0.4f};
            m.rod(middle - axis::right * 1.2f, middle + axis::right * 1.2f, 0.21f, weathered(m, bark, 0.15f));
            // A thinner, paler rod sticks out 0.02 at both ends and shows as the cut wood.
            m.rod(middle - axis::right * 1.22f, middle + axis::right * 1.22f, 0.16f, paleWood);
        }
    snowCap(site, {0, 1.04f, 0}, {2.2f, 0.7f});
    site.solid({}, {2.4f, 1, 1.3f});
}

void tent(Site& site, Model& m) {
    const Vec3 size = site.size({3.2f, 2.3f, 3.6f});
    // Just outside the front gable, so that the dark opening does not flicker against the canvas.
    const float front = -size.z / 2 - 0.02f;
    m.gable({}, size, site.color(canvas));
    m.face({{-size.x * 0.2f, 0, front}, {0, size.y * 0.8f, front}, {size.x * 0.2f, 0, front}}, darkLeather);
    m.rod({0, size.y, front - 0.25f}, {0, size.y, -front + 0.25f}, 0.05f, wood, 4);
    // Each pole leans past the middle, so the pair crosses at the front, at about 2.31 for the
    // default size, where the ridge pole lies at 2.3.
    m.mirrored([&] { m.rod({size.x * 0.53f, 0, front}, {-0.2f, size.y + 0.28f, front}, 0.05f, wood, 4); });
    site.solid({}, size * Vec3{0.6f, 0.6f, 1});
}

void fieldGun(Site& site, Model& m) {
    // The hub's height equals the radius, so the wheels touch the ground; change both together.
    m.mirrored([&] { wheel(m, {0.65f, 0.65f, 0}, 0.65f, barnRed); });
    m.beam({0, 0.75f, -0.3f}, {0, 0.1f, 1.7f}, {0.42f, 0.24f}, darkWood);
    // The barrel is turned on an upright axis; tipping it by 78 degrees points it along -z, 12
    // degrees above level.
    const auto barrel = m.at({0, 0.95f, 0.6f}, {-78, 0, 0});
    m.lathe({}, {{0.1f, -0.1f}, {0.27f, 0.1f}, {0.17f, 1.7f}, {0.23f, 1.75f}, {0.23f, 1.9f}}, site.color(iron));
}

constexpr PieceKind kinds[] = {
    {"palisade", palisade, true}, {"watchtower", watchtower}, {"fortGate", fortGate}, {"cabin", cabin},
    {"flagpole", flagpole},       {"logs", logPile},          {"tent", tent},         {"fieldGun", fieldGun},
};

} // namespace

std::span<const PieceKind> fortPieces() {
    return kinds;
}

} // namespace dustmark::kit
