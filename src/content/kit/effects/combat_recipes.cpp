/*
 * Recipes for combat effects, each of which stacks particle systems in the Layers it is given. A
 * spray lists count, lifetime, speed, size and one or two colours, in that order. Helpers such as
 * forwards, scattered and stream then shape the emission and return the same system, so further
 * settings can be chained to them. Recipes with a count release a burst, while those with a count
 * of 0 rely on a rate.
 */
#include "content/kit/effects/recipes.h"

namespace dustmark::kit::effects {
namespace {

constexpr Color hitRed = rgb(0xE8362B);
constexpr Color darkHitRed = rgb(0xB01F22);
constexpr Color soot = rgb(0x4A4442);

// Scales both ends of a range: {0.6, 0.75} * 2.2 = {1.32, 1.65}. The factor must not be negative,
// or low would end up above high.
Span operator*(Span span, float factor) {
    return {span.low * factor, span.high * factor};
}

/// A comic-book star that the body it marks must not hide.
void slam(Layers& layers, float size, float lifetime, Color rim, Color core) {
    // The core is smaller and shorter-lived than the rim, so a coloured edge stays visible to the
    // end. For a size of 1.3 and a lifetime of 0.26 the core has 0.754 and 0.221.
    layers.sprites("burst", {1, lifetime, 0, size, rim}).material.onTop = true;
    layers.sprites("burst", {1, lifetime * 0.85f, 0, size * 0.58f, core}).material.onTop = true;
}

} // namespace

// The size scales lengths, speeds and particle sizes, but not counts or lifetimes, so a big flash
// is over as quickly as a small one.
void muzzleFlash(Layers& layers, float size) {
    ParticleSystem& star = layers.sprites("flash", {1, 0.1f, 0, Span{0.6f, 0.75f} * size});
    // Keeps the star on the muzzle if the gun moves during the flash.
    star.worldSpace = false;
    star.emitterPosition.z = 0.14f * size;
    layers.blaze(0.95f * size, 0.09f);
    forwards(layers.sparks({5, {0.1f, 0.22f}, Span{6, 13} * size, 0.055f * size, hotFlame, yellowFlame}), 20);
    ParticleSystem& cloud =
        layers.puffs({7, {0.35f, 0.65f}, Span{1, 4.5f} * size, Span{0.14f, 0.28f} * size, smoke, greySmoke});
    // The smoke waits 0.04 seconds, which leaves the first moment to the flash.
    forwards(cloud, 14).bursts[0].time = 0.04f;
    cloud.emitterPosition.z = 0.15f * size;
}

void cannonFlash(Layers& layers) {
    // The shared flash at 2.2 times the size; the flames and the wide, slow smoke below are the
    // cannon's own.
    muzzleFlash(layers, 2.2f);
    forwards(layers.flames({7, {0.15f, 0.3f}, {4, 11}, {0.35f, 0.6f}, hotFlame, yellowFlame}), 14);
    forwards(layers.puffs({10, {0.5f, 0.9f}, {3, 4.5f}, {0.25f, 0.45f}, smoke, greySmoke}), 80, 0.2f);
}

void impactDust(Layers& layers) {
    forwards(layers.puffs({11, {0.35f, 0.7f}, {0.6f, 4.4f}, {0.24f, 0.5f}, dust, darkDust}), 38, 0.05f);
    // drift is set on the system that forwards returns, which is the one holding the chunks.
    forwards(layers.pieces(Piece::Chunk, {7, {0.4f, 0.7f}, {2, 5}, {0.07f, 0.14f}, palette::dirt, palette::bark}), 50)
        .drift.y = 1.5f;
    // Moved 0.12 along z, off the point of impact.
    layers.sprites("flash", {1, 0.1f, 0, 0.75f}).emitterPosition.z = 0.12f;
}

void woodSplinters(Layers& layers) {
    const Spray splinters{11, {0.45f, 0.8f}, {2, 5}, {0.2f, 0.42f}, rgb(0xF7DDA8), palette::darkWood};
    forwards(layers.pieces(Piece::Splinter, splinters), 55).drift.y = 1.6f;
    forwards(layers.puffs({4, {0.3f, 0.5f}, {0.6f, 2.4f}, {0.22f, 0.38f}, dust, darkDust}), 45);
    layers.sprites("flash", {1, 0.1f, 0, 0.7f}).emitterPosition.z = 0.12f;
}

void metalSparks(Layers& layers) {
    // The sparks spread widely, 75 against the 20 of a muzzle flash.
    forwards(layers.sparks({16, {0.2f, 0.5f}, {3, 8}, {0.07f, 0.11f}, colors::white, yellowFlame}), 75);
    layers.sprites("flash", {1, 0.12f, 0, 0.85f}).emitterPosition.z = 0.12f;
    forwards(layers.puffs({2, 0.4f, {0.5f, 1.2f}, 0.16f, greySmoke}), 30);
}

void hitPuff(Layers& layers) {
    ParticleSystem& drops = layers.puffs({7, {0.3f, 0.55f}, {2.5f, 5}, {0.1f, 0.21f}, hitRed, darkHitRed});
    forwards(drops, 85, 0.05f).drift.y = 1;
    // Puffs serve as drops here, so they are given a pull downwards.
    drops.gravity = 0.8f;
    forwards(layers.puffs({4, {0.2f, 0.35f}, {1, 2.4f}, {0.16f, 0.26f}, smoke}), 85);
    // The stars grow with the hit: 0.7 here, 1.05 for headShot and 1.3 for critical. Keep that
    // order when tuning, or a heavier hit would look weaker.
    slam(layers, 0.7f, 0.14f, hitRed, palette::cream);
}

void headShot(Layers& layers) {
    ParticleSystem& stars = layers.sprites("star", {7, {0.5f, 0.75f}, {3, 4.2f}, {0.2f, 0.32f}, rgb(0xFFDE3C)});
    // The range has both signs, so some stars turn one way and some the other.
    scattered(stars, 0.1f, 1.6f).spin = {-400, 400};
    stars.gravity = 0.25f;
    layers.wave("ring", 1.9f, 0.32f, colors::white);
    // Without gravity the sparks fly out straight.
    layers.sparks({10, {0.18f, 0.3f}, {6, 9}, 0.09f, hitRed, colors::white}).gravity = 0;
    slam(layers, 1.05f, 0.24f, hitRed, hotFlame);
}

void critical(Layers& layers) {
    layers.sparks({18, {0.22f, 0.4f}, {6, 10}, {0.08f, 0.13f}, hotFlame, palette::flame}).gravity = 0;
    layers.wave("ring", 2.3f, 0.34f, yellowFlame);
    layers.sprites("sparkle", {6, {0.4f, 0.65f}, {2.5f, 4}, {0.25f, 0.4f}, colors::white, hotFlame});
    slam(layers, 1.3f, 0.26f, rgb(0xFF8A14), rgb(0xFFF6C0));
}

void explosion(Layers& layers) {
    ParticleSystem& fire = layers.flames({24, {0.45f, 0.8f}, {4, 10}, {1.2f, 2.2f}, rgb(0xFFE63C), rgb(0xFFA51E)});
    // The strong drag brakes the fast flames, so they swell into a ball and do not fly apart.
    scattered(fire, 0.6f, 6).drag = 5.5f;
    ParticleSystem& core = layers.flames({10, {0.3f, 0.5f}, {6, 10}, {1.4f, 2.1f}, rgb(0xFFFBDC), hotFlame});
    scattered(core, 0.5f, 4.5f).endColor = yellowFlame;

    ParticleSystem& cloud = layers.puffs({20, {1, 1.6f}, {2, 5}, {1.1f, 2.1f}, soot, rgb(0x7B716B)});
    // The soot starts at 0.26 seconds, while the fire is still burning. Its longest puffs last 1.6
    // seconds, so the effect ends at about 1.86 seconds, later than any other layer.
    scattered(cloud, 1.2f, 7).bursts[0].time = 0.26f;
    cloud.drag = 3;
    // Negative gravity makes the smoke rise.
    cloud.gravity = -0.45f;
    cloud.endColor = rgb(0x9C948E);

    ParticleSystem& skirt = layers.puffs({24, {0.5f, 0.85f}, {10, 13}, {0.7f, 1.2f}, dust, darkDust});
    outwards(skirt, 0.6f, 0.5f);
    scattered(layers.pieces(Piece::Splinter, {12, {0.9f, 1.4f}, {4, 8}, {0.3f, 0.6f}, palette::wood, soot}), 0.4f, 7);
    scattered(layers.sparks({22, {0.4f, 0.9f}, {9, 17}, {0.16f, 0.28f}, hotFlame, yellowFlame}), 0.3f, 5);
    ParticleSystem& flash = layers.sprites("flash", {1, 0.13f, 0, 6.5f});
    ParticleSystem& glare = layers.wave("glow", 9, 0.35f, rgb(0xFF9A2E, 0.35f));
    glare.material.blend = Blend::Additive;
    // Both lights get the same offset and drift, which keeps them together. flash is still used
    // after wave has added a layer, so Layers must not move its systems when it grows.
    for (ParticleSystem* light : {&flash, &glare}) {
        light->nearer = 6;
        light->drift.y = 7;
    }
}

void glassShards(Layers& layers) {
    const Spray shards{16, {0.5f, 0.9f}, {1.5f, 3.5f}, {0.14f, 0.3f}, rgb(0x1F8F55), rgb(0xB4F0D0)};
    scattered(layers.pieces(Piece::Shard, shards), 0.12f, 2.4f);
    scattered(layers.sprites("sparkle", {6, {0.25f, 0.5f}, {1, 3}, {0.14f, 0.26f}}), 0.15f, 0.8f);
    layers.wave("ring", 0.9f, 0.2f, colors::white);
}

void fuseSparks(Layers& layers) {
    // A count of 0 means no burst; the stream below supplies 55 sparks a second. At lifetimes of
    // 0.15 to 0.32 seconds about 13 are alive at once.
    ParticleSystem& sparks = layers.sparks({0, {0.15f, 0.32f}, {1.5f, 3.2f}, 0.05f, colors::white, yellowFlame});
    stream(scattered(sparks, 0, 1), 55);
    // Stays with the fuse as it moves, while sparks and smoke are left behind.
    stream(layers.sprites("flash", {0, 0.1f, 0, {0.32f, 0.48f}}), 25).worldSpace = false;
    stream(layers.puffs({0, {0.4f, 0.6f}, 0.2f, {0.06f, 0.11f}, greySmoke}), 10).gravity = -0.4f;
}

void smokeTrail(Layers& layers) {
    // The rate over time is 0, so a thing at rest leaves no smoke. At 4 puffs per unit of
    // distance, a path of 2.5 units leaves 10.
    stream(layers.puffs({0, {0.3f, 0.6f}, {0.2f, 0.6f}, {0.3f, 0.5f}, smoke, greySmoke}), 0).ratePerDistance = 4;
}

void heal(Layers& layers) {
    constexpr Color mint = rgb(0x5CF06E);
    ParticleSystem& crosses = layers.sprites("cross", {4, {0.6f, 0.9f}, 0.4f, {0.24f, 0.4f}, mint, rgb(0xB5FF9C)});
    // Replaces the single burst of the spray with three, 4 + 3 + 3 = 10 crosses within a quarter
    // of a second.
    scattered(crosses, 0.65f, 1.6f).bursts = {{0, 4}, {0.12f, 3}, {0.24f, 3}};
    crosses.randomRotation = false;
    ParticleSystem& motes = layers.sprites("sparkle", {10, {0.5f, 0.9f}, 0.5f, {0.12f, 0.22f}});
    scattered(motes, 0.8f, 2);
    // The ring is created inside the list, so it gets the same settings as crosses and motes: they
    // follow the healed body, around a point 0.9 up.
    for (ParticleSystem* system : {&crosses, &motes, &layers.wave("ring", 2.4f, 0.45f, mint)}) {
        system->worldSpace = false;
        system->emitterPosition.y = 0.9f;
        system->drag = 0.8f;
    }
}

void shield(Layers& layers) {
    constexpr Color ice = rgb(0x7FDBFF);
    // Each bubble fades in as the one before it fades out, which makes one that breathes.
    ParticleSystem& bubble = layers.sprites("bubble", {1, 0.8f, 0, 2.5f, ice});
    // Half the lifetime of 0.8, so two bubbles overlap at a time. The older one begins to fade at
    // 0.55 * 0.8 = 0.44 seconds, when the next, born at 0.4, is already fading in.
    bubble.duration = 0.4f;
    // Half the bubble's size of 2.5, so the two should change together.
    bubble.nearer = 1.25f;
    bubble.randomRotation = false;
    bubble.sizeOverLife = {{0, 0.96f}, {1, 1.02f}};
    bubble.alphaOverLife = {{0, 0}, {0.15f, 0.9f}, {0.55f, 0.9f}, {1, 0}};
    ParticleSystem& glints = layers.sprites("sparkle", {0, 0.5f, 0.2f, {0.18f, 0.3f}, colors::white, ice});
    // The bubble's rate of 0 leaves it to its burst, while the glints have no burst and come at 9
    // a second.
    for (ParticleSystem* system : {&stream(bubble, 0), &stream(scattered(glints, 1.1f), 9)}) {
        system->worldSpace = false;
        system->emitterPosition.y = 1;
    }
}

} // namespace dustmark::kit::effects
