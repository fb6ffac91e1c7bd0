/*
 * Registers the town's templates and its scene, and builds that scene from the plan, the tuning
 * and the quests. buildTown adds the controller and the settings first, because later steps take
 * them as arguments or look them up. Land, camera, hero, resources and buildings follow. The
 * quests come after these, since their markers are placed by objects found in the scene by name.
 * The screen is last, as it needs both the controller and the quests.
 */
#include "content/arcade/screen_parts.h"
#include "content/arcade/town.h"
#include "content/kit/sounds/sounds.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/json.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/camera_follow.h"
#include "game/arcade/max_ads_arcade.h"
#include "game/arcade/shadow_options_manager.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/core/layers.h"
#include "game/core/static_setting.h"
#include "game/core/time_to_play_all_time_inner.h"
#include "game/services/timer_for_ads.h"

namespace dustmark::arcade {
namespace {

using namespace kit;

constexpr int townBuildIndex = 90;
// At a pitch of 45 degrees the middle of the view runs forward as far as it falls: from 20.5 up
// and 18.5 back it meets the ground 2 in front of the point that the camera is offset from. Change
// the offset and the pitch together.
constexpr Vec3 cameraOffset{0.f, 20.5f, -18.5f};
constexpr float cameraPitch = 45;
// Serves as both the shadow distance and the camera's far plane, so shadows reach as far as the
// view does.
constexpr float farthestSeen = 70;

void addLand(Object& scene) {
    // The place is a copy of its own, so the backdrop can be turned off here; this must happen
    // before buildPlace uses it.
    Place place = loadPlace("homestead");
    place.backdrop = false;
    buildPlace(scene, place);
    Object& bounds = scene.addChild("Bounds");
    for (const TownPlan::Wall& wall : townPlan().walls)
        addSolid(bounds, wall.at, wall.size);

    auto& shadows = scene.addChild("ShadowOptions").add<ShadowOptionsManager>();
    // Looked up in the scene, so a Lighting must be there by now; keep this after buildPlace.
    shadows.mainDirectionalLight = scene.getInChildren<Lighting>();
    shadows.shadowDistance = farthestSeen;
    shadows.shadowResolution = ShadowSettings::Resolution::High;
    shadows.overrideShadowDistance = shadows.overrideShadowResolution = true;
}

Object& addQuestArrow(Object& scene) {
    Object& root = scene.addChild("QuestArrow");
    // Both colliders sit on the root, outside the moving "Arrow", so the bobbing does not shift
    // them.
    root.add<Collider>(SphereShape{1.1f}).isTrigger = true;
    root.add<Collider>(BoxShape{}).isTrigger = true;
    Object& arrow = root.addChild("Arrow");
    // The tip is at the origin, so the pointer's position is the spot it points at.
    const Outline pointingDown{{0, 0},         {0.7f, 0.85f},   {0.28f, 0.85f}, {0.28f, 1.6f},
                               {-0.28f, 1.6f}, {-0.28f, 0.85f}, {-0.7f, 0.85f}};
    const MeshPtr mesh = cachedMesh("Town/Arrow", [&](Model& m) {
        const auto bright = m.glowing(0.6f);
        m.extrude({}, pointingDown, 0.3f, palette::gold, 0.06f);
        // A larger, darker copy behind the gold one forms its border. It is lowered by 0.14
        // because the scaling starts from the tip: the sides reach 0.84 instead of 0.7, and the
        // top 1.68 instead of 1.6.
        const auto larger = m.at({0, -0.14f, 0.06f}, {}, {1.2f, 1.14f, 1});
        m.extrude({}, pointingDown, 0.2f, palette::darkLeather);
    });
    arrow.addChild("Pointer", {}, euler(25, 0, 0)).add<MeshRenderer>(mesh);
    const MeshPtr ring = cachedMesh("Town/ArrowRing", [](Model& m) {
        // The gold ring lies 0.02 above the dark one and leaves 0.06 of it showing on both edges.
        m.ring({0, 0.1f, 0}, 1.01f, 0.74f, 0.02f, palette::darkLeather, 20);
        m.ring({0, 0.12f, 0}, 0.95f, 0.8f, 0.02f, palette::gold, 20);
    });
    arrow.addChild("Ring").add<MeshRenderer>(ring, Material{.lit = false}).castsShadow = false;
    // The paths are the names of the two children above. First and last keys are equal, so the
    // loop has no jump; the ring is smallest when the pointer is highest.
    motion::play(arrow, Clip{.name = "bob", .length = 0.9f, .loop = true}
                            .position("Pointer", {{0, {0, 0.7f, 0}}, {0.45f, {0, 1.3f, 0}}, {0.9f, {0, 0.7f, 0}}})
                            .uniformScale("Ring", {{0, 1}, {0.45f, 0.85f}, {0.9f, 1}}));
    root.add<ArrowQuestCollider>()._arrow = arrow;
    return root;
}

void addSetting(Object& scene) {
    using enum ResursTypeEnum;
    auto& setting = scene.addChild("ArcadeSetting").add<ArcadeSetting>();
    // Assigns only the ArcadeTuning part of the setting; the lists below belong to the rest and
    // are filled separately.
    static_cast<ArcadeTuning&>(setting) = readJsonAsset<ArcadeTuning>("town/tuning.json");
    for (const ResursTypeEnum type : {wood, rock, woodBoard, arcadeMoney, mainMoney, MoneyCoin})
        setting.ImageListForResurs.push_back({type, loadPicture(iconOf(type)), colors::white});
    // Replaces the whole list with one entry, and adds the arrow to the scene on the way.
    setting.IconForQuest = {{loadPicture("icons/town"), ArcadeSetting::defaultQuestCode, addQuestArrow(scene)}};
}

void addCamera(Object& scene) {
    Object& object = scene.addChild("Main Camera", cameraOffset, euler(cameraPitch, 0, 0));
    object.tag = "MainCamera";
    auto& camera = object.add<Camera>();
    camera.fieldOfView = 46;
    camera.nearPlane = 5;
    camera.farPlane = farthestSeen;
    // Draws each layer but the one kept for the figure in the shop's window.
    camera.cullingMask = ~layerBit(layers::ShopPreview);
    auto& follow = object.add<CameraFollow>();
    follow._offsetToArrow = cameraOffset;
    follow._easeFlyResursPart = Ease::InOutSine;
    follow._timeToArrowMove = 0.7f;
    follow._timeWaitFollowToArrow = 1.2f;
}

void buildTown(Object& scene) {
    auto& controller = scene.addChild("ArcadeGameController").add<ArcadeGameController>();
    addSetting(scene);
    scene.addChild("MaxAdsArcade").add<MaxAdsArcade>();
    scene.addChild("TimerForAds").add<TimerForAds>();
    scene.addChild("TimeToPlay").add<TimeToPlayAllTimeInner>();
    scene.addChild("SoundControllerArcade").add<SoundControllerArcade>();
    soundBack(scene, Music::Town);

    addLand(scene);
    addCamera(scene);
    addHero(scene, controller);
    addResources(scene);
    addShootingRange(scene);
    Object& builds = scene.addChild("builds");
    addPlots(builds);
    addWays(builds);
    // The setting is found by its type and passed on as its ArcadeTuning base, so addSetting must
    // have run.
    addMarket(builds, scene.getInChildren<ArcadeSetting>());

    auto& quests = scene.addChild("QuestController").add<QuestController>();
    // Targets are looked up by name, so whatever a quest points at must be added above this line.
    quests._questsDataSettingStart = readQuests(scene, scene.addChild("QuestTargets"));
    addMainScreen(scene, controller, quests);
}

} // namespace

void registerTown() {
    registerSites();
    registerHouses();
    registerWorks();
    // buildTown is only handed over here, so registering the town reads neither its plan nor its
    // quests through this function.
    registerScene(townBuildIndex, StaticSetting::ArcadeScreenName, buildTown);
}

} // namespace dustmark::arcade
