/*
 * Builds rifle meshes from rods, boxes, outlines and turned shapes, and returns each as a weapon
 * with a cached mesh and the point of its muzzle. The public functions at the end choose a model
 * function and a length. Model functions start from `action` and add shared parts such as
 * fore-ends, barrels and scopes, then details of their own. All parts share one frame: z runs
 * forward along the barrel, y is up and the stock lies at negative z. Nothing aligns the parts at
 * run time, so their fixed coordinates must agree.
 */
#include "content/kit/figures/weapons.h"
#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"

#include <fmt/core.h>

namespace dustmark::kit {
namespace {

using namespace palette;

// Heights above the origin of the barrel's axis and the scope's. The muzzle point that is returned
// also uses `bore`, so both move together.
constexpr float bore = 0.095f, scopeHeight = 0.19f;
constexpr Color walnut = rgb(0x7C4524), blued = rgb(0x39404F), lens = rgb(0x8FDCEB);

// The outlines of stocks, with x along the barrel.
const Outline straightStock{{0.04f, 0.11f},   {-0.08f, 0.07f},  {-0.33f, 0.06f},
                            {-0.33f, -0.11f}, {-0.07f, -0.01f}, {0.04f, 0.02f}};
const Outline crescentStock{{0.04f, 0.11f},    {-0.1f, 0.055f},  {-0.35f, 0.04f}, {-0.31f, -0.04f},
                            {-0.34f, -0.135f}, {-0.08f, -0.02f}, {0.04f, 0.02f}};
const Outline gripStock{{0.04f, 0.11f},   {-0.06f, 0.06f},  {-0.12f, 0.1f},   {-0.33f, 0.095f}, {-0.33f, -0.1f},
                        {-0.1f, -0.025f}, {-0.07f, -0.09f}, {-0.01f, -0.07f}, {0.04f, 0.02f}};
const Outline clubStock{{0.04f, 0.11f},  {-0.12f, 0.07f}, {-0.3f, 0.06f},    {-0.35f, -0.04f},
                        {-0.3f, -0.16f}, {-0.2f, -0.11f}, {-0.08f, -0.015f}, {0.04f, 0.02f}};

// A rod parallel to z, with `at` giving the x and y of its axis. Short, wide ones also serve as
// rings and sleeves.
void barrel(Model& m, float from, float to, float radius, Color color, Vec2 at = {0, bore}) {
    m.rod({at, from}, {at, to}, radius, color);
}

// The dark mouth of a barrel that ends at `z`. It stands out by 0.002, since a disc flush with the
// barrel's end would lie in the same plane as it.
void muzzle(Model& m, float z, float radius, Vec2 at = {0, bore}) {
    barrel(m, z - 0.01f, z + 0.002f, radius * 0.6f, coal, at);
}

// The foot is sunk into the barrel: the box spans heights 0.1125 to 0.1475, while a barrel of
// radius 0.026 has its top at 0.121.
void frontSight(Model& m, float z, Color color) {
    m.box({0, bore + 0.035f, z}, {0.01f, 0.035f, 0.03f}, color);
}

// The stock, the metal body and the trigger guard. The body fills z from 0.02 to 0.2, which is why
// fore-ends and most barrels begin at 0.2.
void action(Model& m, const Outline& stock, Color timber, Color metal) {
    m.profile({}, stock, 0.066f, timber, 0.014f);
    m.box({0, 0.072f, 0.11f}, {0.07f, 0.11f, 0.18f}, metal);
    m.tube({{0, 0.02f, 0.04f}, {0, -0.035f, 0.07f}, {0, -0.03f, 0.12f}, {0, 0.02f, 0.14f}}, 0.01f, 0.01f, metal, 3);
}

// The underside rises towards the tip, from 0.02 to 0.035 and then 0.06. `to` must be greater than
// 0.24, or the outline folds back over itself.
void foreEnd(Model& m, float to, Color timber) {
    m.profile({}, {{0.2f, 0.095f}, {0.2f, 0.02f}, {to - 0.04f, 0.035f}, {to, 0.06f}, {to, 0.095f}}, 0.068f, timber);
}

// At 0.076 wide it stands 0.004 proud of each side of a fore-end, which is 0.068 wide.
void band(Model& m, float z, Color color, float width = 0.025f) {
    m.box({0, 0.075f, z}, {0.076f, 0.105f, width}, color);
}

void lever(Model& m, Color color) {
    m.tube({{0, 0, 0.06f}, {0, -0.09f, 0.03f}, {0, -0.12f, -0.08f}, {0, -0.04f, -0.12f}}, 0.012f, 0.012f, color, 4);
}

void scope(Model& m, float from, float to, float radius, Color tube, Color mounts) {
    const float length = to - from, bell = radius * 1.55f;
    // The mounts reach from height 0.115 to 0.195, so they join the barrel's top to the scope's
    // axis at 0.19.
    for (const float share : {0.25f, 0.65f})
        m.box({0, 0.155f, from + length * share}, {0.022f, 0.08f, 0.03f}, mounts);
    // Lathes and cylinders stand along y, so the frame is tipped to lay y along the barrel, with 0
    // at `from`. It holds until the function returns, so anything added below is placed in it too.
    const auto along = m.at({0, scopeHeight, from}, {90, 0, 0});
    // Pairs of radius and distance: eyepiece, tube, then the wider bell. The distances must rise,
    // so a scope has to be longer than 0.16.
    m.lathe({}, {{radius * 1.25f, 0}, {radius, 0.06f}, {radius, length - 0.1f}, {bell, length - 0.05f}, {bell, length}},
            tube, 6);
    // Starts after the tube is made, so that only the two lenses glow.
    const auto shine = m.glowing(0.6f);
    m.cylinder({0, length, 0}, bell * 0.78f, 0.003f, lens, 6);
    m.cylinder({0, -0.003f, 0}, radius * 0.95f, 0.003f, lens, 6);
}

void plainRifle(Model& m, float length, Color timber) {
    action(m, straightStock, timber, iron);
    foreEnd(m, 0.52f, timber);
    barrel(m, 0.2f, length, 0.026f, blued);
    frontSight(m, length - 0.03f, iron);
}

void homesteader(Model& m, float length) {
    plainRifle(m, length, wood);
    band(m, 0.44f, steel);
    scope(m, 0, 0.3f, 0.023f, iron, steel);
}

void repeater(Model& m, float length) {
    action(m, crescentStock, walnut, brass);
    foreEnd(m, 0.44f, walnut);
    barrel(m, 0.2f, length, 0.024f, blued);
    // The tube under the barrel touches it exactly: 0.052 + 0.019 and 0.095 - 0.024 are both
    // 0.071. A change to either radius needs a new height here.
    barrel(m, 0.4f, length - 0.04f, 0.019f, iron, {0, 0.052f});
    band(m, length - 0.12f, brass);
    lever(m, brass);
    scope(m, -0.02f, 0.32f, 0.022f, brass, iron);
}

void twinBarrel(Model& m, float length) {
    action(m, gripStock, rgb(0x8F3524), silver);
    foreEnd(m, 0.42f, rgb(0x8F3524));
    // The axes are 0.06 apart and the barrels 0.072 thick, so they merge without a gap. The
    // returned muzzle point, at `bore`, lies between the two.
    for (const float y : {bore - 0.025f, bore + 0.035f}) {
        barrel(m, 0.18f, length, 0.036f, blued, {0, y});
        muzzle(m, length, 0.036f, {0, y});
    }
    m.box({0, 0.1f, length - 0.1f}, {0.078f, 0.135f, 0.03f}, silver);
    m.mirrored([&] { m.box({0.025f, 0.15f, 0.03f}, {0.016f, 0.08f, 0.025f}, silver, {-35, 0, 0}); });
    for (const float z : {-0.27f, -0.22f, -0.17f})
        m.box({0, 0.02f, z}, {0.095f, 0.1f, 0.032f}, red);
}

void buffalo(Model& m, float length) {
    action(m, crescentStock, darkWood, steel);
    foreEnd(m, 0.5f, darkWood);
    barrel(m, 0.2f, length, 0.036f, iron);
    muzzle(m, length, 0.036f);
    m.box({0, 0, -0.22f}, {0.074f, 0.13f, 0.1f}, rope, {-12, 0, 0});
    scope(m, -0.08f, 0.86f, 0.019f, brass, iron);
}

void sixChamber(Model& m, float length) {
    action(m, gripStock, coal, silver);
    m.rod({0, 0.07f, 0.06f}, {0, 0.07f, 0.22f}, 0.066f, iron);
    // The chambers reach 0.058 + 0.028 = 0.086 from the drum's axis and so bulge out of its 0.066.
    // They stop 0.01 short of its ends to keep the end faces apart.
    for (const Vec2& chamber : circleOutline(0.058f, 6))
        barrel(m, 0.07f, 0.21f, 0.028f, steel, chamber + Vec2{0, 0.07f});
    barrel(m, 0.2f, length, 0.027f, silver);
    barrel(m, 0.2f, 0.5f, 0.016f, iron, {0, 0.048f});
    frontSight(m, length - 0.03f, brass);
    scope(m, 0.2f, 0.5f, 0.022f, coal, silver);
}

void thunderHorn(Model& m, float length) {
    action(m, clubStock, walnut, iron);
    foreEnd(m, 0.48f, walnut);
    band(m, 0.4f, iron);
    m.box({0.03f, 0.16f, 0.05f}, {0.02f, 0.1f, 0.03f}, steel, {-30, 0, 0});
    const auto along = m.at({0, bore + 0.005f, 0}, {90, 0, 0});
    // The last two points share a height, which makes a flat rim from 0.125 in to 0.1; the dark
    // disc below then fills the mouth. The length must exceed 0.62 for the distances to keep
    // rising.
    m.lathe({}, {{0.04f, 0.15f}, {0.04f, 0.52f}, {0.062f, length - 0.1f}, {0.125f, length}, {0.1f, length}}, brass);
    m.cylinder({0, length, 0}, 0.095f, 0.003f, coal);
}

void cavalry(Model& m, float length) {
    action(m, straightStock, paleWood, steel);
    foreEnd(m, length - 0.1f, paleWood);
    barrel(m, 0.2f, length, 0.024f, steel);
    // These places are fixed and suit a length of 0.85, where the fore-end reaches 0.75. A shorter
    // rifle would leave the last band off the wood.
    for (const float z : {0.4f, 0.56f, 0.7f})
        band(m, z, brass);
    // The blade's outline starts from the muzzle and runs 0.28 beyond it, to 1.13 for a length of
    // 0.85. The returned muzzle point stays at the barrel's end.
    m.profile({0, 0.045f, length}, {{-0.07f, 0.02f}, {0.28f, 0.02f}, {0.18f, -0.03f}, {-0.07f, -0.025f}}, 0.014f,
              silver);
    m.tube({{0, -0.07f, -0.24f}, {0, -0.17f, 0}, {0, -0.14f, 0.32f}, {0, 0.03f, 0.56f}}, 0.016f, 0.016f, cream, 4);
    scope(m, 0.02f, 0.3f, 0.022f, blue, brass);
}

void scout(Model& m, float length) {
    action(m, crescentStock, rgb(0xB9783F), copper);
    foreEnd(m, 0.6f, rgb(0xB9783F));
    barrel(m, 0.2f, length, 0.023f, blued);
    lever(m, copper);
    // The negative place is on the stock, which lies lower than the fore-end, hence the other
    // height.
    for (const float z : {0.42f, 0.52f, -0.17f})
        m.box({0, z < 0 ? 0.005f : 0.075f, z}, {0.078f, 0.115f, 0.06f}, teal);
    // Only the first element names `std::pair`; the list's type is deduced from it and the braces
    // after it rely on that.
    for (const auto& [z, color] : {std::pair{0.62f, cream}, {0.7f, red}, {0.78f, cream}})
        m.profile({0, 0.075f, z}, {{0, 0}, {0.018f, -0.1f}, {-0.03f, -0.22f}, {-0.04f, -0.1f}}, 0.012f, color);
    scope(m, 0, 0.4f, 0.02f, bone, copper);
}

void marksman(Model& m, float length) {
    constexpr Color olive = rgb(0x56663F);
    action(m, gripStock, olive, coal);
    foreEnd(m, 0.62f, olive);
    barrel(m, 0.2f, length, 0.023f, coal);
    barrel(m, length - 0.14f, length, 0.04f, iron);
    m.box({0, -0.03f, 0.18f}, {0.05f, 0.13f, 0.08f}, iron, {-10, 0, 0});
    m.limb({0.03f, 0.11f, 0.05f}, {0.1f, 0.07f, 0.04f}, 0.01f, 0.02f, steel, 4);
    m.mirrored([&] { m.rod({0.02f, 0.05f, 0.58f}, {0.08f, -0.15f, 0.7f}, 0.012f, iron, 4); });
    scope(m, -0.06f, 0.42f, 0.036f, coal, steel);
}

void pepperbox(Model& m, float length) {
    action(m, clubStock, darkWood, brass);
    // Six barrels round an empty middle, which is where the returned muzzle point lies. They reach
    // 0.046 + 0.019 = 0.065 from it, inside the brass rings of 0.076.
    for (const Vec2& place : circleOutline(0.046f, 6))
        barrel(m, 0.2f, length, 0.019f, steel, place + Vec2{0, bore});
    for (const float z : {0.2f, 0.5f, length - 0.08f})
        barrel(m, z, z + 0.045f, 0.076f, brass);
    m.rod({-0.035f, 0.21f, 0.11f}, {0.035f, 0.21f, 0.11f}, 0.105f, iron, 10);
    m.rod({-0.042f, 0.21f, 0.11f}, {0.042f, 0.21f, 0.11f}, 0.04f, brass);
}

void boiler(Model& m, float length) {
    action(m, gripStock, iron, copper);
    barrel(m, 0.2f, length, 0.026f, iron);
    m.ball({0, 0.01f, 0.4f}, {0.06f, 0.06f, 0.19f}, copper, 8);
    m.limb({0, bore, length - 0.1f}, {0, bore, length}, 0.028f, 0.056f, copper);
    m.tube({{0, 0.1f, 0.44f}, {0, 0.2f, 0.45f}, {0, 0.27f, 0.42f}}, 0.016f, 0.032f, brass);
    m.rod({-0.045f, 0.07f, 0.1f}, {0.045f, 0.07f, 0.1f}, 0.045f, cream, 8);
    scope(m, -0.04f, 0.3f, 0.028f, copper, brass);
    // Made last on purpose of the order: it lasts to the end of the function, so the rings glow
    // and the parts above do not.
    const auto charged = m.glowing(0.8f);
    for (const float z : {0.6f, 0.66f, 0.72f, 0.78f})
        barrel(m, z, z + 0.025f, 0.055f, rgb(0x56E3E8));
}

void eldorado(Model& m, float length) {
    constexpr Color oldGold = rgb(0xE0A626);
    action(m, gripStock, bone, oldGold);
    foreEnd(m, 0.56f, bone);
    barrel(m, 0.2f, length, 0.028f, oldGold);
    band(m, 0.53f, oldGold, 0.05f);
    lever(m, oldGold);
    m.profile({0, 0.01f, -0.21f}, starOutline(0.058f, 0.026f), 0.074f, oldGold);
    m.box({0, 0, -0.335f}, {0.07f, 0.21f, 0.025f}, oldGold);
    m.bevelBox({0, bore, length - 0.1f}, {0.085f, 0.11f, 0.2f}, 0.02f, oldGold);
    // The slots are wider than the block, 0.09 against 0.085, so their ends show on its sides.
    for (const float back : {0.05f, 0.1f, 0.15f})
        m.box({0, bore, length - back}, {0.09f, 0.06f, 0.02f}, coal, {20, 0, 0});
    m.ball({0, 0.07f, 0.12f}, {0.08f, 0.05f, 0.075f}, red, 6);
    scope(m, -0.06f, 0.46f, 0.032f, blue, oldGold);
}

// The length goes to the model function and also becomes the z of the muzzle point, so the two
// can't drift apart.
struct Pattern {
    void (*model)(Model&, float);
    float length; // from the grip to the muzzle
};

// The order is the numbering: id 1 is the first row. With fewer rows than `rifleCount` this would
// still compile, but the rest would hold null functions.
constexpr Pattern patterns[rifleCount] = {
    {homesteader, 0.85f}, {repeater, 0.8f},     {twinBarrel, 0.75f}, {buffalo, 1.08f},
    {sixChamber, 0.8f},   {thunderHorn, 0.78f}, {cavalry, 0.85f},    {scout, 0.9f},
    {marksman, 1.05f},    {pepperbox, 0.8f},    {boiler, 0.95f},     {eldorado, 1.05f},
};

} // namespace

Weapon rifle(int id) {
    // Ids count from 1. Id 3 gives index 2, `twinBarrel`; 0 and below give the first rifle, and
    // ids past the end the last.
    const int index = std::clamp(id, 1, rifleCount) - 1;
    const Pattern& pattern = patterns[index];
    const auto model = [&](Model& m) { pattern.model(m, pattern.length); };
    // The mesh's name carries the index from 0, not the id, and must differ for each model because
    // the cache goes by it.
    return {"Riffle", cachedMesh(fmt::format("Rifle {}", index), model), {0, bore, pattern.length}};
}

Weapon carbine() {
    // Being `constexpr`, it can be read in the lambda without a capture.
    constexpr float length = 0.8f;
    return {"Riffle", cachedMesh("Carbine", [](Model& m) { plainRifle(m, length, walnut); }), {0, bore, length}};
}

} // namespace dustmark::kit
