// The lumber yard, the mine and the sawmill.
#include "content/arcade/town_parts.h"
#include "content/kit/scenery/carpentry.h"
#include "content/kit/widgets/widgets.h"
#include "content/kit/widgets/wording.h"
#include "game/arcade/buildings/build_auto_resours.h"
#include "game/arcade/buildings/prodaction_build.h"
#include "game/arcade/ui/prompts.h"
#include "game/core/rotat_object.h"

namespace dustmark::arcade {
namespace {

using namespace kit;
using namespace palette;

// The lumber yard and the mine show one such plate, the sawmill two.
constexpr Vec2 storeSize{270, 90};

/// Its walls, its prices, its offer and the floating panel for them.
void equip(Object& root, UpgradableBuilding& building, const std::string& description) {
    // The plan is looked up by the object's name, so the root must already bear a name that the
    // plan lists.
    const TownPlan::Works& planned = townPlan().works.at(root.name);
    *building.FreeAdsData = planned.offer;
    building._resursForUpdate = planned.upgrades;
    building._infoDescriptionUpgrade = translated(description);
    addSolid(root, {}, lotBox);
    root.addChild("Pivot_canvas", {0, 0, -6.6f});
    // Lies in front of the lot, from z = -5.1 to -2.9.
    addTrigger(root, "Panel", {0, 0, -4}, {lotSide - 0.4f, 2, 2.2f}).add<ColliderForUi>();
}

void addStore(Object& canvas, std::string name, float x) {
    addIconAndNumber(panel(canvas, std::move(name), Surface::Shade, at(x, 0).sized(storeSize.x, storeSize.y)),
                     "res_icon", "Text");
}

/// A pyramid of five pieces, which show as the store fills.
void addHeap(Object& root, ResursTypeEnum type, Vec3 position) {
    Object& heap = root.addChild("Res", position);
    // Three in the lower row, then two above the gaps. Scaled by 0.56, the last one lands at x =
    // 0.28, y = 0.448.
    for (const Vec2& place : {Vec2{0, 0}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{-0.5f, 0.8f}, Vec2{0.5f, 0.8f}}) {
        Object& piece = heap.addChild("Piece", Vec3{place, 0} * 0.56f, euler(0, 90, 0));
        // The resource is part of the mesh's key, so the five pieces share one mesh while wood and
        // rock each get their own.
        piece.add<MeshRenderer>(cachedMesh("Town/Heap_" + nameOf(type), [type](Model& m) { modelUnit(m, type); }))
            .castsShadow = false;
        piece.setLocalScale(type == ResursTypeEnum::wood ? 1.75f : 1.45f);
    }
}

// Everything that the lumber yard and the mine have in common. The component is added and given
// its type before equip, which needs it; the type then also picks the heap's pieces and the icon
// on the pad.
void buildYard(Object& root, ResursTypeEnum type, const std::string& description) {
    auto& yard = root.add<BuildAutoResours>();
    yard._resursType = type;
    equip(root, yard, description);
    // Stands at the x of the right pad. The outlet and the sign are placed relative to it, so
    // moving the heap takes them along: the outlet ends up at y = 0.8 and the sign at y = 2.
    const Vec3 heap{rightPad.x, 0.3f, -2};
    addHeap(root, type, heap);
    root.addChild("Pivot_Res_Out", heap + axis::up * 0.5f);
    addStore(throbbing(addSign(root, "Canvas_resource", heap + Vec3{0, 1.7f, 0.2f}, storeSize)), "Res_colected", 0);
    addPad(root, "Collect", rightPad, iconOf(type)).add<ColliderBuildAutoResours>();
}

void buildLumberYard(Object& root) {
    Object& build = addRisingModel(root, [](Site& site, Model& m) {
        patch(m, {0, 0.045f, 0}, Vec2{lotSide}, sand);
        site.add({.kind = "cabin", .at = {-0.3f, 0, 1.1f}, .scale = houseScale, .size = {5.6f, 3, 3.8f}});
        signboard(m, {-0.3f, 2.75f, -0.8f}, {2.7f, 0.7f}, translated("LUMBER"), cream, darkLeather);
        m.cylinder({-1.7f, 0, -2}, 0.42f, 0.5f, bark);
        // Narrower than the trunk below, 0.36 against 0.42, so a rim of bark stays visible around
        // the cut.
        m.cylinder({-1.7f, 0.5f, -2}, 0.36f, 0.02f, paleWood);
        m.cylinder({-1.7f, 0.5f, -2}, 0.14f, 0.42f, wood, 6);
    });
    // Added to the rising model and not to the root, so the townsman comes up together with the
    // building.
    addTownsman(build, 6, {-0.6f, 0.05f, -1.8f}, 20, Pastime::Idle);
    buildYard(root, ResursTypeEnum::wood, "LUMBER YARD");
}

void buildMine(Object& root) {
    Object& build = addRisingModel(root, [](Site& site, Model&) {
        site.add({.kind = "mine",
                  .at = {0, 0, 1.5f},
                  .scale = 0.68f,
                  .size = {8, 5.4f, 4},
                  .color = terracotta,
                  .sign = translated("MINE")});
        site.add({.kind = "rails", .at = {0, 0, -2.7f}, .scale = 0.55f, .to = Vec3{0, 0, -0.2f}});
        site.add({.kind = "oreCart", .at = {-0.05f, 0, -1.5f}, .scale = 0.55f});
        site.add({.kind = "ore", .at = {-2.1f, 0, -1.2f}, .scale = 0.7f});
    });
    addTownsman(build, 0, {-1.3f, 0, -2.1f}, 130, Pastime::Hammer);
    buildYard(root, ResursTypeEnum::rock, "MINE");
}

void modelSawmill(Site& site, Model& m) {
    deck(site, {0, 0.12f, 0}, Vec2{lotSide}, wood);
    {
        constexpr Vec3 size{4.8f, 2.5f, 2.6f};
        // Shifts the origin for as long as it lives, so the braces matter: the house is drawn
        // around z = 1.3, and the bench after them is back in the lot's own coordinates.
        const auto house = m.at({0, 0, 1.3f});
        walls(site, size, Siding::UprightBoards, barnRed, cream);
        pitchedRoof(site, {0, size.y, 0}, {size.x, 1.5f, size.z}, greyWood, barnRed);
        signboard(m, {0, 2.8f, -1.85f}, {3, 0.72f}, translated("SAWMILL"), cream, darkLeather);
        m.box({0, 1.05f, -1.32f}, {2.2f, 2, 0.1f}, cream);
        // The dark opening must lie in front of its cream frame, whose face is at z = -1.37; at
        // -1.39 it just clears it.
        panel(m, {0, 1, -1.39f}, {1.9f, 1.8f}, coal);
    }
    m.box({0, 0.72f, -1.7f}, {4.8f, 0.12f, 0.9f}, paleWood);
    spread(-2.1f, 2.1f, 1.4f, [&](float x) { m.block({x, 0.1f, -1.7f}, {0.16f, 0.6f, 0.8f}, darkWood); });
    // The log rests on the bench: its underside is at 1.05 - 0.28 = 0.77, the bench top at 0.78.
    // It ends left of the blade, and the sawn boards lie to the right.
    m.rod({-2.3f, 1.05f, -1.7f}, {-0.6f, 1.05f, -1.7f}, 0.28f, bark, 7);
    // Boards are 0.08 thick and 0.1 apart, and turn by -3 and 3 degrees in turn, which gives a
    // loosely laid stack.
    for (int board = 0; board < 4; ++board)
        m.box({1.55f, 0.83f + board * 0.1f, -1.7f}, {1.5f, 0.08f, 0.6f}, weathered(m, sand), {0, board % 2 * 6 - 3, 0});
}

void buildSawmill(Object& root) {
    // An object of its own, since it spins while the rest stands still, yet a child of the rising
    // model so that it rises with it.
    Object& blade = addRisingModel(root, modelSawmill).addChild("Blade", {0, 0.85f, -1.7f});
    blade
        .add<MeshRenderer>(cachedMesh("Town/Blade",
                                      [](Model& m) {
                                          m.extrude({}, starOutline(0.72f, 0.58f, 14), 0.05f, silver);
                                          // The hub is thicker than the disc, 0.12 against 0.05,
                                          // and so shows on its faces.
                                          m.extrude({}, circleOutline(0.14f, 6), 0.12f, iron);
                                      }))
        .castsShadow = false;
    auto& spin = blade.add<RotatObject>();
    spin.axis = RotatObject::Axis::z;
    spin._speedRotation = 5;

    // Both types are set first because the pads below read them back for their icons.
    auto& mill = root.add<ProdactionBuild>();
    mill._resursInType = ResursTypeEnum::wood;
    mill._resursOutType = ResursTypeEnum::woodBoard;
    equip(root, mill, "SAWMILL");
    addPad(root, "In", leftPad, iconOf(mill._resursInType)).add<InProdaction>();
    addPad(root, "Out", rightPad, iconOf(mill._resursOutType)).add<OutProdaction>();

    Object& sign = throbbing(addSign(root, "Canvas_sub", {0, 4.6f, 0.6f}, {600, 90}));
    // Plates 270 wide at -165 and 165 leave a gap of 60 in the middle, which the arrow fills.
    addStore(sign, "Res_colected", -165);
    addStore(sign, "Res_sub", 165);
    image(sign, "Arrow", "icons/arrow_right", sized(64));
    fillBar(sign, "Bar", ink::green, at(0, 68).sized(300, 36)).object().name = "Bar";
}

} // namespace

// Only hands over the builders; none of them runs here.
void registerWorks() {
    registerTemplate("Arcade/Build_lumber", buildLumberYard);
    registerTemplate("Arcade/Building_mine", buildMine);
    registerTemplate("Arcade/Build_sawmill", buildSawmill);
}

} // namespace dustmark::arcade
