/*
 * Models and assembles the fixed things of a shooter level: the exit with its gate, the chests and
 * the spike traps. Meshes are cached by name, so repeated fixtures share them, and one name must
 * stand for one shape and colouring. Each `add` function hangs the meshes and colliders on child
 * objects, then gives the root a component that receives pointers to the moving parts or the
 * numbers it works with. Several meshes are modelled to suit the rotation of the object that
 * carries them, so the two must be changed together.
 */
#include "content/kit/effects/layers.h"
#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/kit/scenery/scenery.h"
#include "content/shooter/parts.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/shooter/gates.h"
#include "game/shooter/trap.h"

namespace dustmark::shooter {

using namespace kit::palette;
using kit::cachedMesh;
using kit::Model;

namespace {

constexpr Vec3 chestSize{1.3f, 0.62f, 0.85f};
constexpr float lidOpenAngle = 110;
constexpr float trapSide = 1.7f;

// ---- Gates

/// From its hinge at the origin along x.
MeshPtr leafMesh() {
    return cachedMesh("Gate leaf", [](Model& m) {
        constexpr int boards = 5;
        const float width = gateHalfWidth / boards;
        // Each board is 0.05 narrower than its share, which leaves the gaps. They grow from 1.3 at
        // the hinge to 1.3 + 4 * 0.09 = 1.66 at the free end.
        for (int board = 0; board < boards; ++board)
            m.block({(board + 0.5f) * width, 0.12f, 0}, {width - 0.05f, 1.3f + board * 0.09f, 0.12f}, paleWood);
        for (const float y : {0.4f, 1.15f})
            m.box({gateHalfWidth / 2, y, 0}, {gateHalfWidth - 0.04f, 0.16f, 0.22f}, barnRed);
        m.beam({0.1f, 0.4f, 0}, {gateHalfWidth - 0.15f, 1.15f, 0}, {0.2f, 0.14f}, barnRed);
    });
}

MeshPtr postsMesh(bool snowy) {
    // The colour of the caps is part of the mesh, so each variant needs its own cache name; with a
    // single one, the first built would serve both.
    return cachedMesh(snowy ? "Snowy gate posts" : "Gate posts", [snowy](Model& m) {
        m.mirrored([&] {
            m.bevelBox({gateHalfWidth + 0.2f, 0.95f, 0}, {0.4f, 1.9f, 0.4f}, 0.05f, darkWood);
            m.taperedBox({gateHalfWidth + 0.2f, 1.9f, 0}, Vec2{0.52f}, Vec2{0.14f}, 0.24f, snowy ? snow : brass);
        });
    });
}

// `side` is 1 or -1. The mesh runs along +x from its hinge, so the right leaf is turned by 180
// degrees to reach back to the middle. `inverse(shut)` cancels the hinge's own resting rotation,
// which leaves the hinge free to be turned by the rotations that Gates uses.
void addLeaf(Object& leaves, float side) {
    const Quat shut = Gates::leafRotation(0);
    Object& hinge = leaves.addChild("Fence", {side * gateHalfWidth, 0, 0}, shut);
    Object& leaf = hinge.addChild("Leaf", {}, inverse(shut) * euler(0, side > 0 ? 180 : 0, 0));
    leaf.add<MeshRenderer>(leafMesh());
    // Starts at the ground and is 2.6 high, well above the boards, over the full length of the
    // leaf.
    leaf.add<Collider>(BoxShape{{gateHalfWidth, 2.6f, 0.4f}}, Vec3{gateHalfWidth / 2, 1.3f, 0});
}

Object& addArrow(Object& exit) {
    Object& hint = exit.addChild("ArrowHint", {0, 0.25f, -2.2f});
    const MeshPtr arrow = cachedMesh("Exit arrow", [](Model& m) {
        const kit::Outline shape{{-0.4f, -1}, {-0.4f, 0}, {-0.95f, 0}, {0, 1.1f}, {0.95f, 0}, {0.4f, 0}, {0.4f, -1}};
        // The results of `at` and `glowing` are kept in variables because they apply for as long
        // as they live; dropping the names would end their effect at once.
        const auto lying = m.at({}, {90, 0, 0});
        const auto bright = m.glowing(0.4f);
        m.extrude({}, shape, 0.2f, rgb(0x3FB52A), 0.05f);
    });
    hint.addChild("Arrow").add<MeshRenderer>(arrow);
    auto& player = hint.add<ClipPlayer>();
    // The first and last keys are equal, so the loop has no jump: 0.4 s forward and 0.4 s back.
    player.clips = {share(Clip{.name = "Point", .length = 0.8f, .loop = true}.position(
        "Arrow", {{0, {0, 0, -0.5f}}, {0.4f, {0, 0, 0.5f}}, {0.8f, {0, 0, -0.5f}}}))};
    player.playOnEnable = true;
    return hint;
}

// ---- Chests

MeshPtr chestMesh() {
    return cachedMesh("Chest", [](Model& m) {
        m.bevelBox({0, chestSize.y / 2, 0}, chestSize, 0.04f, leather);
        // A dark slab, smaller by 0.08 on each side, that passes for the inside of the chest. Its
        // top is at 0.62 + 0.01 = 0.63, and the money is placed at 0.64, just above.
        m.box({0, chestSize.y, 0}, {chestSize.x - 0.16f, 0.02f, chestSize.z - 0.16f}, darkLeather);
        m.mirrored([&] { m.block({0.45f, 0, 0}, {0.14f, chestSize.y - 0.01f, chestSize.z + 0.05f}, gold); });
        m.box({0, chestSize.y - 0.14f, -chestSize.z / 2}, {0.22f, 0.26f, 0.1f}, gold);
    });
}

/// Modelled open, about its hinge.
MeshPtr lidMesh() {
    return cachedMesh("Chest lid", [](Model& m) {
        const auto open = m.at({}, {lidOpenAngle, 0, 0});
        const float depth = chestSize.z;
        const kit::Outline arch{
            {0, 0}, {-0.06f, 0.22f}, {-0.28f, 0.36f}, {0.28f - depth, 0.36f}, {0.06f - depth, 0.22f}, {-depth, 0}};
        m.profile({}, arch, chestSize.x, wood);
        m.mirrored([&] {
            // Makes the bands stand out from the wood, so that their faces do not coincide. The
            // depth becomes 0.85 * 1.06 = 0.901, and the shift of 0.025 shares the extra 0.051
            // between back and front.
            const auto band = m.at({0.45f, 0.005f, 0.025f}, {}, {1, 1.08f, 1.06f});
            m.profile({}, arch, 0.14f, gold);
        });
    });
}

MeshPtr hoardMesh() {
    return cachedMesh("Chest hoard", [](Model& m) {
        const auto bright = m.glowing(0.6f);
        m.pen.variation = 0.16f;
        for (int coin = 0; coin < 22; ++coin) {
            // A sphere pressed flat: coins spread up to 0.46 sideways but only 0.06 in height.
            // Those further from the middle lean more, which gives a heap with a level centre.
            const Vec3 spot = m.random.insideSphere();
            const auto lying = m.at(spot * Vec3{0.46f, 0.06f, 0.22f}, {spot.z * 35, 0, spot.x * 30});
            m.cylinder({}, 0.16f, 0.06f, gold, 7);
        }
    });
}

void addGlitter(Object& chest) {
    Object& glitter = chest.addChild("Glitter", {0, chestSize.y + 0.3f, 0});
    const kit::effects::Spray sparkles{
        .lifetime = {0.6f, 1}, .speed = 0.4f, .size = {0.4f, 0.75f}, .color = rgb(0xFFF2A8)};
    kit::effects::stream(kit::effects::scattered(kit::effects::Layers{glitter}.sprites("sparkle", sparkles), 0.6f, 3),
                         9);
    // Off until something activates it.
    glitter.setActive(false);
}

// ---- Traps

MeshPtr trapMesh() {
    return cachedMesh("Spike trap", [](Model& m) {
        m.block({}, {trapSide, 0.1f, trapSide}, coal);
        for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
            const auto side = m.at({}, {0, yaw, 0});
            // Each bar is shifted by half its width, so it covers one corner and ends at 0.77,
            // where the next bar begins. The four close the frame without overlapping.
            m.block({0.08f, 0, trapSide / 2}, {trapSide, 0.17f, 0.16f}, red);
        }
        for (const float x : {-0.52f, 0.f, 0.52f})
            for (const float z : {-0.52f, 0.f, 0.52f})
                m.cone({x, 0.1f, z}, 0.16f, 0.5f, silver, 5);
    });
}

} // namespace

