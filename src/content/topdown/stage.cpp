/*
 * Prepares what a match takes place in: shared services, collision rules, the camera, the solid
 * surroundings and the table of sounds. The battlefield is built by the scenery kit and then
 * adjusted, so that low walls stop shots as tall ones do. Barriers use the same height as those
 * walls. The functions keep no state between them, but the collision rules go straight to the
 * physics module and not to the object passed in.
 */
#include "content/topdown/stage.h"

#include "content/kit/shakes.h"
#include "content/topdown/fighters.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"
#include "game/core/time_to_play_all_time_inner.h"
#include "game/services/max_ads.h"
#include "game/services/timer_for_ads.h"
#include "game/topdown/health_bar_gr.h"

namespace dustmark::topdown {

namespace {

constexpr float wallHeight = 2.6f;
// What is lower than this is a floor.
constexpr float lowestObstacle = 0.4f;

// Only the collider grows; the visible wall keeps its size. The collider must be a box, since
// `std::get` throws on any other shape, and it is taken to be centred on the object.
void raiseToWallHeight(Object& wall) {
    auto& collider = wall.get<Collider>();
    const Vec3 size = std::get<BoxShape>(collider.shape()).size;
    const float top = wall.localPosition().y + size.y / 2;
    // The second test also keeps walls that are already taller from being shrunk.
    if (top < lowestObstacle || top >= wallHeight)
        return;
    // Growing a box moves both its ends, so the centre goes up by half the rise to keep the bottom
    // in place. A wall 1 high centred at 0.5 has its top at 1 and rises by 1.6; its centre moves
    // up 0.8 and it spans 0 to 2.6.
    const float rise = wallHeight - top;
    collider.setShape(BoxShape{size + axis::up * rise}, axis::up * rise / 2.f);
}

/// With `variants`, the path is followed by the numbers from 1.
SoundTable::Sounds entry(std::string name, const std::string& path, float volume, int variants = 0) {
    SoundTable::Sounds sounds{.name = std::move(name), .volume = volume};
    if (variants == 0)
        sounds.audioClips = {loadSound("sound/" + path)};
    // "Explosions/explosion-" with 3 variants loads the names ending in -1, -2 and -3. With 0 the
    // loop does not run.
    for (int variant = 1; variant <= variants; ++variant)
        sounds.audioClips.push_back(loadSound(fmt::format("sound/{}{}", path, variant)));
    return sounds;
}

} // namespace

void registerTemplates() {
    registerTemplate(HealthBarGr::templatePath, buildHealthBar);
}

void addServices(Object& sceneTop) {
    sceneTop.addChild("MaxAds").add<MaxAds>();
    sceneTop.addChild("TimerForAds").add<TimerForAds>();
    sceneTop.addChild("TimeToPlay").add<TimeToPlayAllTimeInner>();

    for (const int living : {layers::Human, layers::HeroShooter, layers::HitLightLayer})
        physics::setLayersCollide(layers::DeadEnemy, living, false);
    for (const int passed : {layers::NotPhisiks, layers::DeadEnemy, layers::IgnoreRays})
        physics::setLayersCollide(layers::NotPhisiks, passed, false);
}

Camera& addCamera(Object& rig, Vec3 position, float pitch, float fieldOfView) {
    // The shake gets an object of its own, so it disturbs neither the movement of the rig above
    // nor the camera's offset below.
    Object& mount = rig.addChild("Shake");
    kit::camShake(mount);
    Object& eye = mount.addChild("Main Camera", position, euler(pitch, 0, 0));
    eye.tag = "MainCamera";
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.nearPlane = 2;
    camera.farPlane = 120;
    return camera;
}

void buildBattlefield(Object& parent, kit::Place place) {
    // `place` is a copy, so the caller's value keeps its backdrop.
    place.backdrop = false;
    kit::buildPlace(parent, place);
    Object& scenery = parent.child("Scenery");
    scenery.getInChildren<Lighting>().flashLayers = layerBit(layers::HitLightLayer);
    // Only direct children of "Scenery" named exactly "Wall" are raised.
    for (Object* child : scenery.childrenView())
        if (child->name == "Wall")
            raiseToWallHeight(*child);
}

// The box's length lies along its z axis, which `lookRotation` turns towards `to`. The points must
// differ, or there is no direction, and be equally high, or the barrier tilts. From (0, 0, 0) to
// (0, 0, 6) the centre is (0, 1.3, 3) and the length 6.
Object& addBarrier(Object& parent, Vec3 from, Vec3 to, float thickness, int layer) {
    Object& barrier = parent.addChild("Barrier", withY((from + to) / 2.f, wallHeight / 2), lookRotation(to - from));
    barrier.layer = layer;
    barrier.add<Collider>(BoxShape{{thickness, wallHeight, distance(from, to)}});
    return barrier;
}

// The names are the keys by which the modes ask for sounds, so their spelling must stay in step
// with that code. The two hit entries share clips and differ in volume.
std::vector<SoundTable::Sounds> soundEntries() {
    return {
        entry("Bullet hit wall", "Impact_walls/bullet_impact_", 0.25f, 4),
        entry("Hero revolver shot", "Hero_pistol/Revolver_shoot", 0.45f),
        entry("Hero riffle shot", "Hero_riffle/Riffle_shoot", 0.5f),
        entry("Explosions", "Explosions/explosion-", 0.7f, 3),
        entry("Enemy pistol shot", "Enemy_pistol/Enemy_revolver_", 0.4f, 2),
        entry("Enemy riffle shot", "Enemy_riffle/Enemy_rifle_", 0.4f, 2),
        entry("Hero hit", "Impact_hero/bullet_impact_body_flesh_", 0.7f, 3),
        entry("Enemy hit", "Impact_hero/bullet_impact_body_flesh_", 0.4f, 3),
        entry("Get coins", "Arcade_sounds/Get_coins", 0.25f),
        entry("Stone hit", "Topdown/Stone_break", 0.6f),
        entry("DynamitThrow", "Topdown/Dynamite_throw", 0.6f),
        entry("Get Power Up", "Topdown/Power_up", 0.7f),
        entry("Win", "other/win", 0.8f),
        entry("TimeTick", "Topdown/Time_tick", 0.7f),
        entry("FootStep", "Arcade_sounds/footstep_grass_run_0", 0.3f, 3),
        entry("RevolverReload", "Hero_pistol/Revolvers_close", 0.5f),
    };
}

} // namespace dustmark::topdown
