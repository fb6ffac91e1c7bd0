/*
 * Turns lists of pieces into objects of the scene: combined meshes, colliders, lights, effects and
 * turning wheels. A `Site` first gathers everything the pieces' builders produce, and only then
 * are objects made from it, because the lamps of all pieces must be known before a mesh is lit. A
 * whole place and a loose group of pieces share that last step, while a single piece can also be
 * had as a bare mesh.
 */
#include "content/kit/scenery/scenery.h"

#include "content/kit/effects/effects.h"
#include "content/kit/scenery/landscape.h"
#include "content/kit/scenery/site.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"

namespace dustmark::kit {
namespace {

constexpr float groundSpan = 400;
/// Far enough ahead that no flake passes close to the camera.
constexpr Vec3 snowfallCenter{0.f, 0.f, 38.f};

MeshRenderer& addMesh(Object& parent, std::string name, MeshPtr mesh, bool castsShadow) {
    auto& renderer = parent.addChild(std::move(name)).add<MeshRenderer>(std::move(mesh));
    renderer.isStatic = true;
    renderer.castsShadow = castsShadow;
    return renderer;
}

// The hub holds the place, the direction and the scale, and a child does the turning, so the
// animation never overwrites where the wheel stands.
void addRotor(Object& parent, const Site::Rotor& rotor) {
    const Mat4& frame = rotor.placement;
    Object& hub = parent.addChild("Hub", frame[3], lookRotation(Vec3{frame[2]}, Vec3{frame[1]}));
    // One column's length is enough as long as the frame is scaled evenly, as `Site::add` does.
    hub.setLocalScale(length(frame[0]));
    hub.addChild("Rotor").add<MeshRenderer>(rotor.mesh).castsShadow = false;

    std::vector<Keyframe<Vec3>> quarters;
    // Five keys, a quarter turn apart: for 11 seconds they fall at 0, 2.75, 5.5, 8.25 and 11. The
    // last, at -360, is the same pose as the first, so the loop closes without a jump.
    for (int quarter = 0; quarter <= 4; ++quarter)
        quarters.push_back({rotor.secondsPerTurn * quarter / 4, {0, 0, -90 * quarter}, Ease::Linear});
    auto& player = hub.add<ClipPlayer>();
    player.clips = {
        share(Clip{.name = "Turn", .length = rotor.secondsPerTurn, .loop = true}.angles("Rotor", quarters))};
    player.playOnEnable = true;
}

// Call it once, after the last piece has been added: it finishes the model and moves the spots out
// of the site.
Spots erect(Object& parent, Site& site, bool standsStill) {
    addMesh(parent, "Pieces", withLamplight(site.model.finish(), site.lamps), true).isStatic = standsStill;
    for (const Site::Solid& solid : site.solids)
        parent.addChild("Wall", solid.center, solid.rotation).add<Collider>(BoxShape{solid.size});
    for (const Site::Rotor& rotor : site.rotors)
        addRotor(parent, rotor);
    for (const Vec3& mouth : site.plumes)
        addEffect(parent, "Smoke", Effect::ChimneySmoke, mouth);
    return std::move(site.spots);
}

void addLight(Object& parent, const Place& place) {
    const Climate& climate = *place.climate;
    const Vec2 angles = place.sunAngles.value_or(climate.sunAngles);
    auto& light = parent.addChild("Sun", {}, euler(angles.x, angles.y, 0)).add<Lighting>();
    light.sun = climate.sun;
    light.ambientSky = climate.ambientSky;
    light.ambientGround = climate.ambientGround;
    light.skyTop = climate.skyTop;
    light.horizon = climate.horizon;
    light.fogStart = climate.fogStart;
    light.fogEnd = climate.fogEnd;
    // Shadows cover the level ground only, from just below it to a height of 18.
    light.shadowArea = {{place.levelFrom.x, -1, place.levelFrom.y}, {place.levelTo.x, 18, place.levelTo.y}};
}

} // namespace

Spots buildPlace(Object& parent, const Place& place) {
    Object& scenery = parent.addChild("Scenery");
    addLight(scenery, place);

    Site site(*place.climate, place.seed);
    // Pieces come before the ground, whose mesh is lit by the lamps they leave in the site.
    for (const Piece& piece : place.pieces)
        site.add(piece);

    const Landscape land(place);
    // The box is 2 high and centred at -1, so its top is flat at height 0, also where the visible
    // land rolls.
    addMesh(scenery, "Ground", withLamplight(land.ground(), site.lamps), false)
        .object()
        .add<Collider>(BoxShape{{groundSpan, 2, groundSpan}}, Vec3{0, -1, 0});
    if (place.backdrop) {
        addMesh(scenery, "Backdrop", land.backdrop(), false);
        addMesh(scenery, "Sky", land.sky(), false).material() = {.lit = false, .fogged = false};
        if (place.climate->snowy())
            addEffect(scenery, "Snowfall", Effect::Snowfall, snowfallCenter);
    }
    return erect(scenery, site, true);
}

Spots buildPieces(Object& parent, const Climate& climate, const std::vector<Piece>& pieces, bool standsStill) {
    Site site(climate);
    for (const Piece& piece : pieces)
        site.add(piece);
    return erect(parent, site, standsStill);
}

MeshPtr pieceMesh(const Piece& piece, const Climate& climate) {
    Site site(climate);
    site.add(piece);
    // Wheels are kept apart from the model, so they are added here at rest. Colliders, spots,
    // lamps and smoke are dropped, since only a mesh is returned.
    for (const Site::Rotor& rotor : site.rotors) {
        const auto hub = site.model.at(rotor.placement);
        site.model.add(*rotor.mesh);
    }
    return site.model.finish();
}

} // namespace dustmark::kit
