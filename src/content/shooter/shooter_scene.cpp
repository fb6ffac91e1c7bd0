/*
 * Registers one scene per biome and one template per contract level, and builds the scenes when
 * they are asked for. The scenes differ by climate only: gates, level manager, services, sounds,
 * hero, camera, emitters and canvas are put together in the same way. The entry gates come first
 * because the level manager and the hero refer to them. The levels are not part of a scene; they
 * are registered under their paths and read from their assets when their templates are built.
 */
#include "content/shooter/shooter_scene.h"

#include "content/kit/effects/effects.h"
#include "content/kit/effects/layers.h"
#include "content/kit/sounds/sounds.h"
#include "content/shooter/parts.h"
#include "content/topdown/fighters.h"
#include "content/topdown/stage.h"
#include "engine/scene/scene.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/core/static_setting.h"
#include "game/shooter/audio_manager.h"
#include "game/shooter/camera_follow_shooter.h"
#include "game/shooter/emitters.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/level_list.h"
#include "game/shooter/level_manager.h"
#include "game/shooter/particle_manager.h"

namespace dustmark::shooter {

namespace {

struct Biome {
    const char* scene;
    const char* climate;
};

// In the order of `LevelList::BiomTypes`.
constexpr Biome biomes[] = {{"shooter_desert", "desert"}, {"shooter_green", "ranch"}, {"shooter_snow", "snow"}};

constexpr float cameraPitch = 50, cameraFieldOfView = 40;
constexpr float closeDistance = 27, farDistance = 30;
/// The middle of the picture lies this far ahead of the hero.
constexpr float lookAhead = 2.8f;

Object& addEntry(Object& sceneTop, const kit::Climate& climate) {
    Object& gates = sceneTop.addChild("EnterGates");
    // The gate goes in before the start point, because its leaves have to hang under child 0 of
    // `gates`.
    buildGate(gates, climate, true);
    // Just outside the gates, which stand at z = 0.
    gates.addChild("StartPoint", {0, 0, -1.2f});
    return gates;
}

void addHero(Object& sceneTop, Object& startPoint) {
    auto& hero = sceneTop.addChild("Hero").add<HeroControllerShooter>();
    topdown::outfitHero(hero);
    hero._heroSpawm = startPoint;
    hero.shootingParts.bulletPrefab = heroBullet();
    // Set after `outfitHero`, so these values hold over anything it may set.
    hero.heroHealth = 200;
    hero.fireRate = 2.8f;
    hero.critMultiplier = 2;
}

void addCameraRig(Object& sceneTop, const kit::Climate& climate) {
    // The unit vector from the point looked at back to the camera. Since it runs opposite to the
    // view, a change of distance zooms without shifting the middle of the picture. At a pitch of
    // 50 degrees and a distance of 30 the camera is about 23 up and 19 behind.
    const Vec3 back = euler(cameraPitch, 0, 0) * -axis::forward;
    Object& rig = sceneTop.addChild("CameraRig", axis::forward * lookAhead);
    auto& follow = rig.add<CameraFollowShooter>();
    follow.camClosePos = back * closeDistance;
    follow.camFarPos = back * farDistance;
    // The camera starts at the far position, with the same pitch that `back` was worked out from;
    // a different pitch here would move the picture off the rig's origin.
    topdown::addCamera(rig, follow.camFarPos, cameraPitch, cameraFieldOfView);
    if (climate.snowy())
        kit::addEffect(rig, "Snowfall", kit::Effect::Snowfall);
}

void addEmitters(Object& sceneTop) {
    // This object is also the plane that dropped coins land on, so its height matters.
    Object& floor = sceneTop.addChild("ParticleManager", axis::up * topdown::coinFloor);
    floor.add<ParticleManager>().particleSystemPrefabs = {
        {topdown::coins(), ParticleManager::ParticleTypes::Money},
        {topdown::coins(), ParticleManager::ParticleTypes::ChestMoney}};

    // One coin system that lives in the scene from the start, unlike the prefabs above, which are
    // handed over as templates.
    Object& dropped = instantiate(topdown::coins(), floor);
    dropped.get<ParticleSystem>().collisionPlane = floor;
    dropped.add<EmitParticleSystem>();

    Object& dust = sceneTop.addChild("Dust");
    const kit::effects::Spray puff{.lifetime = {0.5f, 0.7f}, .speed = 2, .size = {0.9f, 1.3f}, .color = rgb(0xD9D2C4)};
    kit::effects::scattered(kit::effects::Layers{dust}.puffs(puff), 0.3f, 1.5f);
    dust.add<DustParticle>();
}

void buildScene(Object& sceneTop, const kit::Climate& climate) {
    // Has to come before the manager and the hero, which keep references to the gates and to their
    // "StartPoint".
    Object& entry = addEntry(sceneTop, climate);
    auto& manager = sceneTop.addChild("LevelManager").add<LevelManager>();
    manager.enterGates = entry;
    manager.navBakeFolders = {entry};
    sceneTop.addChild("LevelList").add<LevelList>().contractsList = LevelList::readContracts();

    topdown::addServices(sceneTop);
    kit::soundBack(sceneTop, kit::Music::TopDown);
    sceneTop.addChild("AudioManager").add<AudioManager>().soundsList = topdown::soundEntries();
    sceneTop.addChild("Footsteps").add<SoundControllerArcade>();
    addHero(sceneTop, entry.child("StartPoint"));
    addCameraRig(sceneTop, climate);
    addEmitters(sceneTop);
    addCanvas(sceneTop);
}

} // namespace

void registerScenes() {
    int buildIndex = StaticSetting::RovantaBuildIndexStart;
    // Build indices run on from the start value in the order of `biomes`: the desert gets the
    // start itself, the green scene start + 1 and the snow start + 2. Reordering the array
    // therefore changes which scene an index opens.
    for (const Biome& biome : biomes)
        registerScene(buildIndex++, biome.scene,
                      [biome](Object& sceneTop) { buildScene(sceneTop, kit::climateNamed(biome.climate)); });

    for (const LevelList::Contracts& contract : LevelList::readContracts())
        for (const std::string& level : contract.levels)
            registerTemplate(LevelList::CutPath(level),
                             [name = LevelList::CutPathForAnalytics(level)](Object& root) { buildLevel(root, name); });
}

} // namespace dustmark::shooter
