/*
 * Models weapons out of simple solids and returns each with its object name, its mesh and its tip.
 * The model functions run through cachedMesh(), which builds a mesh on the first call and returns
 * the stored one afterwards. The tips are written by hand and follow coordinates in the models, so
 * a change of shape has to be carried over to them.
 */
#include "content/kit/figures/weapons.h"

#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"

namespace dustmark::kit {
namespace {

using namespace palette;

void modelRevolver(Model& m) {
    m.profile({}, {{-0.075f, -0.085f}, {0, -0.085f}, {0.03f, 0.06f}, {-0.035f, 0.07f}}, 0.045f, wood);
    m.profile({}, {{-0.04f, 0.06f}, {0.15f, 0.05f}, {0.15f, 0.145f}, {0, 0.145f}}, 0.04f, iron);
    m.rod({0, 0.1f, 0.03f}, {0, 0.1f, 0.125f}, 0.05f, steel);
    m.rod({0, 0.118f, 0.14f}, {0, 0.118f, 0.37f}, 0.025f, steel);
    m.box({0, 0.082f, 0.21f}, {0.02f, 0.025f, 0.14f}, iron);
    m.box({0, 0.15f, 0.345f}, {0.01f, 0.025f, 0.025f}, brass);
    m.box({0, 0.145f, -0.025f}, {0.016f, 0.06f, 0.02f}, iron, {-40, 0, 0});
}

void handle(Model& m) {
    m.tube({{0, -0.16f, 0.015f}, {0, 0.1f, -0.005f}, {0, 0.68f, 0}}, 0.032f, 0.026f, paleWood);
}

void modelAxe(Model& m) {
    handle(m);
    m.profile({}, {{-0.07f, 0.53f}, {0.06f, 0.53f}, {0.18f, 0.46f}, {0.18f, 0.69f}, {0.06f, 0.64f}, {-0.07f, 0.64f}},
              0.06f, barnRed, 0.012f);
    // Turned 90 degrees about x, so the height of the box runs along z: from 0.17, just inside the
    // blade, to 0.25, where it narrows to an edge. axe() gives that end as its tip.
    const auto edge = m.at({0, 0.575f, 0.17f}, {90, 0, 0});
    m.taperedBox({}, {0.05f, 0.23f}, {0, 0.28f}, 0.08f, silver);
}

void modelPickaxe(Model& m) {
    handle(m);
    m.box({0, 0.61f, 0}, {0.08f, 0.1f, 0.1f}, iron);
    for (const float way : {-1.f, 1.f})
        m.tube({{0, 0.62f, 0}, {0, 0.6f, way * 0.17f}, {0, 0.5f, way * 0.35f}}, 0.055f, 0, steel, 4);
}

void modelDynamite(Model& m) {
    for (const Vec2& stick : circleOutline(0.04f, 3))
        m.cylinder({stick.x, -0.1f, stick.y}, 0.037f, 0.3f, red, 6);
    // The band reaches 0.08 from the middle, just past the sticks, which end at 0.04 + 0.037 =
    // 0.077.
    m.cylinder({0, 0.07f, 0}, 0.08f, 0.04f, coal, 6);
    m.tube({{0, 0.2f, 0}, {0.01f, 0.26f, 0}, {0.05f, 0.3f, 0}}, 0.009f, 0.009f, rope, 3);
    // Has to stay a named local: the ball glows because the scope is still alive when it is added.
    const auto spark = m.glowing();
    m.ball({0.055f, 0.305f, 0}, 0.03f, lamplight, 4);
}

/// A boiler door with a slit to look through.
void modelShield(Model& m) {
    const Outline plate{{-0.3f, -0.78f}, {0.3f, -0.78f},  {0.4f, -0.62f}, {0.4f, 0.5f},
                        {0.26f, 0.68f},  {-0.26f, 0.68f}, {-0.4f, 0.5f},  {-0.4f, -0.62f}};
    m.extrude({0, 0, 0.11f}, plate, 0.07f, rgb(0x77808C), 0.025f);
    // The slit is a dark box and no hole; at 0.076 against the plate's 0.07 it shows on both
    // faces.
    m.box({0, 0.5f, 0.11f}, {0.36f, 0.055f, 0.076f}, coal);
    for (const float y : {-0.52f, 0.33f}) {
        m.box({0, y, 0.115f}, {0.81f, 0.1f, 0.08f}, iron);
        for (const float x : {-0.3f, -0.1f, 0.1f, 0.3f})
            m.limb({x, y, 0.15f}, {x, y, 0.185f}, 0.028f, 0, silver, 4);
    }
    for (const float roll : {-38.f, 38.f})
        m.box({0, -0.1f, 0.145f}, {0.1f, 0.66f, 0.008f}, red, {0, 0, roll});
}

} // namespace

Weapon revolver() {
    return {"Revolver", cachedMesh("Revolver", modelRevolver), {0, 0.118f, 0.38f}};
}

Weapon axe() {
    return {"axe", cachedMesh("Axe", modelAxe), {0, 0.575f, 0.25f}};
}

Weapon pickaxe() {
    // The end of the point that is built with `way` = 1.
    return {"pickaxe", cachedMesh("Pickaxe", modelPickaxe), {0, 0.5f, 0.35f}};
}

Weapon dynamite() {
    return {"Dynamite", cachedMesh("Dynamite", modelDynamite), {0.055f, 0.305f, 0}};
}

Weapon shield() {
    return {"Shield_brake", cachedMesh("Shield", modelShield), {0, 0, 0.15f}};
}

} // namespace dustmark::kit
