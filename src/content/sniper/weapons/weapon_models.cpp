/*
 * Builds the meshes of the two mounted guns, their ball, and the fist and revolver of the
 * first-person hands out of simple solids. The drawing functions put shapes into a Model in the
 * mesh's own frame, with the muzzle towards +z, and the public functions at the end pass them to
 * kit::cachedMesh under a name. That name has to tell apart whatever changes the shape. Parts that
 * move by themselves, such as barrels, crank and cylinder, are meshes of their own, modelled about
 * the axis they turn on. The constants in the header say where they meet, so shapes and constants
 * must change together.
 */
#include "content/sniper/weapons/weapon_models.h"

#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"

#include <fmt/format.h>

namespace dustmark::sniper::models {
namespace {

using kit::Model;
using namespace kit::palette;

constexpr Color bronze = rgb(0xC98F3A);
constexpr Color blued = rgb(0x4D5668);
constexpr Color glove = rgb(0xB57A42);
constexpr Color sleeve = rgb(0x3F6A94);

/// Shapes that are turned about y lie along z in this frame.
Model::Scope lengthwise(Model& m, Vec3 origin = {}) {
    // The quarter turn takes +y to +z, so a height in this frame becomes a distance towards the
    // muzzle. It holds as long as the returned scope lives, so the caller must keep it in a
    // variable.
    return m.at(origin, {90, 0, 0});
}

// Drawn lying flat about y, then tipped by 90 degrees about z so that its axle runs along x.
void wheel(Model& m, float radius, Color paint) {
    const auto upright = m.at({}, {0, 0, 90});
    m.ring({}, radius, radius - 0.025f, 0.1f, iron, 16);
    m.ring({}, radius - 0.025f, radius - 0.1f, 0.085f, paint, 16);
    // The spokes end 0.08 inside the radius while the painted rim reaches 0.1 inside it. For a
    // wheel of 0.6 that is 0.52 against 0.5, so the ends are hidden in the rim.
    for (const Vec2& end : kit::circleOutline(radius - 0.08f, 10))
        m.rod({}, {end.x, 0, end.y}, 0.028f, paleWood, 4);
    // Cylinders start at their base, so a base at minus half the height centres them. The brass
    // one is longer and shows 0.03 at either end.
    m.cylinder({0, -0.09f, 0}, 0.1f, 0.18f, darkWood);
    m.cylinder({0, -0.12f, 0}, 0.05f, 0.24f, brass);
}

void modelCarriage(Model& m, Color paint) {
    constexpr float radius = 0.6f;
    // The axle lies one wheel radius above the origin, which makes the wheels touch the floor at y
    // = 0.
    m.beam({-0.46f, radius, 0}, {0.46f, radius, 0}, {0.16f, 0.16f}, darkWood);
    m.beam({0, 0.75f, 0}, {0, 0.1f, -1.25f}, {0.26f, 0.18f}, paint);
    m.bevelBox({0, 0.1f, -1.24f}, {0.32f, 0.2f, 0.22f}, 0.03f, iron);
    // Iron bands round the trail. It falls 0.65 over a length of 1.25, a slope of about 27
    // degrees, and the bands are tilted to match.
    for (const float share : {0.35f, 0.65f})
        m.box(lerp({0, 0.75f, 0}, Vec3{0, 0.1f, -1.25f}, share), {0.28f, 0.2f, 0.06f}, iron, {-27, 0, 0});
    m.bevelBox({0, 0.9f, 0}, {0.4f, 0.42f, 0.5f}, 0.03f, wood);
    m.mirrored([&] {
        // Points of a profile are (z, y). The cheek ends at 1.42, inside the iron bearing that is
        // centred on `trunnionHeight` and reaches down to 1.375.
        const kit::Outline cheek{{-0.42f, 0.62f}, {0.3f, 0.62f},  {0.14f, 1.42f},
                                 {-0.12f, 1.42f}, {-0.2f, 1.12f}, {-0.42f, 1.f}};
        m.profile({0.25f, 0, 0}, cheek, 0.09f, paint, 0.015f);
        m.bevelBox({0.25f, trunnionHeight, 0}, {0.11f, 0.15f, 0.24f}, 0.03f, iron);
        m.rod({0.1f, trunnionHeight, 0}, {0.34f, trunnionHeight, 0}, 0.05f, brass, 8);
        const auto hub = m.at({0.48f, radius, 0});
        wheel(m, radius, paint);
    });
}

/// An upright wooden grip on an iron arm from the breech.
void handle(Model& m, Vec3 place) {
    // The grip is 0.2 high and starts 0.1 below `place`, so a fist put at `place` closes round its
    // middle. The arm starts at x = 0, which lets the same code serve a handle on either side.
    const Vec3 foot = place - Vec3{0, 0.1f, 0};
    m.tube({{0, foot.y, foot.z + 0.16f}, foot + Vec3{0, 0, 0.08f}, foot}, 0.03f, 0.025f, iron);
    m.cylinder(foot, 0.028f, 0.2f, darkWood);
    m.ball(place + Vec3{0, 0.11f, 0}, 0.034f, brass);
}

// The origin is on the trunnion axis, so the mesh can be tilted about it without an offset.
void modelCannonBarrel(Model& m) {
    m.mirrored([&] { handle(m, cannonHandle); });
    m.profile({}, {{1.33f, 0.15f}, {1.45f, 0.15f}, {1.43f, 0.27f}, {1.39f, 0.27f}}, 0.025f, iron);
    m.cylinder({0, 0.19f, -0.3f}, 0.045f, 0.05f, iron);
    m.tube({{0, 0.22f, -0.3f}, {0.01f, 0.28f, -0.31f}, {0.05f, 0.31f, -0.34f}}, 0.012f, 0.012f, rope, 4);
    m.mirrored([&] {
        m.tube({{0.08f, 0.16f, -0.04f}, {0.1f, 0.25f, 0.02f}, {0.1f, 0.25f, 0.16f}, {0.08f, 0.15f, 0.22f}}, 0.02f,
               0.02f, gold);
    });

    // From here on the frame is turned, so the upright parts had to be drawn before this scope
    // opened.
    const auto along = lengthwise(m);
    // Pairs of radius and distance along the barrel, from breech to muzzle. The last distance,
    // 1.5, is the z of `cannonMuzzle`.
    m.lathe({},
            {{0.04f, -0.62f},
             {0.15f, -0.56f},
             {0.21f, -0.45f},
             {0.2f, 0.3f},
             {0.145f, 1.24f},
             {0.2f, 1.42f},
             {0.19f, 1.5f}},
            bronze, 14);
    m.ball({0, -0.66f, 0}, 0.07f, gold);
    // Each band is a little wider than the barrel at its place, and its inner edge is sunk in the
    // bronze: at 0.8 the barrel measures about 0.171, the band 0.19 outside and 0.14 inside.
    for (const auto& [place, radius] :
         {std::pair{-0.43f, 0.23f}, {-0.15f, 0.222f}, {0.32f, 0.218f}, {0.8f, 0.19f}, {1.2f, 0.168f}})
        m.ring({0, place, 0}, radius, radius - 0.05f, 0.06f, place == -0.15f || place == 0.8f ? iron : gold, 14);
    // A black disc stands in for the bore. It reaches 0.005 beyond the muzzle face, or the bronze
    // would cover it.
    m.cylinder({0, 1.495f, 0}, 0.13f, 0.01f, coal, 14);
}

void modelGatlingBody(Model& m) {
    handle(m, gatlingHandle);
    m.rod({0, gatlingCrankAxle.y, gatlingCrankAxle.z}, gatlingCrankAxle, 0.035f, iron);
    // The rails leave 0.1675 free on either side of the axis, enough for the barrels' brass plates
    // of radius 0.158 to turn between them.
    m.mirrored([&] { m.beam({0.185f, -0.03f, -0.2f}, {0.185f, -0.03f, 1.3f}, {0.035f, 0.05f}, iron); });
    m.beam({-0.2f, -0.03f, 1.3f}, {0.2f, -0.03f, 1.3f}, {0.05f, 0.05f}, iron);
    {
        // The hopper leans aside to keep the line of sight free.
        const auto hopper = m.at({0, 0, 0.05f}, {0, 0, 38});
        m.bevelBox({0, 0.19f, 0}, {0.13f, 0.08f, 0.22f}, 0.015f, iron);
        m.box({0, 0.34f, 0.07f}, {0.085f, 0.3f, 0.03f}, blued);
        // The rounds are 0.044 thick and 0.043 apart, so they lie in a stack without gaps, from
        // 0.25 up to 0.465, below the lid at 0.5.
        for (int round = 0; round < 6; ++round) {
            const float y = 0.25f + 0.043f * static_cast<float>(round);
            m.rod({0, y, -0.07f}, {0, y, 0.06f}, 0.022f, gold);
        }
        m.box({0, 0.5f, 0}, {0.085f, 0.02f, 0.17f}, blued);
    }
    const auto along = lengthwise(m);
    m.lathe({}, {{0.05f, -0.5f}, {0.14f, -0.46f}, {0.17f, -0.38f}, {0.17f, 0.28f}}, brass, 12);
    m.ball({0, -0.53f, 0}, 0.055f, iron);
    for (const float place : {-0.36f, -0.12f, 0.26f})
        m.ring({0, place, 0}, 0.185f, 0.15f, 0.05f, place == -0.12f ? copper : iron, 12);
}

// Everything is centred on z so that the bundle can spin in place. The barrels begin at 0.28,
// where the brass housing of the body ends.
void modelGatlingBarrels(Model& m) {
    const auto along = lengthwise(m);
    m.cylinder({0, 0.28f, 0}, 0.035f, 1.1f, iron);
    bool bright = false;
    // `bright` flips before it is used, so the first barrel is steel. Six is even, so the two
    // colours also alternate between the last barrel and the first.
    for (const Vec2& seat : kit::circleOutline(0.105f, 6))
        m.cylinder({seat.x, 0.28f, seat.y}, 0.036f, 1.2f, (bright = !bright) ? steel : blued);
    for (const float place : {0.75f, 1.36f})
        m.cylinder({0, place, 0}, 0.158f, 0.045f, brass, 6);
}

void modelGatlingCrank(Model& m) {
    // The elbow takes its height from `gatlingCrankHandle`, and the wooden handle runs from x = 0
    // to 0.18, so that point lies on the handle.
    const Vec3 elbow{0.02f, gatlingCrankHandle.y, 0};
    m.rod({-0.01f, 0, 0}, {0.05f, 0, 0}, 0.05f, brass, 8);
    m.rod({0.02f, -0.05f, 0}, elbow, 0.022f, iron);
    m.rod(elbow - Vec3{0.02f, 0, 0}, elbow + Vec3{0.16f, 0, 0}, 0.024f, darkWood);
}

void modelRightFist(Model& m) {
    m.bevelBox({0.03f, -0.012f, -0.025f}, {0.055f, 0.118f, 0.125f}, 0.02f, glove);
    m.bevelBox({0.005f, -0.025f, -0.065f}, {0.09f, 0.095f, 0.06f}, 0.022f, glove);
    for (const float y : {0.03f, 0.f, -0.03f, -0.058f})
        m.tube({{0.042f, y, 0.02f}, {0.02f, y, 0.052f}, {-0.022f, y, 0.046f}, {-0.036f, y, 0.012f}}, 0.019f, 0.016f,
               glove);
    m.tube({{-0.015f, 0, -0.075f}, {-0.043f, 0.035f, -0.035f}, {-0.042f, 0.05f, 0.025f}}, 0.028f, 0.017f, glove);

    // The direction is normalized, so arm.at() takes a distance from the wrist. Each piece of the
    // arm starts before the one below it ends, as the sleeve does at 0.18 against 0.19, which
    // leaves no gaps.
    const Ray arm{{0.012f, -0.025f, -0.07f}, normalized(Vec3{0.3f, -0.42f, -1})};
    m.limb(arm.at(0), arm.at(0.07f), 0.046f, 0.044f, glove, 8);
    m.limb(arm.at(0.06f), arm.at(0.15f), 0.047f, 0.07f, leather, 8);
    m.limb(arm.at(0.055f), arm.at(0.08f), 0.052f, 0.056f, darkLeather, 8);
    m.ball(arm.at(0.115f) + Vec3{0, 0.058f, -0.02f}, 0.012f, gold, 6);
    m.limb(arm.at(0.14f), arm.at(0.19f), 0.06f, 0.064f, cream, 8);
    m.limb(arm.at(0.18f), arm.at(0.9f), 0.07f, 0.11f, sleeve, 8);
}

// The origin lies in the grip, where the fist has its own, so the two meshes fit together at the
// same place.
void modelSixShooter(Model& m) {
    m.profile({}, {{-0.06f, -0.105f}, {0.02f, -0.105f}, {0.025f, 0.06f}, {-0.035f, 0.075f}}, 0.04f, bone, 0.008f);
    m.box({0, -0.108f, -0.02f}, {0.042f, 0.012f, 0.084f}, brass);
    m.profile({}, {{-0.045f, 0.055f}, {0.165f, 0.055f}, {0.165f, 0.168f}, {0.02f, 0.168f}, {-0.01f, 0.12f}}, 0.03f,
              blued, 0.005f);
    m.ball({0, sixShooterAxle.y, 0.03f}, {0.042f, 0.042f, 0.025f}, brass, 10);
    m.tube({{0, 0.12f, -0.005f}, {0, 0.152f, -0.022f}, {0, 0.162f, -0.052f}}, 0.012f, 0.008f, silver, 4);
    m.tube({{0, 0.06f, 0.11f}, {0, 0.015f, 0.1f}, {0, 0.005f, 0.06f}, {0, 0.03f, 0.025f}}, 0.006f, 0.006f, brass, 4);

    // Barrel, the rod below it and the sight all take their height from the muzzle constant. The
    // sight's distances are written out, so it must be moved by hand if the barrel's length
    // changes.
    const float bore = sixShooterMuzzle.y;
    m.rod({0, bore, 0.16f}, sixShooterMuzzle, 0.021f, silver, 8);
    m.rod({0, bore, 0.16f}, {0, bore, 0.185f}, 0.026f, brass, 8);
    m.rod({0, bore - 0.034f, 0.16f}, {0, bore - 0.034f, 0.36f}, 0.013f, blued);
    m.profile({}, {{0.41f, bore}, {0.455f, bore}, {0.45f, bore + 0.043f}, {0.435f, bore + 0.043f}}, 0.008f, gold);
}

void modelSixShooterCylinder(Model& m) {
    const auto along = lengthwise(m);
    m.cylinder({0, -0.045f, 0}, 0.04f, 0.095f, iron, 6);
    // The chambers reach 0.053 from the axis and the core 0.04, which gives the fluted outline.
    // The gold discs stick out at the rear, towards the shooter.
    for (const Vec2& chamber : kit::circleOutline(0.034f, 6)) {
        m.cylinder({chamber.x, -0.048f, chamber.y}, 0.019f, 0.1f, steel);
        m.cylinder({chamber.x, -0.052f, chamber.y}, 0.012f, 0.005f, gold, 6);
    }
}

} // namespace

MeshPtr carriage(Color paint) {
    // The paint is part of the name, so carriages of different colours do not share one mesh.
    const std::string name = fmt::format("Carriage {} {} {}", paint.r, paint.g, paint.b);
    return kit::cachedMesh(name, [&](Model& m) { modelCarriage(m, paint); });
}

MeshPtr cannonBarrel() {
    return kit::cachedMesh("Cannon barrel", modelCannonBarrel);
}

MeshPtr cannonBall() {
    return kit::cachedMesh("Cannon ball", [](Model& m) { m.ball({}, 0.17f, coal, 10); });
}

MeshPtr gatlingBody() {
    return kit::cachedMesh("Gatling body", modelGatlingBody);
}

MeshPtr gatlingBarrels() {
    return kit::cachedMesh("Gatling barrels", modelGatlingBarrels);
}

MeshPtr gatlingCrank() {
    return kit::cachedMesh("Gatling crank", modelGatlingCrank);
}

MeshPtr fist(float side) {
    // The left fist is the right one with x scaled by -1. The name holds only the sign but the
    // scale uses the value itself, so `side` must be exactly 1 or -1.
    return kit::cachedMesh(side > 0 ? "Right fist" : "Left fist", [&](Model& m) {
        const auto handed = m.at({}, {}, {side, 1, 1});
        modelRightFist(m);
    });
}

MeshPtr sixShooter() {
    return kit::cachedMesh("Six-shooter", modelSixShooter);
}

MeshPtr sixShooterCylinder() {
    return kit::cachedMesh("Six-shooter cylinder", modelSixShooterCylinder);
}

} // namespace dustmark::sniper::models
