/*
 * Registers the arena and describes how its scene is put together. buildScene adds the managers
 * and shared services first, then the grounds, whose points feed the roster and the pick-ups, then
 * the hero, and last the markers and the canvas. The camera's distance is shared with the sound
 * settings, so changing the view also changes what is heard.
 */
#include "content/deathmatch/arena_scene.h"

#include "content/deathmatch/parts.h"
#include "content/kit/sounds/sounds.h"
#include "content/topdown/fighters.h"
#include "content/topdown/stage.h"
#include "engine/scene/scene.h"
#include "game/core/static_setting.h"
#include "game/deathmatch/audio_manager.h"
#include "game/deathmatch/camera_follow.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/game_manager.h"
#include "game/deathmatch/level_manager.h"
#include "game/deathmatch/particle_manager.h"

namespace dustmark::Deathmatch {

namespace {

// The hero picks his targets in the middle of this picture, which reaches about as far as a bot sees.
constexpr float cameraPitch = 52, cameraFieldOfView = 36, cameraDistance = 33;
/// A fight is no longer heard when it is this much farther from the camera than the hero is.
constexpr float earshot = 12;

/// The rig begins on the hero's start point.
Object& addCameraRig(Object& sceneTop) {
    Object& rig = sceneTop.addChild("CameraRig");
    rig.add<CameraFollow>();
    // Steps back from the rig against the line of sight, so the camera looks straight at it: 33 at
    // 52 degrees is about 26 up and 20 back.
    topdown::addCamera(rig, euler(cameraPitch, 0, 0) * -axis::forward * cameraDistance, cameraPitch, cameraFieldOfView);
    return sceneTop.addChild("HeroStartPoint", rig.localPosition());
}

void addSound(Object& sceneTop) {
    kit::soundBack(sceneTop, kit::Music::Arena);
    auto& sounds = sceneTop.addChild("AudioManager").add<AudioManager>();
    sounds.soundsList = topdown::soundEntries();
    // The hero is as far from the camera as this, so his own sounds lose nothing to distance,
    // while a fight fades out by 33 + 12 = 45.
    sounds.minDistance = cameraDistance;
    sounds.maxDistance = cameraDistance + earshot;
    // Only these three depend on distance, and they are matched by exact name: a renamed sound
    // would silently drop out.
    for (SoundTable::Sounds& entry : sounds.soundsList)
        if (entry.name == "Hero revolver shot" || entry.name == "Enemy hit" || entry.name == "Bullet hit wall")
            entry.spatialBlend = 1;
}

void addRoster(Object& sceneTop, const Grounds& grounds) {
    auto& roster = sceneTop.addChild("EnemyManager").add<EnemyManager>();
    roster.enemyPrefabList = botTemplates();
    roster.spawnPoints = grounds.spawnPoints;
    roster.walkingPointsCenter = sceneTop.addChild("FightZone");
    for (Object* point : grounds.zonePoints.childrenView())
        roster.points.push_back(point);
}

void buildScene(Object& sceneTop) {
    sceneTop.addChild("LevelManager").add<LevelManager>();
    sceneTop.addChild("GameManager").add<GameManager>();
    topdown::addServices(sceneTop);
    addSound(sceneTop);
    addWardrobe(sceneTop);

    const Grounds grounds = addGrounds(sceneTop);
    // The rig is built first, but what reaches addHero is the start point that addCameraRig
    // returns.
    addHero(sceneTop, addCameraRig(sceneTop));
    addRoster(sceneTop, grounds);
    addPowerUps(sceneTop, grounds.pickUpPoints);
    sceneTop.addChild("ParticleManager", axis::up * topdown::coinFloor).add<ParticleManager>().particleSystemPrefabs = {
        {topdown::coins()}};

    addEdgeMarkers(sceneTop);
    addCanvas(sceneTop);
}

} // namespace

void registerArena() {
    registerBullets();
    registerScene(StaticSetting::IOBuildIndexStart, "deathmatch", buildScene);
}

} // namespace dustmark::Deathmatch
