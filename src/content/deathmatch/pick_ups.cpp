/*
 * Builds the shotgun, machine gun and health pick-ups on one common body, and the spawner that is
 * given the weapon templates and the points. The body is a halo, a leaning token and a trigger,
 * with a PowerUpItem that the weapon builders then fill in; the health pack leaves that item as it
 * was created. Meshes are cached by name, so whatever varies between pick-ups must be in the name
 * or in the material.
 */
#include "content/deathmatch/parts.h"
#include "content/kit/effects/effects.h"
#include "content/kit/modelling/model.h"
#include "content/kit/widgets/widgets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/core/rotat_object.h"
#include "game/deathmatch/power_ups.h"

namespace dustmark::Deathmatch {

using namespace kit;

namespace {

constexpr float reach = 1;

/// A glowing ring on the ground, a metre below the pick-up.
void addHalo(Object& root, Color color) {
    // Drawn in white and tinted by the material, which lets one cached mesh serve pick-ups of
    // every colour.
    const MeshPtr mesh = cachedMesh("Pick-up halo", [](Model& m) {
        m.pen.variation = 0;
        m.ring({}, 0.8f, 0.68f, 0.02f, colors::white, 20);
        m.cylinder({}, 0.68f, 0.01f, colors::white.withAlpha(0.3f), 20);
    });
    const Material shining{.color = color, .blend = Blend::Alpha, .lit = false};
    root.addChild("Halo", axis::up * -0.9f).add<MeshRenderer>(mesh, shining).castsShadow = false;
}

/// A square of that side, `depth` behind the token's face.
Object& addPicture(Object& token, std::string name, std::string_view picture, Color color, float side, float depth) {
    // A square of side 1, shared by rays and icons; the holder's scale gives each its size.
    const MeshPtr square = cachedMesh("Pick-up picture", [](Model& m) { m.picture({}, Vec2{1}); });
    const Material flat{.color = color, .texture = loadPicture(picture), .blend = Blend::Alpha, .lit = false};
    Object& holder = token.addChild(std::move(name), axis::forward * depth);
    holder.add<MeshRenderer>(square, flat).castsShadow = false;
    holder.setLocalScale(side);
    return holder;
}

void addDisc(Object& token, std::string_view icon, Color color) {
    // The colour is baked into the mesh but is not in the cache name, so an icon must always come
    // with the same colour.
    const MeshPtr mesh = cachedMesh("Pick-up disc " + std::string{icon}, [color](Model& m) {
        m.pen.variation = 0;
        // Held in a variable so that the turn still applies to both shapes below.
        const auto upright = m.at({}, {90, 0, 0});
        m.ring({}, 0.66f, 0.58f, 0.02f, ink::cream, 24);
        // Reaches 0.01 under the ring, whose inner radius is 0.58, so no gap shows between them.
        m.cylinder({}, 0.59f, 0.01f, color, 24);
    });
    token.addChild("Disc").add<MeshRenderer>(mesh, Material{.lit = false}).castsShadow = false;
}

/// The icon that the charges will have on the hero's bar, on a token that leans towards the camera and throbs.
PowerUpItem& buildPickUp(Object& root, std::string_view icon, Color color) {
    addHalo(root, color);
    // Lean and throb belong to the token alone; halo and trigger hang on the root and keep still.
    Object& token = root.addChild("Token", {}, euler(52, 0, 0));
    // Rays at 0.05, disc at 0 and icon at -0.05 are stacked from back to front, which keeps the
    // flat pictures from lying in one plane.
    auto& turning = addPicture(token, "Rays", "skin/rays", color, 2.5f, 0.05f).add<RotatObject>();
    turning.axis = RotatObject::Axis::z;
    turning._speedRotation = 0.6f;
    addDisc(token, icon, color);
    addPicture(token, "Icon", icon, colors::white, 1.05f, -0.05f);
    motion::play(token, motion::pulse());
    root.layer = layers::IgnoreRays;
    root.add<Collider>(SphereShape{reach}).isTrigger = true;
    return root.add<PowerUpItem>();
}

void buildShotgun(Object& root) {
    PowerUpItem& item = buildPickUp(root, "icons/shells", ink::purple);
    item.bulletsNumber = 6;
    item.damageMultiplyer = 1;
    item.angle = 12;
    // Slower than the 2.5 that addHero gives the hero, while the bullets fly faster, 24 against
    // 20.
    item.fireRate = 1.7f;
    item.bulletSpeedHero = 24;
}

void buildMachineGun(Object& root) {
    PowerUpItem& item = buildPickUp(root, "icons/gatling", ink::blue);
    item.bulletsNumber = 6;
    item.damageMultiplyer = 1;
    // Faster than the hero's own 2.5. The angle is not set here, just as the shotgun leaves
    // fireRateInOneShot alone.
    item.fireRate = 4;
    item.fireRateInOneShot = 10;
    item.bulletSpeedHero = 24;
}

} // namespace

Template healthPack() {
    return {"Health pack", [](Object& root) { buildPickUp(root, "icons/health", ink::green); }};
}

void addPowerUps(Object& sceneTop, Object& pickUpPoints) {
    auto& spawner = sceneTop.addChild("SuperPowerSpawner").add<SuperPowerSpawner>();
    spawner.spawnPointsContainer = pickUpPoints;
    spawner.shotgunPowerPrefab = {"Shotgun", buildShotgun};
    spawner.machineGunPowerPrefab = {"Machine gun", buildMachineGun};
    spawner.healthVFXPrefab = {"Healing", [](Object& root) { oneShotEffect(root, Effect::Heal); }};
}

} // namespace dustmark::Deathmatch
