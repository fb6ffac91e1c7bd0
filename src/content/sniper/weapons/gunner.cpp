/*
 * Sets up what the bonus weapons have in common: the hero's animator graph for his grip, and the
 * camera's pivot, rest point and aiming point. addGunner starts from the common hero rig and
 * replaces its graph and its view; the weapon's own rig is then built on the HeroRig that it
 * returns.
 */
#include "content/sniper/weapons/gunner.h"

#include "content/kit/shakes.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/combat/weapons/pistols_weapon.h"
#include "game/core/game_controller.h"

namespace dustmark::sniper {
namespace {

constexpr float cameraMoveSeconds = 0.28f;

std::shared_ptr<const AnimatorGraph> gunnerGraph(kit::Grip grip) {
    AnimatorGraph::Layer layer;
    // Empty hands get the idle clip for aiming, and neither a reload state nor its transitions.
    const bool armed = grip != kit::Grip::Empty;
    layer.states = {{"Hero_cover_idle", share(kit::clips::crouch(grip))},
                    {"Hero_aim", share(armed ? kit::clips::aim(grip) : kit::clips::idle())}};
    layer.transitions = {{.to = "Hero_aim", .trigger = "ToShot", .fade = 0.18f},
                         {.to = "Hero_cover_idle", .trigger = "ToCover", .fade = 0.4f}};
    if (armed) {
        Clip reload = kit::clips::reload(grip, kit::Stance::Kneeling);
        // Playing the clip at this pace makes it last exactly reloadSeconds: a clip of 3 seconds
        // for a reload of 2 runs at 1.5. It must be worked out before the clip is moved into
        // share.
        const float pace = reload.length / PistolsWeapon::reloadSeconds;
        layer.states.push_back({"Hero_reload", share(std::move(reload)), pace});
        layer.transitions.push_back({.from = "Hero_cover_idle", .to = "Hero_reload", .trigger = "ToReload"});
        layer.transitions.push_back({.from = "Hero_reload", .to = "Hero_cover_idle", .atEnd = true, .fade = 0.25f});
    }
    return std::make_shared<const AnimatorGraph>(AnimatorGraph{{layer}});
}

} // namespace

HeroRig addGunner(Stage& stage, Entry& entry, GameTypes type, kit::Grip grip, const Viewpoints& viewpoints) {
    stage.controller.gameType = type;
    const HeroRig rig = addHeroRig(stage, entry);
    rig.figure.root.get<Animator>().graph = gunnerGraph(grip);

    Object& pivot = *rig.aim.object().parent();
    // The viewpoint is given in the hero's own axes, so it is turned by his rotation to suit the
    // pivot's parent.
    pivot.setLocalPosition(rig.figure.root.localRotation() * viewpoints.pivot);
    // Must come after the pivot is placed, as the direction to the target depends on where it
    // looks from.
    pivot.lookAt(entry.require<Vec3>("lookAt"));
    // The camera starts at the same place as startPoint, so the view does not jump when the first
    // move begins.
    rig.aim.object().setLocalPosition(viewpoints.inCover);
    rig.aim.startPoint->setLocalPosition(viewpoints.inCover);
    rig.aim.endPoint->setLocalPosition(viewpoints.aiming);
    rig.aim.camMoveTime = cameraMoveSeconds;
    rig.aim.cameraSpeed = weaponDegreesPerScreen;
    rig.camera.fieldOfView = entry.get("view", weaponView);
    kit::gatlingShake(rig.camera.object(), rig.camera);
    return rig;
}

Object& addPiece(Object& parent, std::string name, MeshPtr mesh, Vec3 position, Vec3 angles) {
    Object& piece = parent.addChild(std::move(name), position, euler(angles));
    piece.add<MeshRenderer>(std::move(mesh));
    return piece;
}

Object& addHeldPiece(Object& parent, std::string name, MeshPtr mesh, Vec3 position, Vec3 angles) {
    Object& piece = addPiece(parent, std::move(name), std::move(mesh), position, angles);
    piece.get<MeshRenderer>().castsShadow = false;
    return piece;
}

} // namespace dustmark::sniper