// `rightFirst` changes only the order of the children, not where the leaves stand. Callers pick
// the hinges from the returned object by index, so nothing else may be added to it before them.
Object& buildGate(Object& root, const kit::Climate& climate, bool rightFirst) {
    Object& leaves = root.addChild("Leaves");
    addLeaf(leaves, rightFirst ? 1 : -1);
    addLeaf(leaves, rightFirst ? -1 : 1);
    root.addChild("Posts").add<MeshRenderer>(postsMesh(climate.snowy())).isStatic = true;
    return leaves;
}

void addExit(Object& level, const kit::Climate& climate, float z, const std::string& sign) {
    Object& exit = level.addChild("Gates", {0, 0, z});
    const Object& leaves = buildGate(exit, climate, true);
    auto& gates = exit.add<Gates>();
    gates.fence1 = leaves.child(0);
    gates.fence2 = leaves.child(1);
    gates.openAngle = 95;
    gates.arrowHint = addArrow(exit);
    kit::buildPieces(exit, climate, {{.kind = "gateway", .at = {0, 0, 0.5f}, .size = {4.6f, 4.4f, 0}, .sign = sign}});

    // The trigger is 2 deep about z + 2.4, so it begins 1.4 past the gate: standing in the gateway
    // does not reach it. It belongs to the level, not to the exit.
    Object& zone = level.addChild("OutZone", {0, 1, z + 2.4f});
    zone.layer = layers::IgnoreRays;
    zone.add<Collider>(BoxShape{{2 * gateHalfWidth, 2, 2}}).isTrigger = true;
}

