/*
 * Builds barrels, bottles and loose set pieces out of a mesh and a physics body. Barrel and bottle
 * share makeBreakable, which also gives them a box collider and an effect; a loose piece takes its
 * mesh from the scenery kit instead. All of them are placed through placeProp, which puts them
 * among the level's stuff and not among the figures.
 */
#include "content/sniper/props.h"

#include "content/kit/effects/effects.h"
#include "content/kit/figures/figure.h"
#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/kit/scenery/lettering.h"
#include "engine/physics/physics.h"
#include "game/combat/traps/explosives.h"

namespace dustmark::sniper {
namespace {

using namespace kit::palette;

constexpr float barrelHeight = 1.1f;
// The neck ends at 0.52 and the cork adds 0.04, so the collider box reaches its top.
constexpr float bottleHeight = 0.56f;
/// That of the explosion effect at its own size.
constexpr float usualBlastRadius = 3;

void modelBarrel(kit::Model& m) {
    m.lathe({}, {{0.37f, 0}, {0.46f, 0.3f}, {0.46f, 0.8f}, {0.37f, barrelHeight}}, rgb(0xE0301E), 12);
    // At y = 0.16 the wood has a radius of about 0.418, so hoops of 0.455 stand out from it.
    for (const float y : {0.16f, 0.87f})
        m.cylinder({0, y, 0}, 0.455f, 0.07f, coal, 12);
    m.cylinder({0, barrelHeight - 0.01f, 0}, 0.31f, 0.025f, coal, 12);
    for (const float side : {0.f, 180.f}) {
        const auto facing = m.at({0, barrelHeight / 2, 0}, {0, side, 0});
        const auto bright = m.glowing(0.35f);
        m.box({0, 0, -0.41f}, {0.58f, 0.34f, 0.12f}, gold);
        // The plate's face lies at z = -0.47, so letters at -0.476 stand just clear of it.
        kit::letter(m, {0, 0, -0.476f}, {0.5f, 0.24f}, "TNT", coal);
    }
}

void modelBottle(kit::Model& m) {
    const auto shining = m.glowing(0.3f);
    m.lathe({}, {{0.1f, 0}, {0.11f, 0.3f}, {0.04f, 0.4f}, {0.04f, 0.52f}}, rgb(0x2FA866), 7);
    m.cylinder({0, 0.1f, 0}, 0.114f, 0.13f, cream, 7);
    m.cylinder({0, 0.52f, 0}, 0.03f, 0.04f, paleWood, 5);
}

/// Gives the "effect".
Object& makeBreakable(Object& root, MeshPtr mesh, Vec3 size, float mass, kit::Effect effect) {
    // Props stand on their origin, so collider and effect are raised by half the height: 0.55 for
    // the barrel.
    const Vec3 middle = axis::up * (size.y / 2);
    root.addChild("visualObject").add<MeshRenderer>(std::move(mesh));
    root.add<Collider>(BoxShape{size}, middle);
    root.add<Body>().mass = mass;
    return kit::addEffect(root, "effect", effect, middle).object();
}

} // namespace

Object& placeProp(const Stage& stage, Entry& entry, std::string name) {
    Object& prop = stage.place(entry, stage.stuff, std::move(name));
    prop.rotate({0, 180, 0});
    return prop;
}

void addBarrel(Stage& stage, Entry& entry) {
    Object& root = placeProp(stage, entry, "Barrel");
    root.tag = "explosiv";
    auto& barrel = root.add<Barrel_explosiv>();
    // Read before the effect is built, whose scale comes from it: a radius of 6 gives 6 / 3 = 2.
    entry.read("radius", barrel.radiusExplosiv);
    entry.read("power", barrel.power);
    makeBreakable(root, kit::cachedMesh("Powder barrel", modelBarrel), {0.84f, barrelHeight, 0.84f}, 60,
                  kit::Effect::Explosion)
        .setLocalScale(barrel.radiusExplosiv / usualBlastRadius);
}

void addBottle(Stage& stage, Entry& entry) {
    Object& root = placeProp(stage, entry, "bottle");
    root.add<BottleTrap>();
    makeBreakable(root, kit::cachedMesh("Bottle", modelBottle), {0.24f, bottleHeight, 0.24f}, 6,
                  kit::Effect::GlassShards);
    // It stays wherever it was put, also on a railing, until a blast frees it.
    root.get<Body>().kinematic = true;
}

void addLooseProp(Stage& stage, Entry& entry) {
    const kit::Piece piece{.kind = entry.get<std::string>("piece", "crate"), .scale = entry.get("scale", 1.f)};
    Object& root = placeProp(stage, entry, "props_" + piece.kind);
    root.add<MeshRenderer>(kit::pieceMesh(piece, stage.climate));
    kit::makeDroppable(root, entry.get("mass", 40.f));
    // Needs the body that makeDroppable provides, so it comes after it. The piece is loose from
    // the start.
    root.get<Body>().kinematic = false;
}

} // namespace dustmark::sniper
