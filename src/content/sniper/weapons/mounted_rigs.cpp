// The cannon and the gatling gun, each on a carriage at the hero's right.
#include "content/sniper/weapons/weapon_rigs.h"

#include "content/kit/effects/effects.h"
#include "content/kit/modelling/palette.h"
#include "content/sniper/weapons/gunner.h"
#include "content/sniper/weapons/weapon_models.h"
#include "engine/animation/animator.h"
#include "game/combat/camera_controll.h"
#include "game/combat/weapons/cannon_bullet.h"
#include "game/combat/weapons/cannon_weapon.h"
#include "game/combat/weapons/gatling_weapon.h"

namespace dustmark::sniper {
namespace {

using kit::Effect;

// In the hero's axes, to his right and slightly behind him. The pivot of the view takes its x and
// z from here, so the gun and the camera move together when this changes.
constexpr Vec3 carriageFromHero{1.15f, 0.f, -0.05f};
// The view turns about a point straight above the trunnions, so that the gun keeps its place in the picture.
constexpr Viewpoints viewpoints{.pivot{carriageFromHero.x, models::trunnionHeight + 0.92f, carriageFromHero.z},
                                .inCover{-0.45f, 0.6f, -7.6f},
                                .aiming{0.f, 0.f, -3.6f}};
// At rest the gun shows its side.
constexpr float restYaw = -14, restPitch = -2;
/// The barrel is drawn pointing a little above the line of fire, or its breech would hide it.
constexpr Vec3 barrelLift{-7.f, 0.f, 0.f};
constexpr float fistScale = 1.15f;
constexpr float reachSeconds = 0.18f;

/// The carriage "Main" and, on it, the tilting "Top".
BonusWeapon::TurningParts addMount(const HeroRig& rig, std::string name, Color paint) {
    // The gun hangs from the holder and not from the hero's figure, so his bearing has to be
    // applied to both its place and its rotation.
    const Quat bearing = rig.figure.root.localRotation();
    Object& gun = rig.holder.addChild(std::move(name), bearing * carriageFromHero, bearing);
    Object& base = addPiece(gun, "Main", models::carriage(paint), {}, {0, restYaw, 0});
    // The resting yaw is on the base and the resting pitch on the top, which keeps the two turns
    // on separate objects. The last part is the camera's point in cover.
    return {base, base.addChild("Top", {0, models::trunnionHeight, 0}, euler(restPitch, 0, 0)), rig.aim.startPoint};
}

/// "Reach" is what the animator slides to and from the handle.
Object& addReachingHand(Object& holder, float side, Vec3 angles = {}) {
    Object& reach = holder.addChild("Reach");
    // Hidden until the first key of the "In" clip switches it on.
    reach.setActive(false);
    // The scale is on the fist and not on "Reach", so the distances in the clips stay unscaled.
    addHeldPiece(reach, "Fist", models::fist(side), {}, angles).setLocalScale(fistScale);
    return reach;
}

// The path leads from the object with the Animator down through the children's names, so renaming
// any of them means changing the path as well.
struct Reaching {
    std::string path;
    /// Where the hand is before it takes hold.
    Vec3 away;
};

// Builds one layer that moves all the hands together. "In" shows each hand at its away place and
// slides it to zero, which is the handle; "Out" slides it back and hides it at 0.18 seconds, when
// it has arrived. "Away" has no clip, so the hands stay hidden at first.
AnimatorGraph::Layer handsLayer(const std::vector<Reaching>& hands) {
    Clip in{.length = reachSeconds}, out{.length = reachSeconds};
    for (const auto& [path, away] : hands) {
        in.active(path, {{0, true}}).position(path, {{0, away}, {reachSeconds, {}, Ease::OutCubic}});
        out.active(path, {{0, true}, {reachSeconds, false}});
        out.position(path, {{0, {}}, {reachSeconds, away, Ease::InQuad}});
    }
    return {.states = {{"Away"}, {"In", share(in)}, {"Out", share(out)}},
            .transitions = {{.to = "In", .trigger = "in", .fade = 0}, {.to = "Out", .trigger = "out", .fade = 0}}};
}

// The barrel is thrown back 0.3 within 0.05 seconds and is home at 0.7; its tilt peaks at 0.07 and
// is gone by 0.45. Both tracks end at zero, so the barrel has to rest at zero under its parent.
AnimatorGraph::Layer recoilLayer() {
    Clip kick{.length = 0.7f};
    kick.position("Main/Top/Cradle/Barrel", {{0, {}}, {0.05f, {0, 0.02f, -0.3f}, Ease::OutQuad}, {0.7f, {}}});
    kick.angles("Main/Top/Cradle/Barrel", {{0, {}}, {0.07f, {-5, 0, 0}, Ease::OutQuad}, {0.45f, {}}});
    return {.states = {{"Still"}, {"Recoil", share(kick)}},
            .transitions = {{.to = "Recoil", .trigger = "recoil", .fade = 0}}};
}

void buildCannonBall(Object& root) {
    addPiece(root, "Ball", models::cannonBall());
    kit::addEffect(root, "Smoke", Effect::SmokeTrail);
    auto& ball = root.add<CannonBullet>();
    ball.speed = 60;
    ball.explosionVFX = {"CannonExplosion", [](Object& blast) { kit::addEffect(blast, "Blast", Effect::Explosion); }};
}

} // namespace

// Builds the cannon from the mount upwards, then gives its Animator the paths to those parts, and
// last hands the parts to the weapon's rules.
void addCannonRig(Stage& stage, Entry& entry) {
    const HeroRig rig = addGunner(stage, entry, GameTypes::Cannon, kit::Grip::Empty, viewpoints);
    CannonWeapon::Parts parts{addMount(rig, "Cannon", kit::palette::barnRed)};
    // The lift is on the cradle because the recoil clip sets the barrel's own angles and returns
    // them to zero. On the barrel itself, the lift would be lost with the first shot.
    Object& barrel = addPiece(parts.top->addChild("Cradle", {}, euler(barrelLift)), "Barrel", models::cannonBarrel());
    // The handles are children of the barrel, so the fists ride along with its recoil.
    addReachingHand(barrel.addChild("Right", models::cannonHandle), 1);
    addReachingHand(barrel.addChild("Left", models::cannonHandle * Vec3{-1, 1, 1}), -1);
    // The offset is turned by the lift to bring the muzzle to the mouth of the drawn barrel, but
    // the muzzle itself is not turned and keeps the line of fire. Being under "Top", it also stays
    // out of the recoil.
    parts.shootPoint = parts.top->addChild("Muzzle", euler(barrelLift) * models::cannonMuzzle);
    parts.firVFX = kit::addEffect(*parts.shootPoint, "Flash", Effect::CannonFlash);
    parts.firVFX->object().setLocalScale(0.8f);
    parts.bulletVFX = {"CannonBullet", buildCannonBall};

    // The parent of "Main" is the mount, from which the clips' paths start; the Animator has to be
    // on it.
    Object& gun = *parts.main->parent();
    const AnimatorGraph::Layer hands = handsLayer({{"Main/Top/Cradle/Barrel/Right/Reach", {0.25f, -0.35f, -0.4f}},
                                                   {"Main/Top/Cradle/Barrel/Left/Reach", {-0.25f, -0.35f, -0.4f}}});
    // Hands and recoil are separate layers, so a shot does not interrupt the hands' clip.
    gun.add<Animator>().graph = std::make_shared<const AnimatorGraph>(AnimatorGraph{{hands, recoilLayer()}});

    auto& cannon = gun.add<CannonWeapon>();
    // This copies the parts, so all of them must be filled in by now.
    cannon.parts = parts;
    cannon.times = {{.gunMoveTime = 0.28f, .hideMesh = 0.8f, .showMesh = 0.1f}, 0.14f};
    cannon.shotRndAngle = 0.25f;
    cannon.fovChange = 3.5f;
}

// Follows the same steps as the cannon, but the right hand holds a crank that turns, and there is
// no recoil layer.
void addGatlingRig(Stage& stage, Entry& entry) {
    const HeroRig rig = addGunner(stage, entry, GameTypes::Gatling, kit::Grip::Empty, viewpoints);
    GatlingWeapon::Parts parts{addMount(rig, "Gatling", kit::palette::green)};
    // The body can carry the lift itself, since no clip here sets its angles.
    Object& body = addPiece(*parts.top, "Body", models::gatlingBody(), {}, barrelLift);
    parts.barrel = addPiece(body, "Barrels", models::gatlingBarrels());
    parts.rotHand = addPiece(body, "Crank", models::gatlingCrank(), models::gatlingCrankAxle);
    // The rules keep this hand level and facing backwards. Its fist lies over on the level handle.
    parts.hand = parts.rotHand->addChild("Right", models::gatlingCrankHandle, euler(0, 180, 0));
    // The two turns are folded into one set of angles, because addReachingHand takes no more. The
    // roll of 75 degrees applies first, then the other turn.
    addReachingHand(*parts.hand, 1, eulerAngles(euler(-32, 180, 0) * euler(0, 0, 75)));
    addReachingHand(body.addChild("Left", models::gatlingHandle), -1);
    parts.shootPoint = parts.top->addChild("Muzzle", euler(barrelLift) * models::gatlingMuzzle);
    parts.firVFX = kit::addEffect(*parts.shootPoint, "Flash", Effect::PistolFlash);
    parts.camEndPoint = rig.aim.endPoint;

    Object& gun = *parts.main->parent();
    // The right hand's parent is turned half round, so x and z change sign: {-0.25, -0.35, 0.4}
    // there is {0.25, -0.35, -0.4} in the body's axes while the crank is at rest, the mirror image
    // of the left hand's.
    const AnimatorGraph::Layer hands = handsLayer({{"Main/Top/Body/Crank/Right/Reach", {-0.25f, -0.35f, 0.4f}},
                                                   {"Main/Top/Body/Left/Reach", {-0.25f, -0.35f, -0.4f}}});
    gun.add<Animator>().graph = std::make_shared<const AnimatorGraph>(AnimatorGraph{{hands}});

    auto& gatling = gun.add<GatlingWeapon>();
    gatling.parts = parts;
    gatling.times = {{{.gunMoveTime = 0.28f, .hideMesh = 0.8f, .showMesh = 0.1f}, 0.14f}, 0.2f};
    gatling.fireDelay = 0.09f;
    gatling.shotRndAngle = 0.6f;
    gatling.handSpeed = 9;
    gatling.barrelsSpeed = 19;
}

} // namespace dustmark::sniper
