// The gate to the quarry and the stairs to the ridge.
#include "content/arcade/town_parts.h"
#include "content/kit/effects/effects.h"
#include "content/kit/scenery/carpentry.h"
#include "content/kit/widgets/widgets.h"
#include "content/kit/widgets/wording.h"
#include "game/arcade/buildings/stayers_or_gate_building.h"
#include "game/arcade/ui/prompts.h"

namespace dustmark::arcade {
namespace {

using namespace kit;
using namespace palette;
using Kind = StayersOrGateBuilding::TypeEnum;

// Length of one leaf, and the distance of each hinge from the middle: leaves hung at x = -1.85 and
// x = 1.85 meet at x = 0 when shut.
constexpr float gateHalf = 1.85f;
// Comes to 4.3 wide, 0.6 more than both leaves together. The shut gate and the barricade block the
// way with this same box.
constexpr Vec3 gateBox{2 * gateHalf + 0.6f, 3, 0.6f};
/// Width, rise and run of the flight, and the length of the landing at its top.
constexpr Vec3 flight{2.8f, 2.04f, 4.4f};
constexpr float landing = 2.2f;

/// Gives the root with "State_1", which takes the payment, and an empty "State_2".
Object& addWay(Object& builds, std::string name, Kind kind, const TownPlan::Spot& spot, std::string_view icon) {
    // The name is copied here and moved into NameForDependens only afterwards; the other way
    // round, the object would be created with a moved-from name.
    Object& root = builds.addChild(name, spot.at);
    auto& way = root.add<StayersOrGateBuilding>();
    way.Type = kind;
    way.NameForDependens = std::move(name);
    way.ResursNeed = costsOf(spot.costs);
    // addGate and addStairs fetch both states by these names to fill them in, so a renamed state
    // must be renamed there too.
    Object& unbuilt = root.addChild("State_1");
    addPriceSign(unbuilt, way, {0, 1.5f, 0});
    addPad(unbuilt, "Pay", {0, 0, -1.7f}, icon).add<ColliderBuildStayerOrGate>()._stayerOrGate = way;
    root.addChild("State_2");
    return root;
}

void animateOpening(Object& built, Clip opening) {
    ParticleSystem& dust = addEffect(built, "Dust", Effect::BuildDust);
    // Copied before the clip is moved into the animation, because onEnter still needs the name to
    // tie the dust to that state.
    const std::string state = opening.name;
    animate(built, {{.name = "stand"}, std::move(opening)}).onEnter(state).bind(dust, &ParticleSystem::play);
}

/// Hinged at the origin, and reaching along x.
void modelGateLeaf(Site&, Model& m) {
    // Planks grow with x, from 1.74 high at x = 0.2 to 2.03 at x = 1.65, so a shut pair is highest
    // in the middle.
    spread(0.2f, gateHalf - 0.2f, 0.36f, [&](float x) {
        m.block({x, 0.1f, 0}, {0.33f, 1.7f + x * 0.2f, 0.1f}, weathered(m, wood, 0.12f));
    });
    for (const float y : {0.45f, 1.45f})
        m.box({gateHalf / 2, y, 0}, {gateHalf - 0.1f, 0.16f, 0.2f}, darkWood);
    m.beam({0.15f, 0.5f, 0}, {gateHalf - 0.15f, 1.4f, 0}, {0.18f, 0.14f}, darkWood);
}

// Takes degrees. The right leaf is turned by 180 to reach back towards the middle, and the
// opposite signs swing both leaves to the same side: 100 gives -100 and 280.
void addGateLeaves(Object& parent, float opened) {
    addModel(parent, "Left", "GateLeaf", modelGateLeaf, {-gateHalf, 0, 0}).setLocalAngles({0, -opened, 0});
    addModel(parent, "Right", "GateLeaf", modelGateLeaf, {gateHalf, 0, 0}).setLocalAngles({0, 180 + opened, 0});
}

void addGate(Object& builds) {
    constexpr float opened = 100;
    Object& root = addWay(builds, "Gate", Kind::gate, townPlan().gate, "icons/lock");
    // The frame hangs on the root and not on a state, so it belongs to the shut and the open gate
    // alike.
    addModel(root, "Frame", "GateFrame", [](Site& site, Model&) {
        site.add({.kind = "gateway", .scale = 0.8f, .size = {5.1f, 4.6f, 0}, .sign = translated("QUARRY")});
    });
    addGateLeaves(root.child("State_1"), 0);
    // The solid goes into the shut state alone; State_2 gets leaves but nothing that blocks the
    // passage.
    addSolid(root.child("State_1"), {}, gateBox);
    addGateLeaves(root.child("State_2"), opened);
    // State_2 is built with its leaves open, so the clip first puts them back to the shut angles,
    // 0 and 180, and then swings them to the angles they were built with. The tracks find the
    // leaves by the names given in addGateLeaves.
    animateOpening(root.child("State_2"),
                   Clip{.name = "Builded_gates", .length = 0.9f}
                       .angles("Left", {{0, {}}, {0.9f, {0, -opened, 0}, Ease::OutBack}})
                       .angles("Right", {{0, {0, 180, 0}}, {0.9f, {0, 180 + opened, 0}, Ease::OutBack}}));
}

void modelStairs(Site& site, Model& m) {
    constexpr int steps = 9;
    const float half = flight.x / 2;
    for (int step = 0; step < steps; ++step) {
        // Taken at the middle of each tread: the first lies at 0.5 / 9 of the flight, so z is
        // about 0.24 and y about 0.08.
        const float share = (step + 0.5f) / steps;
        m.box({0, flight.y * share - 0.03f, flight.z * share}, {flight.x, 0.14f, flight.z / steps - 0.03f},
              weathered(m, paleWood, 0.1f));
    }
    deck(site, {0, flight.y + 0.02f, flight.z + landing / 2}, {flight.x, landing});
    m.mirrored([&] {
        const Vec3 foot{half, 0, 0}, top{half, flight.y, flight.z};
        m.beam(foot, top, {0.16f, 0.36f}, darkWood);
        m.block(flat(top), {0.2f, flight.y, 0.2f}, darkWood);
        railing(m, foot, top, wood, 1.2f);
        railing(m, top, top + axis::forward * landing, wood, 1.1f);
    });
}

void addStairs(Object& builds) {
    Object& root = addWay(builds, "Stairs", Kind::stayer, townPlan().stairs, "icons/arrow_up");
    const Vec3 middle{0, 0, flight.z / 2};
    // Nobody may stand where the stairs are about to.
    addSolid(root.child("State_1"), middle, flight);
    addModel(root.child("State_1"), "Timber", "StairsTimber", [](Site& site, Model& m) {
        m.mirrored([&] { railing(m, {flight.x / 2, 0, 0}, {flight.x / 2, 0, flight.z}, paleWood, 2.2f); });
        railing(m, {-flight.x / 2, 0, 0}, {flight.x / 2, 0, 0}, paleWood, 1.4f);
        site.add({.kind = "logs", .at = {0, 0, 2.2f}, .scale = 0.7f});
    });

    Object& built = root.child("State_2");
    addModel(built, "Model", "Stairs", modelStairs);
    // Runs from the foot to the top, about 4.85 long. The ramp is centred halfway along it and
    // turned to follow it, and the offset of -0.2, half its thickness, brings its upper face onto
    // the line of the flight. Walkers thus meet a smooth slope and not nine edges.
    const Vec3 slope{0, flight.y, flight.z};
    built.addChild("Ramp", slope / 2.f, lookRotation(slope))
        .add<Collider>(BoxShape{{flight.x, 0.4f, length(slope)}}, Vec3{0, -0.2f, 0});
    // As high as the flight rises, so the ramp's upper end meets the landing without a step.
    addSolid(built, {0, 0, flight.z + landing / 2}, {flight.x, flight.y, landing});
    // One wall on each side, 6.6 long, covers the flight and the landing together.
    for (const float side : {-1.f, 1.f})
        addSolid(built, {side * flight.x / 2, 0, (flight.z + landing) / 2}, {0.2f, 4, flight.z + landing});
    // Only the model is stretched up from the ground; the ramp and the solids are its siblings and
    // keep their full size meanwhile.
    animateOpening(built, Clip{.name = "Builded_stairs", .length = 0.6f}.scale(
                              "Model", {{0, {1, 0.05f, 1}}, {0.6f, Vec3{1.f}, Ease::OutBack}}));
}

/// What keeps a newcomer out of the quarry until the gate can be paid for.
void addBarricade(Object& builds) {
    Object& root = addModel(
        builds, "Temp", "Barricade",
        [](Site& site, Model& m) {
            // The tilt also sets the height, which keeps the planks apart: -14 puts one at 0.58,
            // -3 at 0.91 and 12 at 1.36.
            for (const float tilt : {-14.f, 12.f, -3.f})
                m.box({0, 1 + tilt * 0.03f, -0.2f}, {2 * gateHalf + 0.5f, 0.3f, 0.08f}, weathered(m, greyWood),
                      {0, 0, tilt});
            signboard(m, {0, 1.55f, -0.32f}, {2.2f, 0.7f}, translated("CLOSED"), barnRed, cream);
            site.add({.kind = "barrels", .at = {-0.9f, 0, 0.4f}, .scale = 0.8f});
            site.add({.kind = "crates", .at = {0.9f, 0, 0.5f}, .scale = 0.7f});
        },
        townPlan().gate.at);
    addSolid(root, {}, gateBox);
    Object& sign = addSign(root, "Notice", {0, 2.2f, 2.4f}, {560, 170});
    bubble(sign, "Bubble", "Closed until you are back from a contract", filling());
    addTrigger(root, "Near", {0, 0, -2}, {5, 2, 4}).add<HideObjectCollider>().ObjectToShow = fading(sign, sign);
}

} // namespace

// The gate and the barricade stand on the same spot of the plan, each with its own solid, so the
// way is clear only when neither blocks it.
void addWays(Object& builds) {
    addGate(builds);
    addStairs(builds);
    addBarricade(builds);
}

} // namespace dustmark::arcade
