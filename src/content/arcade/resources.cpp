// Trees and rocks, and the parts and chips that fly from them.
#include "content/arcade/town_parts.h"
#include "content/kit/effects/effects.h"
#include "game/arcade/pools.h"
#include "game/arcade/resurs_controller.h"
#include "game/arcade/ui/prompts.h"

#include <fmt/core.h>

namespace dustmark::arcade {
namespace {

using namespace kit;
using namespace palette;

// Builds the trees and rocks, which wear away in stages, and the pools of parts and chips that
// come off them. addResources sets up the pools, then adds a node for each position in the town
// plan. A node holds one mesh per stage, from 0 for whole to lastStage for what remains, cached by
// kind and stage so that nodes of a kind share them. The stage count comes from ResursController,
// and modelTree, modelRock and addNode all depend on it.
constexpr int lastStage = ResursController::stageCount - 1;
constexpr float pickUpRadius = 3.2f;

/// Two colours, one above the other.
TexturePtr twoHalves(Color lower, Color upper) {
    // One pixel wide and two high, with the lower colour first, so v below 0.5 gives the lower
    // colour. Nearest filtering keeps the two from blending at the border.
    std::vector<std::uint8_t> pixels;
    for (const Color& color : {lower, upper})
        for (const float channel : {color.r, color.g, color.b, color.a})
            pixels.push_back(static_cast<std::uint8_t>(roundToInt(channel * 255)));
    return makeTexture(1, 2, std::move(pixels), Filter::Nearest);
}

/// It loses a tier of branches with each stage, from the top down.
void modelTree(Model& m, int stage) {
    constexpr int tiers = 4;
    const int left = std::max(tiers - stage, 0);
    // A whole tree has four tiers and a trunk of 0.95 + 0.62 * 4 = 3.43. At stage 4 the tiers are
    // gone and 0.95 is left, and the last stage is a stump of 0.3.
    const float trunk = stage == lastStage ? 0.3f : 0.95f + 0.62f * left;
    m.lathe({}, {{0.42f, 0}, {0.28f, 0.22f}, {0.22f, trunk}}, bark, 7);
    // A pale disc shows the cut. A whole tree needs none, since its top cone starts at 2.76 and
    // rises past the trunk's end.
    if (stage > 0)
        m.cylinder({0, trunk, 0}, 0.2f, 0.02f, paleWood, 7);
    // Tier 0 is the lowest, so a smaller count takes branches off the top.
    for (int tier = 0; tier < left; ++tier) {
        const auto turned = m.at({0, 0.9f + tier * 0.62f, 0}, {0, tier * 25, 0});
        const float radius = 1.25f - tier * 0.22f;
        const Color needles = lerp(rgb(0x2F7F4B), rgb(0x58B356), tier / 3.f);
        // The pointed cone belongs to the fourth tier alone, so a tree that has lost a tier ends
        // in a cut trunk and not in a new tip.
        if (tier == tiers - 1)
            m.cone({}, radius, 1.25f, needles, 7);
        else
            m.lathe({}, {{radius, 0}, {radius * 0.32f, 0.85f}}, needles, 7);
    }
}

/// It loses a boulder with each stage, the largest first.
void modelRock(Model& m, int stage) {
    m.random = Random{7}; // every stage has the same boulders
    for (const Vec3& pebble : {Vec3{0.7f, 0, -0.5f}, Vec3{-0.6f, 0, -0.6f}, Vec3{0, 0, 0.1f}, Vec3{-0.2f, 0, 0.7f}})
        m.rock(pebble, Vec3{0.24f}, darkStone);
    // The first three numbers place a boulder and the last is its size. They run from small to
    // large because the loop below draws from the front, so the end of the list goes first. There
    // must be one for each stage before the last.
    constexpr Vec4 boulders[lastStage] = {{0.35f, 0.25f, -0.45f, 0.48f},
                                          {-0.55f, 0.3f, -0.3f, 0.55f},
                                          {0.55f, 0.35f, 0.3f, 0.6f},
                                          {-0.25f, 0.45f, 0.4f, 0.72f},
                                          {0.05f, 0.95f, 0.05f, 0.72f}};
    // Stage 0 draws the full list and the last stage none of it, which leaves the pebbles.
    for (int at = 0; at < lastStage - stage; ++at)
        m.rock(boulders[at], Vec3{boulders[at].w}, lerp(rgb(0x8B8F9C), rgb(0xBFC3CB), at / 4.f), 0.16f);
}

void addProgressBar(Object& node) {
    constexpr Vec2 size{1.4f, 0.2f};
    // Made on the first call and shared by the bars of all nodes.
    static const TexturePtr paint = twoHalves(rgb(0x86DB3C), rgb(0x5E3518));
    const MeshPtr frame = cachedMesh("Town/BarFrame", [&](Model& m) {
        // The frame is 0.1 larger than the bar both ways, which shows as a rim of 0.05. Its offset
        // of 0.02 keeps the two flat pictures out of the same plane.
        m.picture({0, 0, 0.02f}, size + 0.1f, rgb(0x33190C));
    });
    // The texture slides along v, so the picture is laid on its side.
    const MeshPtr strip = cachedMesh("Town/Bar", [&](Model& m) {
        const auto sideways = m.at({}, {0, 0, 90});
        // Width and height are swapped because of the quarter turn. The v range stays 0.002 inside
        // the lower half, so the other colour doesn't show at an edge before the texture slides.
        m.picture({}, {size.y, size.x}, {}, {0, 0.002f}, {1, 0.498f});
    });
    Object& progress = node.addChild("Progress", {0, 1.3f, 0});
    progress.add<LookAdCamera>();
    progress.add<MeshRenderer>(frame, Material{.lit = false}).castsShadow = false;
    auto& fill = progress.addChild("Bar").add<MeshRenderer>(strip, Material{.texture = paint, .lit = false});
    fill.castsShadow = false;
    progress.add<InstancedProgressBar>().renderer = fill;
}

void addNodeClips(Object& node) {
    // One list serves all nodes. The tracks move the child "Resourse" and not the root, so the
    // collider and the progress bar stay still while the tree or rock shakes.
    static const std::vector<ClipPtr> clips{
        share(Clip{.name = "Mining", .length = 0.3f}
                  .scale("Resourse", {{0, Vec3{1.f}}, {0.07f, {1.08f, 0.92f, 1.08f}}, {0.3f, Vec3{1.f}, Ease::OutBack}})
                  .angles("Resourse", {{0, {}}, {0.07f, {0, 0, 5}}, {0.18f, {0, 0, -3}}, {0.3f, {}}})),
        share(Clip{.name = "Grow", .length = 0.5f}.uniformScale("Resourse", {{0, 0.2f}, {0.5f, 1, Ease::OutBack}}))};
    node.add<ClipPlayer>().clips = clips;
}

void addNode(Object& parent, ResursTypeEnum type, int number, Vec3 position) {
    const bool tree = type == ResursTypeEnum::wood;
    const char* kind = tree ? "Tree" : "Rock";
    Object& root = parent.addChild(fmt::format("{}_{}", kind, number), position);
    // The capsule is 4 high with its centre one above the ground, so it reaches from -1 to 3.
    root.add<Collider>(CapsuleShape{.radius = tree ? 0.55f : 0.9f, .height = 4}, axis::up);
    auto& node = root.add<ResursController>();
    node.ResursType = type;
    node.NeedToolToExtract = tree ? ToolsTypeEnum::AXE : ToolsTypeEnum::PICK;
    node.DistToHit = tree ? 2 : 2.3f;
    node._hitToDrop = 2;
    node._countPartInOne = tree ? 3 : 2;
    for (int stage = 0; stage <= lastStage; ++stage)
        node._meshes[stage] = cachedMesh(fmt::format("Town/{}_{}", kind, stage),
                                         [&](Model& m) { (tree ? modelTree : modelRock)(m, stage); });

    // The turn makes neighbours with the same mesh look different: number 1 is turned by 67
    // degrees, number 2 by 134. It sits on the inner object because the Mining clip sets the
    // angles of the outer one and would wipe it out.
    root.addChild("Resourse").addChild("s_1", {}, euler(0, number * 67.f, 0)).add<MeshRenderer>(node._meshes[0]);
    root.addChild("dropPoint", {0, 0.2f, -0.3f}).add<GizmoDropPoint>().RaduisDrop = 1.5f;
    addProgressBar(root);
    addNodeClips(root);
}

// The whole part takes its tint from one point, v = 0.25, the middle of the texture's lower half.
// Sliding the texture by half its height therefore recolours all of it at once.
MeshPtr partMesh(ResursTypeEnum type) {
    return cachedMesh("Town/Part_" + nameOf(type), [type](Model& m) {
        m.pen.uv = {0.5f, 0.25f};
        const auto askew = m.at({}, {0, 30, 0});
        modelUnit(m, type);
    });
}

Template partOf(ResursTypeEnum type) {
    return {nameOf(type), [type](Object& root) {
                // The upper half is how a part looks while the backpack has no room for it.
                static const TexturePtr tints = twoHalves(colors::white, rgb(0xFF6A5A));
                root.add<MeshRenderer>(partMesh(type), Material{.texture = tints}).castsShadow = false;
                auto& reach = root.add<Collider>(SphereShape{pickUpRadius});
                reach.isTrigger = true;
                // The pick-up area starts switched off, so a new part can't be collected until
                // something enables it.
                reach.setEnabled(false);
            }};
}

Template chipsOf(Effect kind) {
    return {"Chips", [kind](Object& root) {
                effect(root, kind).duration = 1;
                root.setLocalScale(1.4f);
            }};
}

void addPools(Object& scene) {
    auto& parts = scene.addChild("ResursPartPools").add<ResursPartPools>();
    parts._wood = partOf(ResursTypeEnum::wood);
    parts._rock = partOf(ResursTypeEnum::rock);
    parts._arcadeMoney = partOf(ResursTypeEnum::arcadeMoney);
    parts._mainMoney = partOf(ResursTypeEnum::mainMoney);
    parts._moneyCoin = partOf(ResursTypeEnum::MoneyCoin);
    parts.rockMesh = partMesh(ResursTypeEnum::rock);
    // Boards have no template among these pools; just their mesh is handed over, next to the
    // rock's.
    parts.boardMesh = partMesh(ResursTypeEnum::woodBoard);

    auto& effects = scene.addChild("EffectPools").add<EffectPools>();
    effects._effectWood = chipsOf(Effect::WoodChips);
    effects._effectRock = chipsOf(Effect::StoneChips);
    effects._effectMainMoney = chipsOf(Effect::CoinSparkle);
}

} // namespace

// Draws one unit around the origin, so callers choose its place and turn beforehand. Loose parts
// and the loads on the market carts both use it, so a change of size shows in both.
void modelUnit(Model& m, ResursTypeEnum type) {
    switch (type) {
    case ResursTypeEnum::wood:
        m.rod({-0.36f, 0, 0}, {0.36f, 0, 0}, 0.16f, wood, 7);
        // The thinner rod sticks out by 0.01 at each end, which shows as pale cut wood inside the
        // bark.
        m.rod({-0.37f, 0, 0}, {0.37f, 0, 0}, 0.12f, sand, 7);
        break;
    case ResursTypeEnum::rock: m.bevelBox({}, {0.52f, 0.3f, 0.38f}, 0.08f, rgb(0xC9C2B6)); break;
    case ResursTypeEnum::woodBoard: m.box({}, {1.3f, 0.09f, 0.32f}, paleWood); break;
    case ResursTypeEnum::arcadeMoney: m.extrude({}, circleOutline(0.26f, 10), 0.1f, gold, 0.02f); break;
    case ResursTypeEnum::MoneyCoin: m.extrude({}, starOutline(0.38f, 0.18f), 0.12f, gold); break;
    case ResursTypeEnum::mainMoney:
        m.box({}, {0.62f, 0.14f, 0.34f}, rgb(0x5DBB46));
        // The band is 0.02 thicker and deeper than the bundle, so it shows on the surface instead
        // of vanishing inside.
        m.box({}, {0.16f, 0.16f, 0.36f}, cream);
        break;
    case ResursTypeEnum::none: break;
    }
}

void addResources(Object& scene) {
    addPools(scene);
    Object& nodes = scene.addChild("resurses");
    // Each loop has its own count, raised before use, so names begin at Tree_1 and Rock_1. The
    // number also sets the turn, so reordering the plan changes how the nodes stand.
    for (int number = 0; const Vec3& position : townPlan().trees)
        addNode(nodes, ResursTypeEnum::wood, ++number, position);
    for (int number = 0; const Vec3& position : townPlan().rocks)
        addNode(nodes, ResursTypeEnum::rock, ++number, position);
}

} // namespace dustmark::arcade
