// The twin revolvers that the hero draws from cover, and those of the first-person levels.
#include "content/sniper/weapons/weapon_rigs.h"

#include "content/sniper/weapons/gunner.h"
#include "content/sniper/weapons/revolver_hands.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/combat/hero_controller.h"
#include "game/combat/weapons/camera_controll_fps.h"
#include "game/combat/weapons/hand_controller_bonus.h"
#include "game/combat/weapons/pistols_weapon.h"
#include "game/combat/weapons/reload_pistol_sound.h"
#include "game/core/game_controller.h"

namespace dustmark::sniper {
namespace {

// The two values that `side` can take. The code below compares them with ==, so a hand has to be
// given exactly one of these.
constexpr float right = 1, left = -1;
/// Each revolver fires once in this time. Half of it outlasts the 0.2 s for which a hit bandit cannot be hit again.
constexpr float cycleSeconds = 0.44f;
// Length of the resting loops of both graphs, "Ready" from cover and "Hand_Idle" in first person.
constexpr float breathSeconds = 3;

// ---- From cover

constexpr Viewpoints viewpoints{.pivot{0.6f, 2.3f, 0.f}, .inCover{0.f, 0.3f, -6.6f}, .aiming{0.f, 0.f, 0.5f}};
// Serves both as the length of the "Out" clip and as the last of the weapon's times, so that the
// two change together.
constexpr float holsterSeconds = 0.16f;
constexpr int twinMagazine = 12;

// One graph moves both hands: each clip receives the motions of the right and of the left hand,
// told apart by their paths, so a single Animator keeps the pair in step.
std::shared_ptr<const AnimatorGraph> twinGraph() {
    Clip in{.length = 0.3f}, ready{.length = breathSeconds, .loop = true}, out{.length = holsterSeconds};
    Clip shoot{.length = cycleSeconds, .loop = true};
    // The right fires at 0.08 s and the left half a cycle later, at 0.30 s. The next right shot
    // comes at 0.52 s, so the shots stay 0.22 s apart across the seam of the loop too.
    const float rightMoment = 0.08f, leftMoment = rightMoment + cycleSeconds / 2;
    for (const HandMotions& hand : {HandMotions{right, "Hands/R_hand/"}, HandMotions{left, "Hands/L_hand/"}}) {
        hand.draw(in);
        hand.hold(ready);
        hand.drop(out);
        hand.fire(shoot, hand.side == right ? rightMoment : leftMoment);
    }
    // The events share their moments with the kicks, so flash and shot come just as the hand
    // recoils.
    shoot.event(rightMoment, "ShootRight").event(leftMoment, "ShootLeft");

    AnimatorGraph::Layer layer;
    layer.states = {{"Away"}, {"In", share(in)}, {"Ready", share(ready)}, {"Shoot", share(shoot)}, {"Out", share(out)}};
    // The fade into "Shoot" lasts as long as the wait before the first kick, so the blend is
    // complete at 0.08 s, when the right hand fires.
    layer.transitions = {{.to = "Out", .trigger = "Out", .fade = 0.06f},
                         {.to = "In", .trigger = "In", .fade = 0},
                         {.to = "Shoot", .trigger = "Shoot", .fade = rightMoment},
                         {.from = "Shoot", .to = "Ready", .trigger = "Idle"},
                         {.from = "In", .to = "Ready", .atEnd = true}};
    return std::make_shared<const AnimatorGraph>(AnimatorGraph{{layer}});
}

// ---- In first person

constexpr float eyeHeight = 1.75f;
/// Slower than from cover, for the magazine may hold as few as four.
constexpr float firstPersonCycle = 0.6f;
// Half ranges in degrees: 28 to either side of the first heading, and 22 up or down from level.
constexpr float yawRange = 28, pitchRange = 22;

// Each hand has an Animator on its own root here, so the path of its motions stays empty and the
// graph is built once for each side.
std::shared_ptr<const AnimatorGraph> firstPersonGraph(float side) {
    const HandMotions hand{side};
    Clip idle{.length = breathSeconds, .loop = true}, shot{.length = firstPersonCycle, .loop = true};
    Clip reload{.length = firstPersonReloadSeconds}, dead{.length = 0.6f};
    hand.hold(idle);
    hand.fire(shot, 0);
    hand.reload(reload);
    hand.drop(dead);
    // With a cycle of 0.6 s these fall at 0, 0.3 and 0.54 s.
    shot.event(0, "shoot").event(shot.length / 2, "startLeftShot").event(shot.length * 0.9f, "endShot");
    // Both hands play the reload but only the right one reports it, so one reload gives one sound
    // and one "reloadEnd". With a reload of 1 s the events fall at 0.1, 0.8 and 1 s.
    if (side == right) {
        reload.event(0.1f, "startReloadSound").event(reload.length * 0.8f, "stopReloadSound");
        reload.event(reload.length, "reloadEnd");
    }

    AnimatorGraph::Layer layer;
    layer.states = {{"Hand_Idle", share(idle)},
                    {"Hand_Shot", share(shot)},
                    {"Hand_Reload", share(reload)},
                    {"Hand_Dead", share(dead)}};
    // Death and reload name no state to come from, so they can cut into a shot. Shooting starts
    // only from "Hand_Idle", so after a reload the hand passes through idle before it fires again,
    // even if "shoting" is still set.
    layer.transitions = {{.to = "Hand_Dead", .trigger = "dead"},
                         {.to = "Hand_Reload", .trigger = "reload"},
                         {.from = "Hand_Reload", .to = "Hand_Idle", .atEnd = true, .fade = 0},
                         {.from = "Hand_Idle", .to = "Hand_Shot", .whenTrue = "shoting", .fade = 0.02f},
                         {.from = "Hand_Shot", .to = "Hand_Idle", .whenFalse = "shoting", .fade = 0.2f}};
    return std::make_shared<const AnimatorGraph>(AnimatorGraph{{layer}});
}

// Both sides get the same components and bindings. What sets them apart is `mainHeand` and the
// events that the graph of that side raises.
void addFirstPersonHand(Object& body, float side) {
    const RevolverHand hand = addRevolverHand(body, side);
    auto& events = hand.root.add<AnimControllerHand>();
    events.mainHeand = side == right;
    events.pointStartEffectShot = hand.muzzle;
    auto& sounds = hand.root.add<ReloadPistolsound>();

    auto& animator = hand.root.add<Animator>();
    animator.graph = firstPersonGraph(side);
    animator.on("shoot").bind(hand.flash, &ParticleSystem::play);
    animator.on("shoot").bind(events, &AnimControllerHand::shoot);
    animator.on("startLeftShot").bind(events, &AnimControllerHand::startLeftShot);
    animator.on("endShot").bind(events, &AnimControllerHand::endShot);
    animator.on("reloadEnd").bind(events, &AnimControllerHand::reloadEnd);
    animator.on("startReloadSound").bind(sounds, &ReloadPistolsound::startReloadSound);
    animator.on("stopReloadSound").bind(sounds, &ReloadPistolsound::stopReloadSound);
    // Death can cut the reload short between 0.1 and 0.8 s. The clip's own stop event is then not
    // reached, so entering this state ends the sound instead.
    animator.onEnter("Hand_Dead").bind(sounds, &ReloadPistolsound::stopReloadSound);
}

void addEyes(Object& body, Entry& entry) {
    Camera& camera = addCamera(body, entry);
    camera.fieldOfView = entry.get("view", weaponView);
    camera.object().add<HandControllerBonus>();

    auto& aim = camera.object().add<CameraControllFps>();
    // The limits are centred on the heading that the body has at this moment: a yaw of -10 gives
    // limits of -38 and 18.
    const float yaw = signedDegrees(body.localAngles().y);
    aim.cameraSpeed = weaponDegreesPerScreen;
    aim._limitAngleXMinus = yaw - yawRange;
    aim._limitAngleXPlus = yaw + yawRange;
    aim._limitAngleYMinus = -pitchRange;
    aim._limitAngleYPlus = pitchRange;
}

/// With no cover to hit, the bandits' bullets whistle past his ears.
void addNearMisses(Stage& stage, const Object& body) {
    // A child of the scene and not of the body, so the points stay put when the view turns. They
    // lie about a metre from the eyes, two on either side.
    Object& points = stage.scene.addChild("targetForShot", body.position(), body.rotation());
    for (const Vec3& point : {Vec3{-0.9f, 0.2f, 0}, Vec3{0.9f, 0.3f, 0}, Vec3{-0.7f, -0.7f, 0}, Vec3{0.8f, -0.6f, 0}})
        points.addChild("miss", point);
}

} // namespace

// Sets up two pairs of revolvers: one in the hands of the hero's figure, and one on the hands
// below the carrier, which have the animator, the flashes and the muzzles that the weapon shoots
// from.
void addRevolversRig(Stage& stage, Entry& entry) {
    const HeroRig rig = addGunner(stage, entry, GameTypes::Pistol, kit::Grip::TwinRevolvers, viewpoints);
    rig.hero.RightPistol = kit::hold(rig.figure, kit::revolver());
    rig.hero.leftPistol = kit::hold(rig.figure, kit::revolver(), kit::Bone::LeftHand);

    Object& carrier = rig.holder.addChild("Revolvers", {}, rig.aim.object().rotation());
    auto& pistols = carrier.add<PistolsWeapon>();
    pistols.bullets = twinMagazine;
    pistols.weight = 22;
    pistols.shotRndAngle = 0.25f;
    pistols.times = {{.gunMoveTime = 0.34f, .hideMesh = 0.6f, .showMesh = 0.15f}, 0.45f, 0, holsterSeconds};
    pistols.parts.camStartPoint = rig.aim.startPoint;
    pistols.parts.camEndPoint = rig.aim.endPoint;
    pistols.parts.main = carrier.addChild("Main", {}, euler(12, 0, 0));

    Object& hands = *pistols.parts.main;
    auto& events = hands.add<AnimHelperWeapon>();
    auto& animator = hands.add<Animator>();
    animator.graph = twinGraph();
    // This name begins the clip paths in twinGraph, counted from "Main", where the Animator sits.
    // Under another name the motions would not find the hands.
    pistols.parts.hand = hands.addChild("Hands");
    const RevolverHand rightHand = addRevolverHand(*pistols.parts.hand, right);
    const RevolverHand leftHand = addRevolverHand(*pistols.parts.hand, left);
    pistols.parts.shootPoint = {rightHand.muzzle, leftHand.muzzle};
    animator.on("ShootRight").bind(rightHand.flash, &ParticleSystem::play);
    animator.on("ShootLeft").bind(leftHand.flash, &ParticleSystem::play);
    animator.on("ShootRight").bind(events, &AnimHelperWeapon::ShootRight);
    animator.on("ShootLeft").bind(events, &AnimHelperWeapon::ShootLeft);
}

// No figure is built: "Hero" has the controller and the tag, while its sibling "FPS_char" has the
// eyes and the hands. The entry must give both "at" and "lookAt".
void addFirstPersonRig(Stage& stage, Entry& entry) {
    stage.controller.gameType = GameTypes::Bonus;
    Object& holder = stage.scene.addChild("Player", entry.require<Vec3>("at"));
    Object& hero = holder.addChild("Hero");
    hero.tag = "Player";
    hero.add<HeroController>();
    hero.addChild("forShot", {0, eyeHeight - 0.3f, 0});
    stage.controller.hero = hero;

    Object& body = holder.addChild("FPS_char", {0, eyeHeight, 0});
    // Has to come before addEyes and addNearMisses: the first reads the heading for its yaw
    // limits, the second takes over position and rotation for its points.
    body.lookAt(entry.require<Vec3>("lookAt"));
    addEyes(body, entry);
    addFirstPersonHand(body, right);
    addFirstPersonHand(body, left);
    addNearMisses(stage, body);
}

} // namespace dustmark::sniper
