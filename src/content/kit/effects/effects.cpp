/*
 * Turns an `Effect` into particle systems on an object. `build` hands a `Layers` collector to the
 * recipe for that effect, the recipe adds its layers, and the first of them comes back as the
 * handle for the whole. `addEffect` and `oneShotEffect` both go through `effect` and differ only
 * in what they prepare or switch on around it. Bullet marks and tracers use no particle systems:
 * they put cached meshes on the object, and the tracer a trail as well.
 */
#include "content/kit/effects/effects.h"

#include "content/kit/effects/recipes.h"
#include "content/kit/modelling/model.h"

namespace dustmark::kit {
namespace {

// Each recipe has to add at least one layer, because `effect` then dereferences the pointer to the
// first.
void build(effects::Layers& layers, Effect kind) {
    using namespace effects;
    switch (kind) {
    case Effect::RifleFlash: return muzzleFlash(layers, 1);
    case Effect::PistolFlash: return muzzleFlash(layers, 0.72f);
    case Effect::CannonFlash: return cannonFlash(layers);
    case Effect::ImpactDust: return impactDust(layers);
    case Effect::WoodSplinters: return woodSplinters(layers);
    case Effect::MetalSparks: return metalSparks(layers);
    case Effect::HitPuff: return hitPuff(layers);
    case Effect::HeadShot: return headShot(layers);
    case Effect::Critical: return critical(layers);
    case Effect::Explosion: return explosion(layers);
    case Effect::GlassShards: return glassShards(layers);
    case Effect::WoodChips: return chips(layers, Piece::Splinter, {0.2f, 0.38f}, rgb(0xF0CE94), palette::wood);
    case Effect::StoneChips: return chips(layers, Piece::Chunk, {0.11f, 0.24f}, greySmoke, palette::darkStone);
    case Effect::FootDust: return footDust(layers);
    case Effect::BuildDust: return buildDust(layers);
    case Effect::CoinSparkle: return coinSparkle(layers);
    case Effect::Confetti: return confetti(layers);
    case Effect::Heal: return heal(layers);
    case Effect::FuseSparks: return fuseSparks(layers);
    case Effect::HoofDust: return hoofDust(layers);
    case Effect::SmokeTrail: return smokeTrail(layers);
    case Effect::Shield: return shield(layers);
    case Effect::ChimneySmoke: return chimneySmoke(layers);
    case Effect::CampFire: return campFire(layers);
    case Effect::Snowfall: return snowfall(layers);
    }
}

} // namespace

// The collector is gone on return, but the reference stays good for as long as the object keeps
// its system, since `Layers` only points at it.
ParticleSystem& effect(Object& object, Effect kind) {
    effects::Layers layers{object};
    build(layers, kind);
    return layers.first();
}

ParticleSystem& addEffect(Object& parent, std::string name, Effect kind, Vec3 position) {
    Object& child = parent.addChild(std::move(name), position);
    // This has to come before `effect`, because `Layers` copies the object's layer to each child
    // at the moment it makes it.
    child.layer = parent.layer;
    return effect(child, kind);
}

ParticleSystem& oneShotEffect(Object& object, Effect kind, ParticleSystem::WhenDone whenDone) {
    ParticleSystem& first = effect(object, kind);
    // Only the first system gets `whenDone`, so the end of the effect is dealt with once and not
    // by each layer.
    first.whenDone = whenDone;
    // `Layers::add` leaves `playOnEnable` off, so it is turned on here for the further layers too.
    for (ParticleSystem* system : object.allInChildren<ParticleSystem>())
        system->playOnEnable = true;
    return first;
}

MeshRenderer& bulletMark(Object& object, float size) {
    // The size is part of the cache name because it is built into the mesh; marks of one size
    // share a mesh.
    const MeshPtr square = cachedMesh("Bullet mark " + std::to_string(size), [size](Model& m) {
        constexpr float clearance = 0.015f; // keeps it from flickering in the wall
        const auto facingZ = m.at({0, 0, clearance}, {0, 180, 0});
        m.picture({}, Vec2{size});
    });
    auto& renderer = object.add<MeshRenderer>(
        square, Material{.texture = loadPicture("effects/bullet_mark"), .blend = Blend::Alpha});
    renderer.castsShadow = false;
    return renderer;
}

Trail& tracer(Object& object, Color color, float width) {
    const MeshPtr slug = cachedMesh("Tracer " + std::to_string(width), [width](Model& m) {
        const auto alongZ = m.at({}, {90, 0, 0}, Vec3{width});
        // Pairs of radius and height, scaled by `width` and laid along z. At 0.09 the tail reaches
        // 0.45 behind the object and the tip 0.09 ahead.
        m.lathe({}, {{0, -5}, {0.55f, -0.4f}, {0.42f, 0.4f}, {0, 1}}, colors::white, 6);
    });
    const Material hot{.color = lerp(color, colors::white, 0.6f), .lit = false, .fogged = false};
    object.add<MeshRenderer>(slug, hot).castsShadow = false;

    auto& trail = object.add<Trail>();
    trail.lifetime = 0.14f;
    trail.width = width * 1.5f;
    trail.widthCurve = {{0, 1}, {1, 0.2f}};
    trail.startColor = color;
    // The same colour at zero alpha, so that the streak fades without changing hue.
    trail.endColor = color.withAlpha(0);
    trail.material.texture = loadPicture("effects/streak");
    trail.material.fogged = false;
    return trail;
}

} // namespace dustmark::kit
