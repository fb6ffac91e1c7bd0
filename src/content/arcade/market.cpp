// The sale wagon, the carts with offers and the shooting range.
#include "content/arcade/town_parts.h"
#include "content/kit/scenery/carpentry.h"
#include "content/kit/widgets/widgets.h"
#include "content/kit/widgets/wording.h"
#include "engine/physics/body.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/buildings/free_resurs.h"
#include "game/arcade/buildings/vagon_sale.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/ui/prompts.h"

namespace dustmark::arcade {
namespace {

using namespace kit;
using namespace palette;

// Sets up the trading places of the town: the wagon that buys goods, one cart for each offer in
// the town plan, and the shooting range with its hanging targets. Each builder adds a root at a
// place from townPlan() and hangs the model, solid box, triggers and signs below it under fixed
// names. Looks are passed as functions that draw into a Site and a Model, while behaviour comes
// from components on the same objects. The wagon's price list follows the ArcadeTuning handed to
// addMarket, whereas a cart copies its offer from the plan.
Object& addPriceList(Object& wagon, const ArcadeTuning& tuning) {
    constexpr float rowHeight = 70;
    // The sign grows with the table of rates: four rates give 70 * 4 + 30 = 310, the 30 being
    // margin.
    const float height = rowHeight * tuning.SaleResursSetting.size() + 30;
    Object& sign = addSign(wagon, "Canvas_prices", {-0.4f, 3.6f, 1.6f}, {330, height});
    cover(sign, Surface::Shade);
    Object& rows = column(sign, "Rows", 0);
    for (const ResursData& rate : tuning.SaleResursSetting) {
        Object& line = node(rows, nameOf(rate.ResursType), sized(300, rowHeight));
        image(line, "Goods", iconOf(rate.ResursType), at(-110, 0).sized(62));
        image(line, "Arrow", "icons/arrow_right", at(-48, 0).sized(40));
        amount(line, "Price", "icons/money", std::to_string(rate.Count), at(65, 0).sized(160, 60));
    }
    return fading(sign, sign);
}

void addWagon(Object& builds, const ArcadeTuning& tuning) {
    // The sale pad and the wider trigger that shows the prices share this spot, so the list
    // belongs to the area around the pad.
    constexpr Vec3 pad{-0.6f, 0, -2.5f};
    Object& root = builds.addChild("Vagon", townPlan().wagon);
    root.add<VagonSale>();
    Object& wagon = addModel(root, "Build_animated", "Wagon", [](Site& site, Model& m) {
        site.add({.kind = "wagon", .yaw = -90, .scale = 0.85f, .color = teal});
        // The variable looks idle but must stay: while it lives, drawing is relative to this
        // tilted spot, which is why the signboard is placed at the origin.
        const auto leaning = m.at({-0.3f, 1.75f, -0.9f}, {12, 0, 0});
        signboard(m, {}, {2, 0.66f}, translated("WE BUY"), cream, barnRed);
    });
    // The clip below scales the model, so it can't be treated as static.
    wagon.get<MeshRenderer>().isStatic = false;
    Clip rock{.name = "sell", .length = 0.3f, .loop = true};
    // The empty path means the wagon itself. The player starts disabled, so the wagon stands still
    // until something enables it.
    animate(wagon, {rock.scale("", {{0, Vec3{1.f}}, {0.15f, {1.02f, 0.96f, 1.02f}}, {0.3f, Vec3{1.f}}})})
        .setEnabled(false);
    addTownsman(root, 3, {-2, 0, -0.6f}, -10, Pastime::Talk);
    addTetheredHorse(root, {3, 0, 0.6f}, 100);
    addSolid(root, {0.8f, 0, 0}, {6.2f, 2, 1.8f});
    root.addChild("Pivot_Res_In", {0, 1.4f, 0});
    root.addChild("Pivot_Res_Out", {-2, 1.2f, -0.6f});
    addPad(root, "Sell", pad, "icons/money").add<VagonSaleCollider>();
    addTrigger(root, "Near", pad, {3.4f, 2, 3}).add<ColliderShowCanvas>().ObjectToShow = addPriceList(root, tuning);
}

/// Rows of units, each row narrower than the one below.
void modelLoad(Model& m, ResursTypeEnum type) {
    // The layers hold 4, 3 and 2 units, nine in all.
    for (int layer = 0; layer < 3; ++layer)
        for (int unit = 0; unit < 4 - layer; ++unit) {
            // Half a step per layer keeps the rows centred: the first spans -0.66 to 0.66, the
            // second -0.44 to 0.44 and the third -0.22 to 0.22.
            const auto placed =
                m.at({(unit - 1.5f + layer * 0.5f) * 0.44f, 0.2f + layer * 0.35f, 0}, {0, 90, 0}, Vec3{1.3f});
            modelUnit(m, type);
        }
}

void addCart(Object& builds, const TownPlan::Cart& planned) {
    constexpr Vec3 pad{0, 0, -2.1f};
    // The lambdas below capture this value by copy, so they don't depend on the plan.
    const ResursTypeEnum type = planned.offer.TypeResurs;
    Object& root = builds.addChild("Cart_" + nameOf(type), planned.at);
    *root.add<FreeResurs>().FreeAdsData = planned.offer;
    // The box is 2 high and raised by one, so it stands on the ground instead of being half sunk.
    root.add<Collider>(BoxShape{{2, 2, 1.7f}}, pad + axis::up).isTrigger = true;
    addModel(root, "Model", root.name, [type](Site& site, Model& m) {
        site.add({.kind = "cart", .yaw = -90, .scale = 0.75f, .color = green});
        const auto bed = m.at({-0.1f, 0.7f, 0});
        modelLoad(m, type);
    });
    addSolid(root, {}, {2.8f, 2, 1.5f});
    addPadMark(root, "Mark", pad, "icons/video");
    root.addChild("Pivot_canvas", pad + Vec3{0, 0, -2.4f});

    Object& sign = addOfferSign(root, "Canvas_free", {0, 2.7f, 0});
    fading(sign, sign.child("Offer"));
    // Opaque and a little larger, so that it covers the offer.
    Object& countdown = hidden(panel(sign, "respawn", Surface::Wood, filling({-14, -8, -26, -38})));
    // The board lies over the offer, so it must let touches pass through.
    countdown.get<ui::Image>().takesTouches = false;
    addIconAndNumber(countdown, "Clock", "Text", "icons/clock");

    Object& pack = hidden(addTrigger(root, "Res_pack", pad, {3, 2, 2.2f}));
    pack.add<AdsResursViever>();
    // The same function loads the cart's bed, so the pack looks like the goods on the cart.
    addModel(pack, "Model", "Pack_" + nameOf(type), [type](Site&, Model& m) { modelLoad(m, type); }, {-2, 0, 0.2f});
    throbbing(addTag(pack, "Canvas_pack", {-2, 2, 0.2f}, "ikon", "Text_count"));
}

/// It hangs from the origin by a rope.
void modelTarget(Site&, Model& m) {
    m.rod({}, {0, -0.6f, 0}, 0.025f, rope, 4);
    // The radii shrink from 0.46 to 0.13 while the thickness grows from 0.08 to 0.14, so each
    // inner ring stands out from the one around it instead of sharing its surface.
    for (int ring = 0; ring < 4; ++ring)
        m.extrude({0, -1, 0}, circleOutline(0.46f - ring * 0.11f, 12), 0.08f + ring * 0.02f, ring % 2 ? red : cream);
}

} // namespace

void addMarket(Object& builds, const ArcadeTuning& tuning) {
    addWagon(builds, tuning);
    for (const TownPlan::Cart& cart : townPlan().carts)
        addCart(builds, cart);
}

void addShootingRange(Object& scene) {
    constexpr float beamHeight = 2.3f, half = 2.1f;
    Object& range = addModel(
        scene, "Range", "Range",
        [](Site& site, Model& m) {
            m.mirrored([&] { m.cylinder({half, 0, 0}, 0.12f, beamHeight + 0.9f, bark, 6); });
            m.rod({-half - 0.3f, beamHeight, 0}, {half + 0.3f, beamHeight, 0}, 0.09f, wood);
            signboard(m, {0, beamHeight + 0.55f, -0.1f}, {2 * half, 0.66f}, translated("TRY YOUR AIM"), paleWood,
                      darkLeather);
            for (const float x : {-1.4f, 0.f, 1.4f})
                site.add({.kind = "hay", .at = {x, 0, 1.5f}, .scale = 0.9f});
            site.add({.kind = "sandbags", .at = {0, 0, -1.6f}, .size = {2 * half, 0.55f, 0.5f}});
        },
        townPlan().range);
    // The depth of 3.8 reaches 1.9 to either side, past the centres of the hay at 1.5 and the
    // sandbags at -1.6.
    addSolid(range, {}, {2 * half + 0.4f, 0.6f, 3.8f});

    auto& beam = range.addChild("Beam", {0, beamHeight, 0}).add<Body>();
    // The targets hang from this body, so it must not fall or give way when they swing. It is made
    // before them because each joint needs it.
    beam.kinematic = true;
    Object& targets = scene.addChild("Targets", townPlan().range);
    targets.add<ShootingTargetController>();
    for (const float x : {-1.3f, 0.f, 1.3f}) {
        Object& target = addModel(targets, "Target", "Target", modelTarget, {x, beamHeight, 0});
        auto& look = target.get<MeshRenderer>();
        look.isStatic = look.castsShadow = false;
        target.add<Body>().angularDrag = 1.5f;
        // The collider sits where the rings are, one below the origin, so the rope above it has
        // none.
        target.add<Collider>(BoxShape{{0.8f, 0.8f, 0.12f}}, Vec3{0, -1, 0});
        auto& rope = target.add<Joint>();
        rope.connectedTo = beam;
        rope.upperLimits = {70, 20, 15};
        // The negated limits let a target swing equally far both ways.
        rope.lowerLimits = -rope.upperLimits;
    }
}

} // namespace dustmark::arcade
