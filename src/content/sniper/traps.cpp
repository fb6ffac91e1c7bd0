/*
 * Builds the traps whose load hangs from a rope, and the kill and safe volumes, which can belong
 * to a trap or stand alone. addFallingTrap works from the bottom up: the bounds that addLoad
 * returns tell where the rope starts, and the rope's length then gives the height of the beam. The
 * load, the rope and the frame must therefore be made in that order.
 */
#include "content/sniper/props.h"

#include "content/kit/figures/figure.h"
#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/kit/scenery/lettering.h"
#include "engine/physics/physics.h"
#include "game/combat/traps/traps.h"

namespace dustmark::sniper {
namespace {

using namespace kit::palette;

constexpr float ropeLength = 1.2f;
constexpr float markRadius = 0.3f;
constexpr float volumeHeight = 2;

/// An upright trigger volume of the entry's "width" and "depth".
Object& makeVolume(Object& root, Entry& entry) {
    const float width = entry.get("width", 3.f);
    // Without a "depth" the volume is square, so an entry with neither key gets 3 by 3.
    const Vec3 size{width, volumeHeight, entry.get("depth", width)};
    // Raising the box by half its height stands it on the root's origin, from 0 to 2.
    root.add<Collider>(BoxShape{size}, axis::up * (volumeHeight / 2)).isTrigger = true;
    return root;
}

/// The volume under `key`, when the trap has one.
template <class Volume>
void addPartOfTrap(Object& trap, Entry& entry, std::string_view key, const char* name) {
    if (!entry.has(key))
        return;
    entry.within(key, [&](Entry& part) {
        Object& volume = trap.addChild(name);
        // This is a place in the world, not one relative to the trap; a part without "at" stands
        // where the trap does.
        volume.setPosition(part.get("at", trap.position()));
        makeVolume(volume, part).add<Volume>();
    });
}

MeshPtr signMesh(const std::string& text) {
    kit::Model m;
    m.bevelBox({0, 0.45f, 0}, {2.3f, 0.9f, 0.3f}, 0.05f, darkWood);
    // The panel's centre lies nearer -z than the board's, and the lettering's nearer still, so
    // that neither is buried in what is behind it.
    m.box({0, 0.45f, -0.14f}, {2.08f, 0.68f, 0.04f}, mustard);
    kit::letter(m, {0, 0.45f, -0.17f}, {1.9f, 0.48f}, text, darkLeather);
    return m.finish();
}

// Only the sign is modelled here; every other kind goes to pieceMesh. "scale" has no effect on a
// sign.
MeshPtr loadMesh(const Stage& stage, Entry& entry) {
    const auto kind = entry.get<std::string>("load", "crate");
    if (kind == "sign")
        return signMesh(entry.get<std::string>("sign", "SALOON"));
    return kit::pieceMesh({.kind = kind, .scale = entry.get("scale", 1.2f)}, stage.climate);
}

/// Gives the room that it takes up in the trap.
Bounds addLoad(Object& trap, MeshPtr mesh, float height) {
    // Measured first, because the mesh is moved into the renderer below.
    const Bounds box = mesh->bounds();
    Object& load = trap.addChild("visualObject").addChild("Load", axis::up * height);
    load.tag = "traps";
    load.add<MeshRenderer>(std::move(mesh));
    kit::makeDroppable(load, 200);

    constexpr float reach = 0.35f;
    auto& killer = load.add<KillEnemy>();
    // The kill box is 0.35 wider than the load on each of its four sides and hangs 0.15 lower, so
    // that it reaches what is below before the load does.
    killer.colliderTrigger =
        load.addChild("killBox_load")
            .add<Collider>(BoxShape{box.size() + Vec3{2 * reach, 0, 2 * reach}}, box.center() - axis::up * 0.15f);
    killer.colliderTrigger->isTrigger = true;
    // In spite of its name this gets a height in the world, 0.9 above the trap's origin, and not a
    // length.
    killer._offColliderDistance = trap.position().y + 0.9f;
    // Shifted by the load's place, the box is in the trap's terms: a mesh from 0 to 1.2 hung at
    // 3.2 gives a top of 4.4, which is where the rope begins.
    return {box.min + load.localPosition(), box.max + load.localPosition()};
}

/// The rope, with a painted disc on it that asks for a bullet.
void modelRope(kit::Model& m) {
    // The rope starts 0.2 below its origin, so that it runs into the load and leaves no gap.
    m.rod(axis::up * -0.2f, axis::up * ropeLength, 0.035f, rope);
    const auto disc = m.at(axis::up * (ropeLength * 0.45f), {90, 0, 0});
    const auto bright = m.glowing(0.4f);
    // The radii are 0.3, 0.2 and 0.1. Each smaller ring is 0.012 thicker than the one around it,
    // so it stands out 0.006 on both faces and their surfaces never coincide.
    for (int ring = 0; ring < 3; ++ring) {
        const float thickness = 0.09f + 0.012f * ring;
        m.cylinder({0, -thickness / 2, 0}, markRadius * (1 - ring / 3.f), thickness, ring == 1 ? cream : red, 14);
    }
}

void addRope(Object& trap, float top) {
    Object& line = trap.addChild("trigger").addChild("Rope", axis::up * top);
    line.tag = "traps";
    line.add<MeshRenderer>(kit::cachedMesh("Trap rope", modelRope));
    // The trigger is 0.69 wide, a little more than the disc's 0.6, and as tall as the rope above
    // the load, so a hit on the bare rope counts too.
    line.add<Collider>(BoxShape{{2.3f * markRadius, ropeLength, 0.2f}}, axis::up * (ropeLength / 2)).isTrigger = true;
}

/// A post on either side, and a beam across them.
MeshPtr gantryMesh(float halfSpan, float height) {
    kit::Model m;
    m.beam({-halfSpan - 0.35f, height, 0}, {halfSpan + 0.35f, height, 0}, {0.26f, 0.26f}, wood);
    m.cylinder({0, height - 0.2f, 0}, 0.12f, 0.38f, rope, 6);
    m.mirrored([&] {
        m.block({halfSpan, 0, 0}, {0.22f, height, 0.22f}, darkWood);
        m.block({halfSpan, 0, 0}, {0.3f, 0.18f, 1.3f}, darkWood);
        m.beam({halfSpan, height - 0.75f, 0}, {halfSpan - 0.7f, height - 0.05f, 0}, {0.12f, 0.12f}, wood);
    });
    return m.finish();
}

/// A beam that reaches out from a wall behind the trap.
MeshPtr bracketMesh(float reach, float height) {
    kit::Model m;
    m.beam({0, height, -0.3f}, {0, height, reach}, {0.26f, 0.26f}, wood);
    m.beam({0, height - 0.05f, reach * 0.45f}, {0, height - 1, reach}, {0.14f, 0.14f}, darkWood);
    return m.finish();
}

} // namespace

void addFallingTrap(Stage& stage, Entry& entry) {
    Object& trap = placeProp(stage, entry, "Trap");
    trap.add<TrapsActivation>();
    const Bounds load = addLoad(trap, loadMesh(stage, entry), entry.get("height", 3.2f));
    addRope(trap, load.max.y);

    const float beamHeight = load.max.y + ropeLength;
    // The value of "bracket" is how far the beam reaches. Without one, the posts stand 0.8 clear
    // of the load: for a load 1.2 wide, halfSpan is 1.4.
    const MeshPtr frame = entry.has("bracket") ? bracketMesh(entry.require<float>("bracket"), beamHeight)
                                               : gantryMesh(load.size().x / 2 + 0.8f, beamHeight);
    trap.addChild("Frame").add<MeshRenderer>(frame).isStatic = true;
    addPartOfTrap<KillBoxCollider>(trap, entry, "killBox", "killBox");
    addPartOfTrap<SaveArea>(trap, entry, "safeArea", "saveArea");
}

void addKillBox(Stage& stage, Entry& entry) {
    makeVolume(placeProp(stage, entry, "killBoxExplosiv"), entry).add<KillBoxCollider>();
}

void addSafeArea(Stage& stage, Entry& entry) {
    makeVolume(placeProp(stage, entry, "saveArea"), entry).add<SaveArea>();
}

} // namespace dustmark::sniper
