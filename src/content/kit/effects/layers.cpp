/*
 * Makes the particle systems that the recipes are composed of. `add` finds a holder and copies the
 * spray's numbers, then a style method sets mesh, material, curves and forces on top. Some styles
 * start from another one and override parts of it. The free functions then choose where particles
 * start and whether they keep coming. All of them write plain fields, so the last write wins and
 * adjustments must follow the style call.
 */
#include "content/kit/effects/layers.h"

#include "content/kit/modelling/model.h"

namespace dustmark::kit::effects {
namespace {

// Every mesh is about one unit across, and white where the particle's colour is to show.

MeshPtr puffMesh(float size) {
    const bool isSmall = size < 0.6f; // these come by the hundred, and their corners hardly show
    // Only two meshes exist, whatever the sizes asked for: the particle's own size scales them.
    // Foot dust of up to 0.36 gets the small one, building dust of up to 1.15 the other.
    return cachedMesh(isSmall ? "Small puff" : "Puff", [isSmall](Model& m) {
        const auto soft = m.glowing(0.72f); // smoke has no dark side
        m.pen.variation = 0;
        m.ball({}, 0.5f, colors::white, isSmall ? 8 : 10);
    });
}

MeshPtr flameMesh() {
    return cachedMesh("Flame", [](Model& m) {
        m.pen.variation = 0.06f;
        m.ball({}, 0.5f, colors::white, 8);
    });
}

// Three shells that meet at equal radii, 0.11 at both joints, so no gap shows. It starts at the
// origin and is one unit long, so the particle's size is the length of the flame.
MeshPtr blazeMesh() {
    return cachedMesh("Blaze", [](Model& m) {
        const auto alongZ = m.at({}, {90, 0, 0});
        m.lathe({}, {{0.03f, 0}, {0.11f, 0.16f}}, rgb(0xFFFBE0), 6);
        m.lathe({}, {{0.11f, 0.16f}, {0.16f, 0.36f}, {0.11f, 0.6f}}, rgb(0xFFD84A), 6);
        m.lathe({}, {{0.11f, 0.6f}, {0, 1}}, rgb(0xFF9A24), 6);
    });
}

// One mesh for each kind, cached under its number. Splinter and coin start half their height below
// the origin, so that they tumble about their middle.
MeshPtr pieceMesh(Piece piece) {
    return cachedMesh("Piece " + std::to_string(static_cast<int>(piece)), [piece](Model& m) {
        const auto bright = m.glowing(piece == Piece::Chunk || piece == Piece::Splinter ? 0.2f : 0.6f);
        switch (piece) {
        case Piece::Chunk: m.rock({}, {0.5f, 0.38f, 0.45f}, colors::white); break;
        case Piece::Splinter: m.taperedBox({0, -0.5f, 0}, {0.3f, 0.14f}, {0.1f, 0.06f}, 1, colors::white); break;
        case Piece::Shard: m.sheet({{-0.35f, -0.4f, 0}, {0, 0.6f, 0}, {0.3f, -0.2f, 0}}, colors::white); break;
        case Piece::Paper: m.box({}, {1, 0.55f, 0.02f}, colors::white); break;
        case Piece::Coin: m.cylinder({0, -0.07f, 0}, 0.5f, 0.14f, colors::white); break;
        }
    });
}

} // namespace

// The first call uses the object itself and later ones a new child, so the order of a recipe's
// calls decides which system `first` gives.
ParticleSystem& Layers::add(std::string name, const Spray& spray) {
    Object& holder = _first ? _object.addChild(std::move(name)) : _object;
    holder.layer = _object.layer;
    auto& system = holder.add<ParticleSystem>();
    if (!_first)
        _first = &system;
    system.playOnEnable = false;
    // Without a count there is no burst, and nothing appears until `stream` or the recipe sets a
    // rate.
    if (spray.count > 0)
        system.bursts = {{0, spray.count}};
    // Lasts as long as the longest-lived particle: a lifetime of 0.5 to 0.8 gives 0.8.
    system.duration = spray.lifetime.high;
    system.lifetime = spray.lifetime;
    system.speed = spray.speed;
    system.size = spray.size;
    system.color = spray.color;
    system.otherColor = spray.otherColor;
    return system;
}

ParticleSystem& Layers::puffs(const Spray& spray) {
    ParticleSystem& system = add("Puffs", spray);
    system.mesh = puffMesh(spray.size.high);
    system.material = {};
    // A puff of size 1 starts at 0.35, is full grown after 35% of its life and then shrinks to
    // nothing, so it never vanishes abruptly.
    system.sizeOverLife = {{0, 0.35f}, {0.12f, 0.8f}, {0.35f, 1}, {0.7f, 0.7f}, {1, 0}};
    system.spin = {20, 90};
    system.drag = 4;
    system.gravity = -0.15f;
    return system;
}

ParticleSystem& Layers::flames(const Spray& spray) {
    ParticleSystem& system = puffs(spray);
    system.mesh = flameMesh();
    system.material.lit = false;
    system.endColor = rgb(0xFF4A0A);
    return system;
}

ParticleSystem& Layers::pieces(Piece piece, const Spray& spray) {
    ParticleSystem& system = add("Pieces", spray);
    system.mesh = pieceMesh(piece);
    system.material = {};
    // Full size for three quarters of its life: a piece that lives 0.8 seconds starts to shrink at
    // 0.6.
    system.sizeOverLife = {{0.75f, 1}, {1, 0}};
    system.spin = {250, 700};
    system.gravity = 1.3f;
    system.drag = 0.6f;
    return system;
}

ParticleSystem& Layers::sparks(const Spray& spray) {
    ParticleSystem& system = sprites("spark", spray);
    system.sizeOverLife = {{0.4f, 1}, {1, 0}};
    system.stretch = 0.04f;
    system.gravity = 0.7f;
    system.drag = 2.5f;
    return system;
}

ParticleSystem& Layers::sprites(std::string_view picture, const Spray& spray) {
    ParticleSystem& system = add(std::string{picture}, spray);
    system.material.texture = loadPicture("effects/" + std::string{picture});
    system.material.fogged = false;
    system.sizeOverLife = {{0, 0.55f}, {0.25f, 1}, {0.6f, 0.85f}, {1, 0}};
    system.drag = 4;
    return system;
}

ParticleSystem& Layers::wave(std::string_view picture, float size, float lifetime, Color color) {
    ParticleSystem& system = sprites(picture, {.count = 1, .lifetime = lifetime, .size = size, .color = color});
    system.sizeOverLife = {{0, 0.3f}, {0.35f, 0.8f}, {1, 1}};
    // Stays opaque for the first 30% and then fades while still growing, so it needs no shrinking
    // at the end.
    system.alphaOverLife = {{0.3f, 1}, {1, 0}};
    system.nearer = size / 2;
    return system;
}

ParticleSystem& Layers::blaze(float length, float lifetime) {
    ParticleSystem& system = add("Blaze", {.count = 1, .lifetime = lifetime, .size = {length * 0.85f, length}});
    system.mesh = blazeMesh();
    system.material = {.lit = false, .fogged = false};
    system.sizeOverLife = {{0, 0.75f}, {0.3f, 1}, {1, 0.4f}};
    // The flame has to move with the barrel and keep pointing along it, which world space or a
    // random turn would spoil.
    system.worldSpace = system.randomRotation = false;
    return system;
}

ParticleSystem& forwards(ParticleSystem& system, float spread, float radius) {
    system.emitter = ParticleSystem::Emitter::Cone;
    system.coneAngle = spread;
    system.radius = radius;
    return system;
}

ParticleSystem& scattered(ParticleSystem& system, float radius, float lift) {
    system.emitter = ParticleSystem::Emitter::Sphere;
    system.radius = radius;
    system.drift.y = lift;
    return system;
}

ParticleSystem& outwards(ParticleSystem& system, float radius, float lift) {
    // `scattered` sets the sphere, so the disc must be set after it. The turn by -90 points the
    // emitter's z upwards and lays the disc flat.
    scattered(system, radius, lift).emitter = ParticleSystem::Emitter::Disc;
    system.emitterAngles = {-90, 0, 0};
    return system;
}

ParticleSystem& stream(ParticleSystem& system, float perSecond) {
    // Undoes the `playOnEnable = false` of `add`. A rate of 0 is of use too, for a layer that
    // emits by distance.
    system.loop = system.playOnEnable = true;
    system.ratePerSecond = perSecond;
    return system;
}

} // namespace dustmark::kit::effects
