/*
 * Builds the sounds of weapons as recipes, functions that lay down layers and effects when the
 * sound is rendered. Shots and explosions come from one recipe each with different settings, while
 * handling sounds are put together from small timed parts such as `clack` and `slide`. Order
 * matters within a recipe: `drive` squashes what is already there to a peak near 1, later layers
 * join it untouched, and `echo` and `reverb` repeat whatever came before them. Since the finished
 * sound is scaled to its registered peak, gains inside a recipe set the balance, not the final
 * loudness.
 */
#include "content/kit/sounds/recipes.h"

namespace dustmark::kit {
namespace {

struct Gun {
    /// 1 is the hero's rifle; a bigger gun is deeper and longer.
    float size = 1;
    /// Distance takes the crack away.
    float crack = 1;
    /// How much the land answers.
    float tail = 1;
};

Recipe shot(Gun gun) {
    return [gun](Track& track) {
        const auto [size, crack, tail] = gun;
        // The crack keeps its pitch and length for guns of every size; only its gain changes.
        track.noise({.gain = 1.3f * crack, .length = 0.035f, .from = 5200, .to = 2600, .sharpness = 0.5f});
        // Size stretches time and lowers pitch together: at 2.6 this layer runs from 654 down to
        // 135 hertz over 0.62 seconds.
        track.noise({.gain = 1.2f, .length = 0.24f * size, .from = 1700 / size, .to = 350 / size});
        track.noise({.gain = 0.7f, .length = 0.4f * size, .from = 380 / size, .to = 130 / size});
        // Only a part of the end pitch shrinks with size, so the thump of a big gun stays above 45
        // hertz: 57 at size 1, 49.6 at 2.6.
        track.glide({.gain = 0.8f, .length = 0.28f * size, .from = 210 / size, .to = 45 + 12 / size});
        track.drive(3.5f);
        // The answer of the land comes after `drive`, which would pull it up beside the shot: 0.16
        // of the peak would become tanh(0.56), about 0.51.
        track.noise(
            {.at = 0.02f, .gain = 0.16f * tail, .length = 1.7f * tail, .from = 850 / size, .to = 170, .attack = 0.06f});
        // A bigger gun gets a later echo, 0.28 seconds at size 1 and 0.42 at 2.6.
        track.echo(0.19f + 0.09f * size, 0.2f * tail);
        track.reverb(1.3f * tail, 0.2f);
    };
}

Recipe explosion(float depth) {
    return [depth](Track& track) {
        track.noise({.gain = 0.9f, .length = 0.09f, .from = 3600, .to = 1200, .sharpness = 0.5f});
        // `depth` lowers where the layers start but not where they end: at 1.25 this one falls
        // from 760 hertz, at 0.8 from 1188, and both reach 110.
        track.noise({.gain = 1.2f, .length = 0.9f, .from = 950 / depth, .to = 110});
        track.noise({.gain = 0.8f, .length = 2.3f, .from = 190 / depth, .to = 60, .attack = 0.03f});
        track.glide({.gain = 1.1f, .length = 0.9f, .from = 125 / depth, .to = 36});
        track.drive(4);
        // The debris is laid on after `drive`, so that its small hits stay quiet and distinct. It
        // sets in while the blast still rolls, and its last pieces land by 1.6 seconds.
        scatter(track, Stuff::Wood, 9, 0.07f, {.at = 0.3f, .gain = 0.17f, .length = 1.1f, .pitch = 520});
        scatter(track, Stuff::Stone, 26, 0.03f, {.at = 0.2f, .gain = 0.1f, .length = 1.4f, .pitch = 1900});
        track.echo(0.33f * depth, 0.22f);
        track.reverb(1.7f, 0.22f);
    };
}

/// A steel part that snaps home.
void clack(Track& track, float at, float pitch, float gain = 1) {
    // Three layers make one contact: the ring of the steel, a hiss above it, and four milliseconds
    // later a wooden knock two octaves below, which gives it weight.
    track.strike(Stuff::Steel, {.at = at, .gain = gain, .length = 0.07f, .pitch = pitch});
    track.noise({.at = at, .gain = gain * 0.6f, .length = 0.04f, .from = pitch * 1.6f});
    track.strike(Stuff::Wood, {.at = at + 0.004f, .gain = gain * 0.5f, .length = 0.06f, .pitch = pitch / 4});
}

/// Steel that slides over steel.
void slide(Track& track, float at, float from, float to) {
    track.noise({.at = at, .gain = 0.16f, .length = 0.1f, .from = from, .to = to, .sharpness = 3, .attack = 0.06f});
}

void rustle(Track& track, float from, float to) {
    // Always at the start of the track, so a recipe places its other parts around it.
    track.noise({.gain = 0.22f, .length = 0.25f, .from = from, .to = to, .attack = 0.1f});
}

// Takes about 0.36 seconds from `at`, counting the ring of the last clack; a recipe must leave
// that much room.
void workBolt(Track& track, float at) {
    clack(track, at, 1900, 0.6f);
    slide(track, at + 0.02f, 1800, 3200);
    clack(track, at + 0.13f, 1350, 0.8f);
    slide(track, at + 0.19f, 3000, 1600);
    clack(track, at + 0.29f, 1050);
}

void ratchet(Track& track, float fromPitch, float toPitch) {
    constexpr int teeth = 7;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // The share stops at 6/7, so the last tooth falls at 0.27 seconds, short of `toPitch`, and
        // leaves a gap before the closing clack an octave below that pitch.
        const float share = static_cast<float>(tooth) / teeth;
        clack(track, share * 0.32f, lerp(fromPitch, toPitch, share), 0.4f);
    }
    clack(track, 0.36f, toPitch / 2);
    track.glide({.at = 0.36f, .gain = 0.5f, .length = 0.15f, .from = 170, .to = 80});
    // The reverb covers what the track holds by now, so anything that should ring with it has to
    // be added before this function is called.
    track.reverb(0.4f, 0.15f);
}

void defineShots() {
    // The rules ask for the rifle's shot under two spellings.
    defineSound("sound/Hero_riffle/Riffle_shoot", 1.6f, 0.95f, shot({}));
    defineSound("sound/Hero_riffle/Riffle_Shoot", 1.9f, 0.95f, shot({.size = 1.2f, .tail = 1.2f}));
    defineSound("sound/Hero_pistol/Revolver_shoot", 0.9f, 0.75f, shot({.size = 0.7f, .tail = 0.55f}));
    defineSound("sound/Gatling/Shoot_Combat_Helicopter", 0.45f, 0.6f,
                shot({.size = 0.62f, .crack = 0.8f, .tail = 0.25f}));
    defineSound("sound/Cannon/Shoot_canon_2", 2.2f, 0.95f, shot({.size = 2.6f, .crack = 0.7f, .tail = 1.3f}));
    defineSound("sound/Enemy_pistol/Enemy_revolver_1", 1, 0.6f, shot({.size = 0.6f, .crack = 0.45f, .tail = 0.7f}));
    defineSound("sound/Enemy_pistol/Enemy_revolver_2", 1, 0.6f, shot({.size = 0.72f, .crack = 0.35f, .tail = 0.7f}));
    defineSound("sound/Enemy_riffle/Enemy_rifle_1", 1.4f, 0.65f, shot({.size = 0.92f, .crack = 0.5f}));
    defineSound("sound/Enemy_riffle/Enemy_rifle_2", 1.4f, 0.65f, shot({.size = 1.1f, .crack = 0.4f}));
    defineSound("sound/Explosions/explosion-1", 2.3f, 0.95f, explosion(1));
    defineSound("sound/Explosions/explosion-2", 2.3f, 0.95f, explosion(1.25f));
    defineSound("sound/Explosions/explosion-3", 2.3f, 0.95f, explosion(0.8f));
}

void defineHandling() {
    defineSound("sound/Hero_riffle_2/Riffle_Reload", 0.8f, 0.5f, [](Track& track) {
        workBolt(track, 0);
        // Starts at 0.42 seconds, just after the bolt has come to rest at about 0.36.
        scatter(track, Stuff::Coin, 3, 0.12f,
                {.at = 0.42f, .gain = 0.14f, .length = 0.25f, .pitch = 4200}); // the spent case
        track.drive(2);
    });
    defineSound("sound/Hero_riffle/Riffle_reload", 1.3f, 0.5f, [](Track& track) {
        clack(track, 0, 1200, 0.8f);
        for (const float at : {0.14f, 0.35f, 0.55f}) {
            slide(track, at, 2200, 3600);
            // Each round goes in a little lower than the one before: about 2400, 2255 and 2115
            // hertz.
            clack(track, at + 0.08f, 2500 - 700 * at, 0.5f);
        }
        // The bolt is done at about 1.16 seconds, inside the sound's 1.3.
        workBolt(track, 0.8f);
        track.drive(2);
    });
    defineSound("sound/Hero_riffle_2/Riffle_Draw_1", 0.4f, 0.35f, [](Track& track) {
        rustle(track, 600, 2400);
        clack(track, 0.15f, 2100, 0.4f);
        clack(track, 0.21f, 1600, 0.7f);
    });
    defineSound("sound/Hero_riffle_2/Riffle_Draw_2", 0.4f, 0.28f, [](Track& track) {
        rustle(track, 2000, 500);
        clack(track, 0.18f, 1000, 0.45f);
    });
    defineSound("sound/Gatling/Aim_start", 0.65f, 0.45f, [](Track& track) { ratchet(track, 1000, 1600); });
    defineSound("sound/Gatling/Aim_end", 0.65f, 0.4f, [](Track& track) { ratchet(track, 1500, 900); });
    // The clicks are 0.07 seconds apart, and from the last, at 0.36, to the first of the next
    // round, at 0.43, it is 0.07 again, so the beat runs on over the seam. A changed length or
    // spacing has to keep this.
    defineLoop("sound/Hero_pistol/Revolver_reload", 0.42f, 0.3f, [](Track& track) {
        for (const float at : {0.01f, 0.08f, 0.15f, 0.22f, 0.29f, 0.36f})
            clack(track, at, track.random.range(2500.f, 2900.f), 1 - at);
    });
    defineSound("sound/Hero_pistol/Revolvers_close", 0.3f, 0.5f, [](Track& track) {
        clack(track, 0, 1700);
        clack(track, 0.09f, 1400);
    });
    defineSound("sound/Topdown/Dynamite_throw", 0.8f, 0.4f, [](Track& track) {
        track.noise({.length = 0.3f, .from = 400, .to = 1500, .sharpness = 2, .attack = 0.12f});
        // Lasts twice as long as the sound, so it is still hissing when the closing fade takes it
        // out.
        track.noise({.gain = 0.35f, .length = 1.6f, .from = 6500, .sharpness = 1.5f, .attack = 0.05f}); // the fuse
        scatter(track, Stuff::Stone, 16, 0.01f, {.gain = 0.5f, .length = 0.7f, .pitch = 3800});
    });
}

void defineBulletFlight() {
    defineSound("sound/other/slow-whoosh-lowpass", 2.2f, 0.6f, [](Track& track) {
        track.noise({.length = 2.4f, .from = 620, .to = 70, .sharpness = 2, .attack = 0.3f});
        track.glide({.gain = 0.7f, .length = 2.2f, .from = 140, .to = 42});
    });
    defineSound("sound/other/wide-forward-woosh1", 1.3f, 0.55f, [](Track& track) {
        track.noise({.length = 0.9f, .from = 260, .to = 3800, .sharpness = 1.6f, .attack = 0.45f});
        track.noise({.gain = 0.6f, .length = 1, .from = 130, .to = 420, .attack = 0.4f});
        track.reverb(0.9f, 0.3f);
    });
    defineSound("sound/other/wind-outside-lowpitch", 4, 0.35f, [](Track& track) {
        // The great length keeps the bed of wind alive: after 4 seconds it still has 0.08 of its
        // level, where a length of 4 would leave 0.003.
        track.noise({.length = 9, .from = 150, .to = 110, .attack = 0.7f});
        track.noise({.gain = 0.6f, .length = 4, .from = 300, .to = 620, .sharpness = 9, .attack = 1.1f});
        // Swells later than the gust above and glides down while that one rises, so the two cross.
        track.noise({.at = 1.2f, .gain = 0.5f, .length = 3, .from = 560, .to = 260, .sharpness = 12, .attack = 1});
    });
}

} // namespace

void defineWeaponSounds() {
    defineShots();
    defineHandling();
    defineBulletFlight();
}

} // namespace dustmark::kit
