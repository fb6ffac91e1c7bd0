/*
 * Puts the hero, his cover and the camera over his shoulder into a level, and describes in two
 * animator graphs how he and the camera change between cover and aiming. The hero is made first,
 * because the cover and the view are placed from his position and bearing. The graphs are added in
 * a separate step, after the rig exists. Both graphs know the triggers "ToShot" and "ToCover", so
 * the figure and the camera must get the same ones to stay in step.
 */
#include "content/sniper/hero_rig.h"

#include "content/kit/figures/clips.h"
#include "content/kit/shakes.h"
#include "content/sniper/curve/bullet_templates.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/combat/camera_shake.h"
#include "game/combat/hero_controller.h"
#include "game/combat/hero_face_controller.h"
#include "game/combat/operator_controller.h"
#include "game/combat/ragdoll_controller.h"
#include "game/core/game_controller.h"
#include "game/core/layers.h"

namespace dustmark::sniper {
namespace {

// The view turns about a point above the hero's right shoulder. The camera only slides along the line of sight, so
// what the small cross covers is what the scope opens on.
constexpr Vec3 pivotFromHero{0.72f, 2.42f, 0.f};
constexpr Vec3 cameraInCover{0.f, 0.f, -7.f};
constexpr Vec3 cameraAiming{0.f, 0.f, 0.5f};

// A drag across the screen sweeps the whole scene; a bandit's head is then some ten pixels of a small window.
constexpr float degreesPerScreen = 34;
// To either side of the first line of sight, so the view sweeps 36 degrees in all.
constexpr float yawRange = 18;
constexpr float pitchRange = 15;

/// As long as the reload bar takes at speed 1.
constexpr float reloadSeconds = 2;

std::shared_ptr<const AnimatorGraph> riflemanGraph() {
    // Built at the first call and then shared. It is const, so one hero cannot change it for
    // another.
    static const auto graph = [] {
        Clip reload = kit::clips::heroReload();
        reload.event(0.1f, "playReload").event(reload.length, "reloadEndAnim");
        // Fits a clip of any length to reloadSeconds: one of 3 s plays at 1.5 and takes 2 s. The
        // "reloadSpeed" parameter comes on top of that.
        const float pace = reload.length / reloadSeconds;
        AnimatorGraph::Layer layer;
        layer.states = {
            {"Hero_cover_idle", share(kit::clips::heroCover())},
            {"Hero_aim", share(kit::clips::aim(kit::Grip::Rifle))},
            {"Hero_reload", share(std::move(reload)), pace, "reloadSpeed"},
        };
        layer.transitions = {
            {.to = "Hero_aim", .trigger = "ToShot", .fade = 0.18f},
            {.to = "Hero_cover_idle", .trigger = "ToCover", .fade = 0.3f},
            {.from = "Hero_cover_idle", .to = "Hero_reload", .trigger = "ToReload", .fade = 0.3f},
            {.from = "Hero_reload", .to = "Hero_cover_idle", .atEnd = true},
        };
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{{layer}});
    }();
    return graph;
}

std::shared_ptr<const AnimatorGraph> operatorGraph() {
    static const auto graph = [] {
        // Each clip has a single key and merely holds the rig in place. The slide of 7.5 between
        // the two places is made by the fades alone, so their times set how fast the camera moves
        // in, 0.1 s, and back, 0.3 s.
        const auto holdingAt = [](Vec3 place) { return share(Clip{.loop = true}.position("Rig", {{0, place}})); };
        AnimatorGraph::Layer layer;
        layer.states = {{"cover", holdingAt(cameraInCover)}, {"aim", holdingAt(cameraAiming)}};
        layer.transitions = {{.to = "aim", .trigger = "ToShot", .fade = 0.1f},
                             {.to = "cover", .trigger = "ToCover", .fade = 0.3f}};
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{{layer}});
    }();
    return graph;
}

HeroController& addHeroParts(const kit::HeroFigure& figure) {
    Object& root = figure.root;
    kit::addRagdoll(figure, "Untagged", layers::ForNotBULLET);
    root.addChild("forShot", {0, 1.5f, 0});
    root.add<Animator>();
    root.add<RagdollController>();
    figure.face.object().add<HeroFaceController>();

    auto& hero = root.add<HeroController>();
    hero.hat = figure.hat;
    hero.riffle = figure.rifle;
    return hero;
}