void addChest(Object& level, Vec3 at, int coins) {
    Object& root = level.addChild("Chest", at);
    Object& box = root.addChild("Box");
    box.layer = layers::IgnoreRays;
    box.add<MeshRenderer>(chestMesh());
    // Much taller than the chest of 0.62: it stands on the ground and reaches 2.6.
    box.add<Collider>(BoxShape{withY(chestSize, 2.6f)}, Vec3{0, 1.3f, 0});
    // The turn of -110 degrees undoes the 110 in the mesh, so the lid starts shut, reaching
    // forward from its hinge at the back edge. Zero rotation is fully open.
    root.addChild("Lid", {0, chestSize.y, chestSize.z / 2}, euler(-lidOpenAngle, 0, 0)).add<MeshRenderer>(lidMesh());
    addGlitter(root);

    auto& chest = root.add<Chest>();
    chest.reward = coins;
    chest.sensRadius = 2.2f;
    chest.moneyContainer = root.addChild("Money", {0, chestSize.y + 0.02f, 0});
    chest.moneyContainer->addChild("Coins").add<MeshRenderer>(hoardMesh()).castsShadow = false;
}

void addTrap(Object& level, Vec3 at) {
    Object& root = level.addChild("Trap", at);
    root.add<MeshRenderer>(trapMesh()).isStatic = true;
    auto& trap = root.add<Trap>();
    trap.damagePower = 12;
    trap.hitRepeatTime = 1;

    // The collider has an object of its own, so that the tag and the layer apply to it and not to
    // the visible trap. It is 1.7 - 0.5 = 1.2 wide and ends 0.17 short of the red rim's inner
    // edge, so touching the rim alone does not count.
    Object& zone = root.addChild("Spikes");
    zone.tag = "traps";
    zone.layer = layers::IgnoreRays;
    zone.add<Collider>(BoxShape{{trapSide - 0.5f, 1, trapSide - 0.5f}}, Vec3{0, 0.5f, 0}).isTrigger = true;
}

} // namespace dustmark::shooter
