// The sheriff's office, the outfitter's, the smithy and the trader's stall.
#include "content/arcade/town_parts.h"
#include "content/kit/effects/effects.h"
#include "content/kit/figures/weapons.h"
#include "content/kit/scenery/carpentry.h"
#include "content/kit/widgets/widgets.h"
#include "content/kit/widgets/wording.h"
#include "game/arcade/buildings/tool_sellers.h"
#include "game/arcade/ui/prompts.h"
#include "game/core/rotat_object.h"

namespace dustmark::arcade {
namespace {

using namespace kit;
using namespace palette;

/// One of the kit's storefronts, with its porch at the front of the lot.
void modelStorefront(Site& site, std::string kind, Color paint, std::string sign) {
    site.add({.kind = std::move(kind),
              .at = {0, 0, 0.8f},
              .scale = houseScale,
              .size = {6.8f, 4.4f, 4.6f},
              .color = paint,
              .sign = std::move(sign)});
}

void modelSheriffOffice(Site& site, Model& m) {
    modelStorefront(site, "sheriff", blue, "SHERIFF");
    // The star is placed in the lot's own coordinates, so it has to come before `board` changes
    // them.
    m.extrude({0, 5, -0.9f}, starOutline(0.62f, 0.3f), 0.14f, gold);
    site.add({.kind = "lampPost", .at = {2.7f, 0, -2.6f}, .scale = 0.8f});
    site.add({.kind = "bunting", .at = {2.7f, 0, 1}, .scale = 0.8f, .to = Vec3{6.7f, 0, 1}});
    site.add({.kind = "barrel", .at = {-2.1f, 0.15f, -2.1f}, .scale = 0.7f});
    // From here to the end of the function, positions are relative to the foot of the notice
    // board, which is turned by 8 degrees. Anything meant for the lot itself belongs above this
    // line.
    const auto board = m.at({1.55f, 0, -2.75f}, {8, 0, 0});
    m.mirrored([&] { m.block({0.6f, 0, 0.06f}, {0.1f, 1.6f, 0.1f}, darkWood); });
    m.box({0, 1.15f, 0}, {1.4f, 0.9f, 0.08f}, wood);
    // Two posters, each of three layers. The board is 0.08 thick, so its face is at -0.04; the
    // sheet lies at -0.05 and the picture and heading at -0.06. Layers in one plane would flicker
    // through each other.
    for (const float x : {-0.33f, 0.33f}) {
        panel(m, {x, 1.15f, -0.05f}, {0.52f, 0.7f}, cream);
        panel(m, {x, 1.1f, -0.06f}, {0.26f, 0.28f}, leather);
        panel(m, {x, 1.38f, -0.06f}, {0.38f, 0.08f}, barnRed);
    }
}

// The sheriff is added to the rising model, while the solid box and the pad are added to the root
// and so do not depend on the model's movement.
void buildSheriffOffice(Object& root) {
    Object& build = addRisingModel(root, modelSheriffOffice);
    addSheriff(build, {-0.7f, 0.15f, -2.55f});
    addSolid(root, {}, lotBox);
    addPad(root, "Contract", rightPad, "icons/wanted").add<ColliderToContract>();
}

void buildOutfitter(Object& root) {
    Object& build = addRisingModel(root, [](Site& site, Model&) {
        modelStorefront(site, "store", mustard, "OUTFITTER");
        site.add({.kind = "crates", .at = {-1.7f, 0.15f, -2.25f}, .scale = 0.55f});
        site.add({.kind = "pots", .at = {2, 0.15f, -2.3f}, .scale = 0.6f});
        site.add({.kind = "lampPost", .at = {-2.7f, 0, -2.6f}, .yaw = 180, .scale = 0.8f});
    });
    addTownsman(build, 1, {0.5f, 0.15f, -2.55f}, 10, Pastime::Wave);
    addSolid(root, {}, lotBox);
    addPad(root, "Upgrade", rightPad, "icons/arrow_up").add<ColliderToUpgrade>();

    // The sign is placed from `rightPad`, so it follows if the pad is moved. `AttemptBuildUi` goes
    // on the sign itself, not on the pulsing badge within it.
    Object& sign = addSign(root, "Canvas_attention", rightPad + Vec3{1.05f, 0.3f, 0.8f}, {90, 90});
    motion::play(badge(sign, "Attention", "!", at(0, 0)), motion::pulse());
    sign.add<AttemptBuildUi>();
}

/// Everything that a `ToolCounter` asks for, round the place where the buyer stands.
void addToolCounter(Object& root, ToolCounter& counter, Vec3 pad, const Weapon& tool, ToolsTypeEnum type,
                    ResursData price) {
    constexpr float toolScale = 2.3f;
    // Makes the function that later fills an object with a weapon's model. The weapon is captured
    // by value because that function outlives this call: the template at the end keeps one.
    const auto modelOf = [](Weapon weapon) {
        return [weapon](Object& model) {
            model.add<MeshRenderer>(weapon.mesh);
            model.setLocalScale(toolScale);
            model.setLocalAngles({-20, 90, 0});
        };
    };
    // The turning is done by an object of its own between the holder and the models, so each model
    // keeps its own tilt and scale while it goes round.
    Object& turning = root.addChild("Tool", pad + Vec3{-1.5f, 0.5f, 0.1f}).addChild("Tools_rotat");
    turning.add<RotatObject>()._speedRotation = 2;
    // Both basic tools are modelled whatever `type` is; the pad's mark and the template below are
    // what differ between the two sellers.
    modelOf(axe())(turning.addChild("Base_Axe"));
    modelOf(pickaxe())(turning.addChild("Base_PickAxe"));
    addTag(root, "Canvas", pad + Vec3{0, 2.9f, 1.2f}, "Icon", "costTools");
    addPadMark(root, "Buy", pad, type == ToolsTypeEnum::AXE ? "icons/axe" : "icons/pick");
    root.addChild("Pivot_Res_In", pad + Vec3{0, 0.9f, 2});
    // Replaces the whole list with a single entry, so a counter set up here offers one tool at one
    // price.
    counter._toolsOpeningSetting = {{type, price, Template{tool.name, modelOf(tool)}}};
}

void buildTrader(Object& root) {
    // Shared by the counter and its trigger, so that the mark on the ground and the place that
    // reacts to the buyer stay together. At -2.4 it lies in front of the stall's solid box, which
    // is shallow enough to leave it free.
    constexpr Vec3 pad{0, 0, -2.4f};
    Object& build = addRisingModel(root, [](Site& site, Model&) {
        site.add({.kind = "stall", .color = teal});
        site.add({.kind = "barrels", .at = {-1.9f, 0, 0}, .scale = 0.7f});
    });
    addTownsman(build, 2, {1.75f, 0, -0.7f}, 25, Pastime::Wave);
    addSolid(root, {}, {4.2f, 2, 1.8f});
    addToolCounter(root, root.add<TemporarySellerBuild>(), pad, axe(), ToolsTypeEnum::AXE, townPlan().axePrice);
    addTrigger(root, "Counter", pad, {2, 2, 1.7f}).add<TemporarySellerCollider>();
}

void modelSmithy(Site& site, Model& m) {
    site.add({.kind = "paving", .size = {lotSide, 0, lotSide}, .color = stone});
    {
        // Inside this block positions are relative to the house, 1.2 behind the middle of the lot.
        // The walls are 2.8 deep, so their front is at -1.4 and the dark doorway at -1.42 shows
        // just before it. The roof starts at the walls' height, `size.y`.
        constexpr Vec3 size{4.8f, 2.5f, 2.8f};
        const auto house = m.at({0, 0, 1.2f});
        walls(site, size, Siding::Bricks, rgb(0xB5553C), darkStone);
        pitchedRoof(site, {0, size.y, 0}, {size.x, 1.4f, size.z}, iron.shaded(1.3f), wood);
        signboard(m, {0.45f, 2.75f, -1.95f}, {2.8f, 0.72f}, translated("SMITHY"), cream, darkLeather);
        m.extrude({0.7f, 0, -1.42f}, archOutline({1.7f, 2.1f}), 0.1f, coal);
    }
    // The hearth is 1.5 high and the chimney stands on it, 2.7 more, so its top is at 4.2.
    // `buildSmithy` puts the smoke at that height by hand; change both together.
    m.taperedBox({-1.7f, 0, -0.6f}, {1.5f, 1.3f}, {1.4f, 1.2f}, 1.5f, darkStone);
    m.taperedBox({-1.7f, 1.5f, -0.5f}, {1.3f, 1.1f}, {0.6f, 0.6f}, 2.7f, stone);
    site.add({.kind = "anvil", .at = {-0.3f, 0, -2}, .scale = 0.85f});
    site.add({.kind = "barrel", .at = {2.2f, 0, -0.8f}, .scale = 0.75f});
    site.add({.kind = "bunting", .at = {2.7f, 0, 1}, .scale = 0.8f, .to = Vec3{6.7f, 0, 1}});
    // Everything modelled from here to the end of the function glows, so the fire comes last. The
    // smaller gold arch lies 0.04 in front of the flame, or it would be hidden in it.
    const auto fire = m.glowing();
    m.extrude({-1.7f, 0.45f, -1.22f}, archOutline({0.85f, 0.8f}), 0.1f, flame);
    m.extrude({-1.7f, 0.45f, -1.26f}, archOutline({0.5f, 0.45f}), 0.1f, gold);
}

void modelChest(Model& m, bool open) {
    m.bevelBox({0, 0.25f, 0}, {1, 0.5f, 0.62f}, 0.04f, wood);
    // The bands are slightly larger than the chest, 0.65 against 0.62 in depth, so that they stand
    // out from the wood.
    m.mirrored([&] { m.box({0.32f, 0.25f, 0}, {0.1f, 0.52f, 0.65f}, brass); });
    if (open)
        m.rock({0, 0.5f, 0}, {0.42f, 0.18f, 0.26f}, rgb(0x5DBB46));
    // The origin moves to the top back edge, the hinge: 0.5 up and half of 0.62 back. The lid's
    // parts lie at -0.31 from there, which covers the chest at 0 degrees and swings them up and
    // over the back at 105.
    const auto lid = m.at({0, 0.5f, 0.31f}, {open ? 105 : 0, 0, 0});
    m.bevelBox({0, 0.1f, -0.31f}, {1, 0.22f, 0.62f}, 0.08f, wood);
    m.mirrored([&] { m.box({0.32f, 0.1f, -0.31f}, {0.1f, 0.24f, 0.64f}, brass); });
}

void buildSmithy(Object& root) {
    Object& build = addRisingModel(root, modelSmithy);
    addTownsman(build, 4, {0.6f, 0.05f, -1.7f}, 70, Pastime::Hammer);
    addEffect(root, "Smoke", Effect::ChimneySmoke, {-1.7f, 4.2f, -0.5f});
    addSolid(root, {}, lotBox);

    // The offer is looked up in the town plan by the root's name, so a smithy has to be built
    // under a name that the plan's works contain.
    auto& smith = root.add<BlackSmit>();
    *smith.FreeAdsData = townPlan().works.at(root.name).offer;
    addToolCounter(root, smith, rightPad, pickaxe(), ToolsTypeEnum::PICK, townPlan().pickPrice);
    addTrigger(root, "Counter", rightPad, {2, 2, 1.7f}).add<BlackSmitToolsColloder>();

    // The open and the shut chest are both made, as separate children under one parent; nothing
    // here chooses between them.
    Object& chest = root.addChild("Free_money", {-1.75f, 0.05f, -2.3f});
    addModel(chest, "chest_open", "ChestOpen", [](Site&, Model& m) { modelChest(m, true); });
    addModel(chest, "chest_close", "ChestShut", [](Site&, Model& m) { modelChest(m, false); });
    addOfferSign(chest, "Canvas", {0, 1.9f, 0});
    Object& pad = addPad(root, "Chest", leftPad, "icons/chest");
    // The pivot is a child of the pad, so its -2.4 counts from the pad and not from the lot.
    pad.addChild("Pivot_canvas", {0, 0, -2.4f});
    pad.add<BlackStimFreeMoneyCollider>();
}

} // namespace

void registerHouses() {
    // These names are the keys under which the builders are registered. Their spelling is part of
    // the key, so correcting one means changing each place that asks for it.
    registerTemplate("Arcade/Build_seriff", buildSheriffOffice);
    registerTemplate("Arcade/Build_Update", buildOutfitter);
    registerTemplate("Arcade/Build_blcksmth", buildSmithy);
    registerTemplate("Arcade/Trader", buildTrader);
}

} // namespace dustmark::arcade
