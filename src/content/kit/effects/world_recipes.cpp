/*
 * Composes the effects of the world around the figures, from chips and dust to fire and snow. A
 * recipe asks `Layers` for a style, passes the system through `scattered`, `outwards` or `stream`,
 * and then overrides single fields. These helpers return the system they were given, so calls can
 * be nested and a field set on the result.
 */
#include "content/kit/effects/recipes.h"

namespace dustmark::kit::effects {

void chips(Layers& layers, Piece piece, Span size, Color light, Color dark) {
    scattered(layers.pieces(piece, {9, {0.5f, 0.8f}, {1.5f, 3.2f}, size, light, dark}), 0.15f, 3.2f);
    // The dust takes the chips' light colour, moved 60% towards smoke, so one recipe serves both
    // wood and stone.
    scattered(layers.puffs({4, {0.3f, 0.5f}, {1, 2}, {0.2f, 0.36f}, lerp(light, smoke, 0.6f)}), 0.15f, 0.5f);
    layers.sprites("burst", {1, 0.12f, 0, 0.7f, palette::cream});
}

void footDust(Layers& layers) {
    outwards(layers.puffs({5, {0.35f, 0.55f}, {0.5f, 1.2f}, {0.2f, 0.36f}, dust, darkDust}), 0.12f, 0.5f);
}

void hoofDust(Layers& layers) {
    ParticleSystem& cloud = layers.puffs({0, {0.5f, 0.95f}, {0.3f, 1}, {0.35f, 0.7f}, dust, darkDust});
    // Nothing per second and six puffs per unit travelled: two units give twelve, standing still
    // none. `stream` is still needed to start the layer and keep it running.
    stream(outwards(cloud, 0.25f, 0.8f), 0).ratePerDistance = 6;
}

void buildDust(Layers& layers) {
    ParticleSystem& ring = layers.puffs({26, {0.6f, 1}, {4, 6.5f}, {0.6f, 1.15f}, smoke, dust});
    outwards(ring, 1.2f, 1);
    // Slower than the ring but lifted five times as fast, so it fills the middle with a rising
    // cloud.
    scattered(layers.puffs({8, {0.5f, 0.9f}, {1.5f, 3}, {0.6f, 1.1f}, smoke, dust}), 1.1f, 5);
    const Spray offcuts{8, {0.7f, 1}, {2, 4}, {0.25f, 0.45f}, palette::paleWood, palette::wood};
    outwards(layers.pieces(Piece::Splinter, offcuts), 1, 6.5f);
    outwards(layers.sprites("sparkle", {9, {0.6f, 1}, {2, 6}, {0.35f, 0.6f}, hotFlame, yellowFlame}), 1.2f, 9);
}

void coinSparkle(Layers& layers) {
    const Spray glints{9, {0.4f, 0.75f}, {1.2f, 3}, {0.2f, 0.42f}, colors::white, yellowFlame};
    scattered(layers.sprites("sparkle", glints), 0.2f, 1.4f);
    const Spray coins{7, {0.55f, 0.8f}, {1, 2.2f}, {0.15f, 0.21f}, palette::gold, rgb(0xFFAE1F)};
    scattered(layers.pieces(Piece::Coin, coins), 0.1f, 4);
    layers.wave("glow", 1.7f, 0.35f, rgb(0xFFD45E, 0.85f));
}

void confetti(Layers& layers) {
    // A system has only two colours to choose from, so each colour gets a layer: 5 x 18 = 90
    // scraps. `emit` on the returned system gives only those of the first colour.
    for (const Color color : {rgb(0xFF4B3E), rgb(0xFFD02E), rgb(0x2FB8F0), rgb(0x58D858), rgb(0xFF7AD0)}) {
        const Spray scraps{18, {1.6f, 2.4f}, {2, 6}, {0.12f, 0.2f}, color, lerp(color, colors::white, 0.25f)};
        ParticleSystem& paper = scattered(layers.pieces(Piece::Paper, scraps), 0.2f, 8);
        paper.drag = 3;
        paper.gravity = 0.55f;
    }
}

void chimneySmoke(Layers& layers) {
    ParticleSystem& plume = layers.puffs({0, {2.6f, 3.4f}, 0.12f, {0.55f, 0.9f}, smoke, rgb(0xD2CECB)});
    // Replaces the whole drift, so it must come after `scattered`, which writes its y. Four puffs
    // a second living about 3 seconds keep some twelve in the air.
    stream(scattered(plume, 0.08f), 4).drift = {0.28f, 0.95f, 0.08f};
    plume.sizeOverLife = {{0, 0.25f}, {0.55f, 1}, {0.8f, 0.75f}, {1, 0}};
    // With neither drag nor gravity the drift alone carries the plume, about 2.85 units up in 3
    // seconds.
    plume.drag = plume.gravity = 0;
    plume.spin = {10, 35};
}

void campFire(Layers& layers) {
    ParticleSystem& fire = layers.flames({0, {0.5f, 0.8f}, 0.08f, {0.3f, 0.48f}, rgb(0xFFF268), rgb(0xFFD21E)});
    stream(outwards(fire, 0.18f, 0.6f), 36).sizeOverLife = {{0, 0.6f}, {0.15f, 1}, {1, 0}};
    fire.emitterPosition.y = 0.15f;
    fire.drag = 0.5f;
    fire.gravity = -0.25f;

    ParticleSystem& embers = layers.sprites("dot", {0, {0.7f, 1.4f}, 0.5f, {0.035f, 0.06f}, hotFlame, palette::flame});
    stream(scattered(embers, 0.2f, 1.7f), 7).drag = 0.4f;
    ParticleSystem& wisps = layers.puffs({0, {1.1f, 1.6f}, 0.2f, {0.16f, 0.3f}, smoke, greySmoke});
    stream(scattered(wisps, 0.1f, 0.8f), 3).emitterPosition.y = 0.95f;
    wisps.drag = 1.5f;

    ParticleSystem& halo = layers.sprites("glow", {0, 0.6f, 0, {1.7f, 2.1f}, rgb(0xFF8A2A, 0.14f)});
    // Five a second, each living 0.6, means three glows overlap; as each fades in and out, none is
    // seen to pop.
    stream(halo, 5).material.blend = Blend::Additive;
    halo.emitterPosition.y = 0.5f;
    halo.nearer = 1;
    halo.sizeOverLife = {{0, 1}};
    halo.alphaOverLife = {{0, 0}, {0.5f, 1}, {1, 0}};
}

void snowfall(Layers& layers) {
    constexpr float height = 14;
    // Flakes appear at every height, so that it is snowing from the first frame.
    ParticleSystem& flakes = layers.sprites("dot", {600, {2, 6}, {0, 0.5f}, {0.1f, 0.2f}});
    stream(flakes, 190).emitter = ParticleSystem::Emitter::Box;
    // The layer loops, and an endless duration keeps the opening burst of 600 from coming round
    // again.
    flakes.duration = infinity;
    // Flakes live 4 seconds on average, so 190 a second settle at about 760. At the start, burst
    // and stream together would pass 900 after some 1.6 seconds, before the first flakes die.
    flakes.maxParticles = 900;
    flakes.boxSize = {40, height, 60};
    // The box is centred on the emitter, so half its height puts its floor at the object.
    flakes.emitterPosition.y = height / 2;
    flakes.drift = {0.45f, -1.3f, -0.25f};
    flakes.drag = 0;
    flakes.sizeOverLife = {{0, 0}, {0.1f, 1}, {0.85f, 1}, {1, 0}};
}

} // namespace dustmark::kit::effects
