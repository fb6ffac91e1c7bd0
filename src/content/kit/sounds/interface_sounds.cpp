/*
 * Defines the sounds of the interface: touches, rewards and the short stings for winning, losing
 * and quests. Recipes mix struck materials with sweeps of noise or tone, and the musical ones add
 * strummed chords and bells. Many start times continue a rhythm begun in the line before, so a
 * changed gap usually means moving the later notes too. The entry point at the end registers the
 * three groups.
 */
#include "content/kit/sounds/recipes.h"

namespace dustmark::kit {
namespace {

// Rings the notes one after another, with the gain and length of the given note. That note is a
// copy, so its pitch can be overwritten and its start moved on: "E6 A6" with a gap of 0.09 from
// 0.07 rings at 0.07 and 0.16.
void chime(Track& track, std::string_view notes, float gap, Track::Note how) {
    for (const std::string& note : wordsOf(notes)) {
        how.pitch = pitchOf(note);
        track.strike(Stuff::Bell, how);
        how.at += gap;
    }
}

void defineTouches() {
    defineSound("sound/other/SFX_FastUiClick_03_wav", 0.1f, 0.55f, [](Track& track) {
        track.strike(Stuff::Wood, {.length = 0.06f, .pitch = 760});
        track.glide({.gain = 0.3f, .length = 0.05f, .from = 380, .to = 210});
        // The steel comes 0.022 after the wood, so the click has two parts, like a switch.
        track.strike(Stuff::Steel, {.at = 0.022f, .gain = 0.25f, .length = 0.025f, .pitch = 2300});
    });
    defineSound("sound/Arcade_sounds/UI_window", 0.35f, 0.35f, [](Track& track) {
        // The noise sweeps upwards and swells for half its length, a whoosh that leads into the
        // knock at 0.1.
        track.noise({.gain = 0.3f, .length = 0.14f, .from = 900, .to = 4200, .attack = 0.07f});
        track.strike(Stuff::Wood, {.at = 0.1f, .length = 0.14f, .pitch = 480});
    });
    defineSound("sound/Topdown/Time_tick", 0.3f, 0.5f, [](Track& track) {
        track.strike(Stuff::Wood, {.length = 0.13f, .pitch = 980});
        track.strike(Stuff::Steel, {.gain = 0.35f, .length = 0.05f, .pitch = 2900});
        track.reverb(0.3f, 0.25f);
    });
}

void defineRewards() {
    defineSound("sound/Arcade_sounds/Get_coins", 0.6f, 0.4f, [](Track& track) {
        track.strike(Stuff::Coin, {.gain = 0.8f, .length = 0.3f, .pitch = pitchOf("E7")});
        // The second coin lands 0.06 later and a fourth higher, and rings longer than the first.
        track.strike(Stuff::Coin, {.at = 0.06f, .length = 0.5f, .pitch = pitchOf("A7")});
        scatter(track, Stuff::Coin, 4, 0.12f, {.at = 0.02f, .gain = 0.35f, .length = 0.22f, .pitch = 4300});
    });
    defineSound("sound/Arcade_sounds/Collect", 0.25f, 0.35f, [](Track& track) {
        track.glide({.gain = 0.7f, .length = 0.12f, .from = 320, .to = 900});
        track.strike(Stuff::Wood, {.gain = 0.5f, .length = 0.06f, .pitch = 700});
        // With a single note there is nothing to space out, hence the gap of 0.
        strum(track, "G5", 0, 0.5f, {.at = 0.025f, .gain = 0.5f, .length = 0.3f});
    });
    defineSound("sound/other/upgradeBtn", 1, 0.55f, [](Track& track) {
        track.strike(Stuff::Steel, {.length = 0.18f, .pitch = 1100});
        track.glide({.gain = 0.5f, .length = 0.12f, .from = 240, .to = 110});
        scatter(track, Stuff::Coin, 6, 0.15f, {.at = 0.04f, .gain = 0.3f, .length = 0.3f, .pitch = 3800});
        chime(track, "E6 A6", 0.09f, {.at = 0.07f, .gain = 0.7f, .length = 0.9f});
        track.reverb(0.7f, 0.2f);
    });
    defineSound("sound/Topdown/Power_up", 0.9f, 0.5f, [](Track& track) {
        track.noise({.gain = 0.12f, .length = 0.3f, .from = 700, .to = 6000, .sharpness = 3, .attack = 0.15f});
        strum(track, "E4 B4 E5 G#5", 0.05f, 0.8f, {.gain = 0.6f, .length = 0.6f});
        // The strum places its four notes 0.05 apart, the last at 0.15. The bells go on at 0.2 and
        // 0.25, so the two lines form one rising run.
        chime(track, "B5 E6", 0.05f, {.at = 0.2f, .gain = 0.6f, .length = 0.7f});
        track.reverb(0.7f, 0.25f);
    });
}

// Each is in the key of the tune that it is heard over.
void defineStings() {
    defineSound("sound/other/win", 2.6f, 0.7f, [](Track& track) {
        // The chords climb from F through G to A major at steps of 0.22. The low thump and the
        // whistle enter with the last one at 0.44, so these times have to move together.
        strum(track, "F3 A3 C4 F4", 0.012f, 0.7f, {.gain = 0.5f, .length = 0.5f});
        strum(track, "G3 B3 D4 G4", 0.012f, 0.7f, {.at = 0.22f, .gain = 0.55f, .length = 0.5f});
        strum(track, "A2 E3 A3 C#4 E4 A4", 0.018f, 0.8f, {.at = 0.44f, .gain = 0.6f, .length = 3});
        track.whistle({.at = 0.44f, .gain = 0.22f, .length = 0.2f, .pitch = pitchOf("E6")});
        // The high note starts at 0.6, before the first ends at 0.64, and the overlap of 0.04
        // joins them.
        track.whistle({.at = 0.6f, .gain = 0.24f, .length = 1, .pitch = pitchOf("A6")});
        track.glide({.at = 0.44f, .gain = 0.7f, .length = 0.4f, .from = 130, .to = 55});
        track.reverb(1.5f, 0.3f);
    });
    defineSound("sound/other/lose", 2.8f, 0.6f, [](Track& track) {
        // Three notes sink by semitones at 0, 0.26 and 0.52. The next step would fall at 0.78,
        // which is about where the A minor chord, the bell and the thump come in.
        strum(track, "E4 D#4 D4", 0.26f, 0.45f, {.gain = 0.8f, .length = 0.8f});
        strum(track, "A2 E3 A3 C4", 0.045f, 0.3f, {.at = 0.8f, .gain = 0.6f, .length = 3});
        chime(track, "A3", 0, {.at = 0.8f, .gain = 0.7f, .length = 2.8f});
        track.glide({.at = 0.8f, .gain = 0.6f, .length = 0.7f, .from = 95, .to = 44});
        track.reverb(1.7f, 0.3f);
    });
    defineSound("sound/Arcade_sounds/Quest_Start", 1, 0.45f, [](Track& track) {
        track.noise({.gain = 0.12f, .length = 0.15f, .from = 1500, .to = 4000, .attack = 0.04f});
        strum(track, "D4 G4", 0.13f, 0.6f, {.length = 1});
        // The bell is the third step of the strum's rhythm, after notes at 0 and 0.13.
        chime(track, "D6", 0, {.at = 0.26f, .gain = 0.6f, .length = 0.8f});
        track.reverb(0.8f, 0.25f);
    });
    defineSound("sound/Arcade_sounds/Quest_Done", 1.7f, 0.55f, [](Track& track) {
        strum(track, "G4 B4 D5", 0.09f, 0.7f, {.gain = 0.8f, .length = 0.7f});
        // The full chord waits until the three single notes at 0, 0.09 and 0.18 are out, and the
        // bells then climb over it from the same moment.
        strum(track, "G3 D4 B4 G5", 0.015f, 0.7f, {.at = 0.3f, .gain = 0.55f, .length = 1.8f});
        chime(track, "G6 B6 D7", 0.07f, {.at = 0.3f, .gain = 0.45f, .length = 1.1f});
        track.reverb(1.1f, 0.25f);
    });
}

} // namespace

// The groups share no state, so their order here does not affect how they sound.
void defineInterfaceSounds() {
    defineTouches();
    defineRewards();
    defineStings();
}

} // namespace dustmark::kit
