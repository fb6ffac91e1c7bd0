/*
 * Builds two object trees around a bullet in slow motion: one that a fly controller carries
 * through the level with a chase camera behind it, and one that is watched from a slowly swinging
 * camera. In both, the controller is added first, because the helpers write the parts they make
 * into its fields. The clip is put together next, and handed to the animator after its last track
 * has been added. Tracks find their objects by path from the root, so names such as "bullet/Lens"
 * must be the same in the tree and in the clip.
 */
#include "content/sniper/curve/bullet_templates.h"

#include "content/kit/effects/effects.h"
#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "content/kit/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/combat/rendering/camera_effects.h"
#include "game/combat/slowmo/bullet_coolider_trigger.h"
#include "game/combat/slowmo/slowmo_bullet_controller.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"

namespace dustmark::sniper {
namespace {

// Kept for what must stay sharp: the foreground camera draws nothing else, and the blur camera
// leaves it out.
constexpr int sharpLayer = layers::SlowmoBulletForeground;
constexpr float wideView = 62;
/// The rifle is shown larger than life, and so is its bullet.
constexpr float rifleSize = 1.25f;
// The bullet's radius, and the unit of its model. The model is 1 in radius and 5 long, so the
// bullet comes out at 0.045 by 0.225.
constexpr float calibre = 0.045f;

// Seen from a little above, the bullet flies towards the middle of the picture and does not hide it.
constexpr Vec3 chasePosition{0.f, 0.3f, -1.35f};
constexpr Vec3 chaseFocus{0.f, 0.f, 4.f};
/// At the animator's speed of 10, the launch routine's progress reaches 1 with this length.
constexpr float launchLength = 1.2f;

void modelBullet(kit::Model& m) {
    using namespace kit::palette;
    // The profiles below run up the y axis, from the base at 0 to the tip at 5. The quarter turn
    // lays them along z, and the shift of 5 calibres puts the tip at the origin and the base at z
    // -0.225, where the wake begins.
    const auto alongZ = m.at({0, 0, -5 * calibre}, {90, 0, 0}, Vec3{calibre});
    const auto gleaming = m.glowing(0.35f);
    m.pen.variation = 0.16f;
    m.lathe({}, {{0.8f, 0}, {1, 0.3f}, {1, 2.2f}}, gold, 12);
    m.lathe({}, {{1, 2.2f}, {0.9f, 3.2f}, {0.58f, 4.2f}, {0.12f, 5}}, copper, 12);
    // A little wider than the shell's radius of 1, or the band would be lost inside it.
    m.cylinder({0, 2, 0}, 1.04f, 0.2f, rust, 12);
    m.cylinder({0, -0.06f, 0}, 0.8f, 0.1f, coal, 12);
    m.cylinder({0, -0.1f, 0}, 0.4f, 0.1f, flame, 8);
}

/// Spinning, with a wake behind it.
void addVisibleBullet(Object& bullet) {
    Object& visible = bullet.addChild("Main_bullet2_Low");
    visible.addChild("Slug").add<MeshRenderer>(kit::cachedMesh("Slow bullet", modelBullet)).castsShadow = false;
    constexpr float turnSeconds = 0.14f;
    auto& spin = visible.add<ClipPlayer>();
    // The track names "Slug" alone, so the wake beside it does not turn. A turn ends at 360
    // degrees, the same pose as 0, and its pace is even, so the loop shows no seam.
    spin.clips = {share(Clip{.name = "Spin", .length = turnSeconds, .loop = true}.angles(
        "Slug", {{0, {}}, {turnSeconds, {0, 0, 360}, Ease::Linear}}))};
    spin.playOnEnable = true;

    auto& wake = visible.addChild("Wake", {0, 0, -5 * calibre}).add<Trail>();
    wake.lifetime = 0.035f;
    wake.width = 2 * calibre;
    wake.widthCurve = {{0, 0.7f}, {1, 1.3f}};
    wake.startColor = rgb(0xFFE9B0).withAlpha(0.8f);
    wake.endColor = colors::white.withAlpha(0);
    wake.material.texture = loadPicture("effects/streak");
    // Comes last, so that the slug and the wake are already in the tree and get the layer too.
    visible.setLayerOfTree(sharpLayer);
}

Camera& addCamera(Object& parent, std::string name, LayerMask mask) {
    Object& eye = parent.addChild(std::move(name));
    // Switched off before the camera is added, so a new camera draws nothing until its object is
    // switched on.
    eye.setActive(false);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = wideView;
    camera.nearPlane = 0.2f;
    camera.cullingMask = mask;
    return camera;
}

// Whichever of the two is running stands in for the level's camera, so that sounds and bandits always find one.
void addCinemaCameras(BulletCinema& cinema, Object& lens, LayerMask seen) {
    // The two masks split the picture. This camera takes all that the level's camera shows except
    // the sharp layer, and the other takes that layer alone, so the bullet is neither blurred nor
    // drawn twice.
    cinema.blurCamera = addCamera(lens, "BlurCamera", seen & ~layerBit(sharpLayer));
    cinema.blurCamera->object().tag = "MainCamera";
    auto& blur = cinema.blurCamera->object().add<BlurCameraEffect>();
    blur.resDividerMain = 2;
    blur.resDividerEffect = 3;
    blur.blurSizes = {3, 5, 7};

    cinema.foregroundCamera = addCamera(lens, "ForegroundCamera", layerBit(sharpLayer));
    cinema.foregroundCamera->object().tag = "MainCamera";
    // Depth orders the cameras: the sharp bullet has to be drawn over the blurred level.
    cinema.foregroundCamera->depth = 1;
    cinema.foregroundCamera->object().add<CameraOrderedRenderBeh>();
}

Template muzzleEffect(const char* name, kit::Effect effect, float size) {
    // The effect and the size are captured by value, because the builder runs after this function
    // has returned. The layer is set once the effect's objects exist.
    return {name, [=](Object& root) {
                kit::oneShotEffect(root, effect, ParticleSystem::WhenDone::Stay);
                root.setLocalScale(size);
                root.setLayerOfTree(sharpLayer);
            }};
}

void addGunStand(BulletCinema& cinema) {
    cinema.gunContainer = cinema.object().addChild("GunContainer");
    // Dividing by gunScale cancels that same scale on a gun placed inside, which leaves it at
    // rifleSize, 1.25. The muzzle is a child too, so it moves with the scaled barrel.
    cinema.gunContainer->setLocalScale(rifleSize / BulletCinema::gunScale);
    cinema.shootPoint = cinema.gunContainer->addChild("Muzzle");
    cinema.shootFxPrefab = muzzleEffect("MuzzleSmoke", kit::Effect::PistolFlash, 0.45f);
    cinema.shootFxPrefab2 = muzzleEffect("MuzzleFlash", kit::Effect::RifleFlash, 0.6f);
}

/// Black bars that frame the scene, and slide away at the end of the clip.
void addLetterbox(Object& root, Clip& clip, float leaveFrom) {
    constexpr float height = 260;
    constexpr int overTheHud = 1;
    Object& canvas = kit::canvas(root, "Letterbox", overTheHud);
    for (const auto& [name, edge, outwards] :
         {std::tuple{"Top", kit::anchor::top, 1.f}, std::tuple{"Bottom", kit::anchor::bottom, -1.f}}) {
        // Half the height, towards the outside. The top bar's centre starts 130 below the upper
        // edge, so the bar lies flush with it, and ends 143 above, 13 units out of sight. The
        // bottom bar mirrors this. The last key reads the clip's length, which must be set before
        // the call.
        const Vec2 away{0, outwards * height / 2};
        kit::wash(canvas, name, rgb(0x140B06), kit::across(edge, -away.y, height));
        clip.anchoredPosition(std::string{"Letterbox/"} + name, {{leaveFrom, -away}, {clip.length, away * 1.1f}});
    }
}

// The animator goes on the controller's own object, the root of the tree, and that is where the
// paths of the clip's tracks start.
void animate(BulletCinema& cinema, Clip clip) {
    cinema.animator = cinema.object().add<Animator>();
    cinema.animator->graph =
        std::make_shared<const AnimatorGraph>(AnimatorGraph{{{{{"shot", share(std::move(clip))}}}}});
}

/// The lens rides with the bullet: along the barrel, close beside the bullet, and back into the chase camera's place.
Clip launchClip() {
    struct Shot {
        float share;
        Vec3 eye, focus;
    };
    // Places and focus points are in the bullet's space, and each share is a part of launchLength:
    // 0.55 falls at 0.66 s. The last entry is exactly the chase camera's pose, so the change from
    // one camera to the other makes no jump.
    constexpr Shot shots[] = {{0, {0.62f, 0.55f, -2.15f}, {0.f, -0.02f, -0.45f}},
                              {0.12f, {0.66f, 0.46f, -2.2f}, {0.f, 0.f, -0.55f}},
                              {0.55f, {0.45f, 0.12f, -0.72f}, {0.f, 0.f, -0.1f}},
                              {1, chasePosition, chaseFocus}};
    std::vector<Keyframe<Vec3>> places;
    std::vector<Keyframe<Quat>> gazes;
    for (const Shot& shot : shots) {
        places.push_back({shot.share * launchLength, shot.eye});
        gazes.push_back({shot.share * launchLength, lookRotation(shot.focus - shot.eye)});
    }
    Clip clip{.name = "shot", .length = launchLength};
    clip.position("bullet/Lens", places).rotation("bullet/Lens", gazes);
    // The blur is told to go at 0.96 s, while the lens is still on its way, and the end comes at
    // 1.2 s with the last key. The names must match those bound in buildCurveBullet.
    return clip.event(0.8f * launchLength, "UblurCamera").event(launchLength, "AnimationEnd");
}

void tuneFlight(SlowmoBulletFlyController& flight) {
    // The launch takes a second and a half, and then the bullet makes some five metres a second.
    flight._bulletSpeed = 28;
    flight.timeScaleCurve = {{0, 0.5f}, {0.08f, 0.9f}, {0.3f, 2}, {0.7f, 4}, {0.95f, 5}};
    flight.musicPitchCurve = {{0, 0.45f}, {1, 0.7f}};
    flight._rotationSensX = 110;
    flight._rotationSensY = 130;
    flight.cameraPhysicsLayerMask = layerBit(layers::Default);
    // Long enough, at the usual speed, to watch a blast and for a trap to fall.
    flight._slowTimeStopAfterWaitTime = false;
    flight.cameraRetreat = 6;
    flight._timeWaitBackWall = 1;
    flight._timeWaitBackLastEnemy = 0.8f;
}

void buildCurveBullet(Object& root, LayerMask seen) {
    auto& flight = root.add<SlowmoBulletFlyController>();
    tuneFlight(flight);
    addGunStand(flight);

    Object& bullet = root.addChild("bullet");
    flight.bullet = bullet;
    // Out of the reach of blasts, which would throw it away with the camera.
    bullet.layer = layers::IgnoreRays;
    // A trigger on a kinematic body reports what it touches, but no collision or force can push
    // the bullet off its course.
    bullet.add<Collider>(SphereShape{calibre}).isTrigger = true;
    bullet.add<Body>().kinematic = true;
    bullet.add<BulletCooliderTrigger>();
    // Sets the sharp layer on the visible part alone, so the bullet itself keeps the layer given
    // above.
    addVisibleBullet(bullet);

    addCinemaCameras(flight, bullet.addChild("Lens"), seen);
    // Hangs on the bullet and not on the lens, so the launch clip does not move it.
    flight._cameraBullet = addCamera(bullet, "ChaseCamera", seen);
    flight._cameraBullet->object().setLocalPosition(chasePosition);
    flight._cameraBullet->object().setLocalRotation(lookRotation(chaseFocus - chasePosition));

    Clip clip = launchClip();
    addLetterbox(root, clip, 0.6f * launchLength);
    animate(flight, std::move(clip));
    // Binding has to wait for animate, which creates the animator.
    flight.animator->on("UblurCamera").bind(flight, &SlowmoBulletFlyController::UblurCamera);
    flight.animator->on("AnimationEnd").bind(flight, &SlowmoBulletFlyController::AnimationEnd);
}

void buildKillCam(Object& root, LayerMask seen) {
    auto& scene = root.add<SlowmoBulletController>();
    scene.timeScaleCurve = {{0, 0.06f}, {0.04f, 0.3f}, {0.2f, 1}, {0.75f, 1}, {1, 0.25f}};
    scene.musicPitchCurve = {{0, 0.45f}, {0.5f, 0.7f}, {1, 0.45f}};
    // Follows the curves, since the result depends on the keys they hold.
    scene.CalculateCurveArea_Inspector();
    addGunStand(scene);

    scene.bullet = root.addChild("bullet");
    // This bullet gets no collider and no body: it is there to be seen, and hits nothing.
    addVisibleBullet(*scene.bullet);
    scene.cameraMovingContainer = root.addChild("Orbit");
    scene.cameraZPos = -2;
    // The orbit takes the place that the lens has on the other bullet. Turning it swings both
    // cameras together, so the sharp and the blurred picture stay aligned.
    addCinemaCameras(scene, *scene.cameraMovingContainer, seen);

    Clip clip{.name = "shot"};
    // The yaw swings 23 degrees, from -14 to 9, while the pitch sinks from 10 to 5.
    clip.angles("Orbit", {{0, {10, -14, 0}}, {0.3f, {6, -8, 0}}, {1, {5, 9, 0}}});
    addLetterbox(root, clip, 0.9f);
    animate(scene, std::move(clip));
}

} // namespace

Template curveBulletTemplate(LayerMask seen) {
    // The mask is copied into the builder, so the template does not need the level's camera to
    // outlive it.
    return {"SlowBulletMod", [seen](Object& root) { buildCurveBullet(root, seen); }};
}

Template killCamTemplate(LayerMask seen) {
    return {"SlowmoBullet", [seen](Object& root) { buildKillCam(root, seen); }};
}

} // namespace dustmark::sniper
