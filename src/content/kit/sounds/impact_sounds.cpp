/*
 * Defines the sounds of bullets, tools, footsteps and building as recipes that layer short bursts
 * on a Track. Two helpers make the basic blow on wood and on stone, and the recipes add splinters,
 * ringing or echo to set one material or tool apart from another. The entry point at the end
 * registers the bullet hits, then three numbered takes of the repeated sounds, then the building
 * sound.
 */
#include "content/kit/sounds/recipes.h"

#include <fmt/core.h>

namespace dustmark::kit {
namespace {

// A knock, a burst of noise and a falling thump share one start time, so a caller can place
// several blows in a track. The sweeps scale with the pitch: at 390 the noise falls from 2340 to
// 1170 and the thump from 273 to 117.
void woodBlow(Track& track, float at, float pitch) {
    track.strike(Stuff::Wood, {.at = at, .length = 0.17f, .pitch = pitch});
    track.noise({.at = at, .gain = 0.7f, .length = 0.07f, .from = pitch * 6, .to = pitch * 3});
    track.glide({.at = at, .gain = 0.5f, .length = 0.12f, .from = pitch * 0.7f, .to = pitch * 0.3f});
}

void stoneBlow(Track& track, float pitch) {
    track.strike(Stuff::Stone, {.length = 0.07f, .pitch = pitch});
    track.noise({.gain = 0.7f, .length = 0.1f, .from = pitch * 3, .to = pitch});
    // The thump keeps its own range whatever the pitch, so a high blow still has weight.
    track.glide({.gain = 0.4f, .length = 0.1f, .from = 230, .to = 100});
    scatter(track, Stuff::Stone, 8, 0.025f, {.at = 0.05f, .gain = 0.22f, .length = 0.3f, .pitch = pitch * 2});
    track.drive(2);
}

// The pitch is captured by value, because the recipe is returned and a reference to the parameter
// would dangle.
Recipe ricochet(float pitch) {
    return [pitch](Track& track) {
        // The blow is struck at a third of the whine's pitch, so 3900 gives a hit at 1300 under a
        // whine that falls to about 1114.
        stoneBlow(track, pitch / 3);
        track.glide({.at = 0.015f, .gain = 0.3f, .length = 1.1f, .from = pitch, .to = pitch / 3.5f, .flutter = 0.6f});
        // A narrow hiss follows the whine down from the same starting pitch.
        track.noise({.gain = 0.16f, .length = 0.7f, .from = pitch, .to = pitch / 4, .sharpness = 14, .attack = 0.03f});
        track.reverb(0.7f, 0.25f);
    };
}

void defineBulletHits() {
    defineSound("sound/Impact_walls/bullet_impact_1", 0.4f, 0.6f, [](Track& track) {
        woodBlow(track, 0, 390);
        scatter(track, Stuff::Wood, 6, 0.03f, {.at = 0.03f, .gain = 0.2f, .length = 0.22f, .pitch = 1500});
    });
    defineSound("sound/Impact_walls/bullet_impact_2", 0.8f, 0.55f, ricochet(3900));
    defineSound("sound/Impact_walls/bullet_impact_3", 0.45f, 0.6f, [](Track& track) {
        stoneBlow(track, 620);
        track.noise({.gain = 0.14f, .length = 0.45f, .from = 3200, .to = 1500, .attack = 0.03f}); // trickling sand
    });
    defineSound("sound/Impact_walls/bullet_impact_4", 0.8f, 0.55f, ricochet(2900));
    defineSound("sound/Impact_hero/bullet_impact_glass", 0.8f, 0.55f, [](Track& track) {
        track.noise({.length = 0.09f, .from = 5500, .to = 3000});
        track.strike(Stuff::Glass, {.length = 0.25f, .pitch = 2100});
        track.glide({.gain = 0.4f, .length = 0.08f, .from = 320, .to = 140});
        // The shards start just after the break and are spread over a longer time than the wood
        // splinters above.
        scatter(track, Stuff::Glass, 15, 0.13f, {.at = 0.02f, .gain = 0.4f, .length = 0.55f, .pitch = 4200});
    });
    defineSound("sound/Topdown/Stone_break", 0.6f, 0.6f, [](Track& track) {
        stoneBlow(track, 430);
        scatter(track, Stuff::Stone, 9, 0.06f, {.at = 0.03f, .gain = 0.5f, .length = 0.4f, .pitch = 650});
    });
}

/// Three takes of each, so that a run of them does not sound like a machine.
void defineTake(int take, float tone) {
    // The tone scales where a sweep starts but not where it ends, so the takes differ at the onset
    // and settle alike. At 0.87 the thump falls from 165 to 62.
    defineSound(fmt::format("sound/Impact_hero/bullet_impact_body_flesh_{}", take), 0.3f, 0.7f, [tone](Track& track) {
        track.noise({.gain = 0.7f, .length = 0.05f, .from = 2300 * tone, .to = 900});
        track.noise({.length = 0.19f, .from = 620 * tone, .to = 190, .sharpness = 1.6f});
        track.glide({.length = 0.22f, .from = 190 * tone, .to = 62});
        track.drive(2);
    });
    defineSound(fmt::format("sound/Arcade_sounds/Chop_{}", take), 0.4f, 0.6f, [tone](Track& track) {
        woodBlow(track, 0, 310 * tone);
        scatter(track, Stuff::Wood, 5, 0.025f, {.at = 0.02f, .gain = 0.25f, .length = 0.12f, .pitch = 1300});
        track.drive(1.5f);
        track.reverb(0.4f, 0.15f);
    });
    defineSound(fmt::format("sound/Arcade_sounds/Stone_{}", take), 0.5f, 0.55f, [tone](Track& track) {
        stoneBlow(track, 900 * tone);
        track.strike(Stuff::Steel, {.gain = 0.9f, .length = 0.38f, .pitch = 2050 * tone}); // the pick rings
        track.reverb(0.4f, 0.15f);
    });
    // The zero before the number is plain text, so take 1 becomes 01, while a take 10 would become
    // 010.
    defineSound(fmt::format("sound/Arcade_sounds/footstep_grass_run_0{}", take), 0.2f, 0.3f, [tone](Track& track) {
        track.glide({.gain = 0.6f, .length = 0.08f, .from = 150 * tone, .to = 70});
        track.noise({.gain = 0.6f, .length = 0.09f, .from = 700 * tone, .to = 350, .attack = 0.006f});
        // A second, softer rustle comes 0.025 later, as the foot presses on through the grass.
        track.noise({.at = 0.025f, .gain = 0.25f, .length = 0.14f, .from = 3300 * tone, .to = 2000, .attack = 0.02f});
    });
}

} // namespace

void defineImpactSounds() {
    defineBulletHits();
    // The first number becomes part of the sound names and must differ from call to call; the
    // second shifts the pitch.
    defineTake(1, 1);
    defineTake(2, 0.87f);
    defineTake(3, 1.14f);
    defineSound("sound/Arcade_sounds/Build", 1.3f, 0.6f, [](Track& track) {
        for (const float at : {0.f, 0.15f, 0.3f}) {
            // The three hammer blows climb with their start times, at 330, 375 and 420, and lead
            // up to the chord at 0.46.
            woodBlow(track, at, 330 + 300 * at);
            track.strike(Stuff::Steel, {.at = at, .gain = 0.4f, .length = 0.08f, .pitch = 2400 + 1500 * at});
        }
        strum(track, "G3 B3 D4 G4", 0.025f, 0.6f, {.at = 0.46f, .gain = 0.35f, .length = 1.3f});
        track.reverb(0.6f, 0.2f);
    });
}

} // namespace dustmark::kit