CameraControll& addAim(Object& pivot, Entry& entry) {
    pivot.add<Animator>();
    pivot.add<OperatorController>();
    auto& aim = pivot.addChild("Rig", cameraInCover).add<CameraControll>();
    // Both points are beside the rig and not below it, so they stay put while it slides between
    // them.
    aim.startPoint = pivot.addChild("startPoint", cameraInCover);
    aim.endPoint = pivot.addChild("endPoint", cameraAiming);
    aim.FovIn = entry.get("zoom", 16.5f);
    aim.cameraSpeed = degreesPerScreen;

    // Made signed, so that the limits stay in order around zero: a yaw of 350 becomes -10, and the
    // range runs from -28 to 8.
    const float yaw = signedDegrees(pivot.localAngles().y);
    aim._limitAngleXMinus = yaw - yawRange;
    aim._limitAngleXPlus = yaw + yawRange;
    // Unlike the yaw, the pitch is not centred on the first gaze: it runs from -20 to 15 however
    // high the focus lies.
    aim._limitAngleYMinus = -pitchRange - 5;
    aim._limitAngleYPlus = pitchRange;
    return aim;
}

} // namespace

Camera& addCamera(Object& rig, Entry& entry) {
    // A level of its own between the aim and the eye, so a shake adds to the aim and does not
    // overwrite it.
    Object& mount = rig.addChild("Shake");
    kit::camShake(mount);
    Object& eye = mount.addChild("Main Camera");
    eye.tag = "MainCamera";
    eye.add<AudioListener>();
    eye.add<CameraShake>();

    auto& camera = eye.add<Camera>();
    camera.fieldOfView = entry.get("view", 36.f);
    camera.nearPlane = 0.3f;
    camera.cullingMask &=
        ~(layerBit(layers::ShopPreview) | layerBit(layers::RewardPreview) | layerBit(layers::TargetPortrait));
    return camera;
}

void addCover(Stage& stage, Entry& entry, const Object& facing) {
    // One metre in front of the hero and a little to his right, turned as he is.
    Object& cover = stage.scene.addChild("targetForShot", facing.pointToWorld({0.55f, 0, 1}), facing.rotation());
    // Its name keeps it off the list of points, lets the hero's shots through and stops the bandits'.
    Object& solid = cover.addChild("collider");
    // Raised by half its height, so the box stands on the ground and its top is at 1.1.
    solid.add<Collider>(BoxShape{{2.6f, 1.1f, 0.7f}}, Vec3{0, 0.55f, 0});
    solid.add<MeshRenderer>(kit::pieceMesh({.kind = entry.get<std::string>("cover", "sandbags")}, stage.climate));

    // At 0.95 high and 0.3 deep these points lie inside the box, so a shot at them ends in the
    // cover.
    for (const float x : {-0.9f, -0.3f, 0.3f, 0.9f})
        cover.addChild("hit", {x, 0.95f, 0.3f});
    // These are 0.6 above the top of the box, so a shot at them passes over it.
    for (const float x : {-1.f, 1.1f})
        cover.addChild("miss", {x, 1.7f, 0});
}

HeroRig addHeroRig(Stage& stage, Entry& entry) {
    Object& holder = stage.scene.addChild("Player", entry.require<Vec3>("at"));
    const Vec3 focus = entry.require<Vec3>("lookAt") - holder.position();
    // Flattened, so the hero stands upright even when the focus is far above or below him.
    const Quat bearing = lookRotation(flat(focus));

    const kit::HeroFigure figure = kit::addHero(holder.addChild("Hero", {}, bearing));
    HeroController& hero = addHeroParts(figure);
    stage.controller.hero = figure.root;
    addCover(stage, entry, figure.root);

    const Vec3 eye = bearing * pivotFromHero;
    // Aimed from the shoulder point and not from his feet, which puts the focus in the middle of
    // the picture. With the focus 30 straight ahead at floor level, the view starts about 1.4
    // degrees to the left and 4.6 down.
    CameraControll& aim = addAim(holder.addChild("Operator", eye, lookRotation(focus - eye)), entry);
    Camera& camera = addCamera(aim.object(), entry);
    // Reads the mask after addCamera has taken the preview layers out, so the kill cam leaves them
    // out too.
    aim.slowmoBulletPref = killCamTemplate(camera.cullingMask);
    return {holder, figure, hero, aim, camera};
}

void animateRifleman(const HeroRig& rig) {
    auto& animator = rig.figure.root.get<Animator>();
    animator.graph = riflemanGraph();
    // Runs whenever he comes back into cover, after a shot as well as at the end of a reload, so a
    // reload needs no other start here.
    animator.onEnter("Hero_cover_idle").bind(rig.hero, &HeroController::checkToReload);
    animator.on("playReload").bind(rig.hero, &HeroController::playReload);
    animator.on("reloadEndAnim").bind(rig.hero, &HeroController::reloadEndAnim);
    // Looked up by the name that addHeroRig gave it; the two must agree.
    rig.holder.child("Operator").get<Animator>().graph = operatorGraph();
}

void addSniperRig(Stage& stage, Entry& entry) {
    stage.controller.gameType = GameTypes::Sniper;
    animateRifleman(addHeroRig(stage, entry));
}

} // namespace dustmark::sniper
