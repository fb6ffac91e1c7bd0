#include "content/kit/sounds/recipes.h"

#include <map>

namespace dustmark::kit {
namespace {

/// The game plays its music at full volume, so the quiet is in the recording.
constexpr float quietPeak = 0.19f;

/// A loop for two guitars, a whistler and hoofbeats. Time is counted in eighths.
struct Tune {
    float eighthSeconds;
    /// One for each bar.
    std::string_view chords;
    /// For each eighth of a bar: a string of the chord from 0 (the lowest) to 4, "s" for a strum or "." for nothing.
    std::string_view picking;
    /// For each eighth of a bar: "O" for a low hoof, "o" for a high one, "x" for a shaker or ".".
    std::string_view beat;
    /// Notes with their lengths ("A4:2"), and rests ("-:4"). The whistler takes over where the guitar ends.
    std::string_view guitar, whistler;
    float brightness;

    float barSeconds() const { return eighthSeconds * static_cast<float>(picking.size()); }
    float seconds() const { return barSeconds() * static_cast<float>(wordsOf(chords).size()); }
};

constexpr Tune frontier{
    .eighthSeconds = 0.36f,
    .chords = "Am Am G G F F E E  Am C Dm Am F E Am Am",
    .picking = "02341232",
    .beat = "..x...x.",
    .guitar = "A4:3 C5:1 E5:4  D5:1 C5:1 A4:6  G4:3 B4:1 D5:4  C5:1 B4:1 G4:6 "
              "A4:3 C5:1 F5:3 E5:1  D5:2 C5:2 A4:4  B4:3 C5:1 B4:2 G#4:2  E4:6 -:2",
    .whistler = "E6:6 A5:2  G6:4 E6:4  F6:3 E6:1 D6:4  E6:6 -:2  C6:3 D6:1 C6:2 A5:2  B5:4 G#5:2 B5:2  A5:8  -:8",
    .brightness = 0.3f,
};

constexpr Tune chase{
    .eighthSeconds = 0.215f,
    .chords = "Em Em D D C C B7 B7  Em G Am Em C B7 Em Em",
    .picking = "0.ss1.ss",
    .beat = "OxooOxoo",
    .guitar = "E4:2 E4:1 G4:1 B4:4  A4:1 G4:1 F#4:1 G4:1 E4:4  D4:2 D4:1 F#4:1 A4:4  G4:1 F#4:1 E4:1 F#4:1 D4:4 "
              "E4:2 G4:2 C5:3 B4:1  A4:2 G4:2 E4:4  F#4:2 A4:2 B4:2 A4:2  F#4:2 D#4:2 B3:4",
    .whistler = "B5:6 E6:2  D6:4 B5:4  C6:3 B5:1 A5:4  B5:8  E6:4 G6:4  F#6:4 D#6:4  E6:10  -:6",
    .brightness = 0.55f,
};

constexpr Tune homestead{
    .eighthSeconds = 0.27f,
    .chords = "G G C G G Em D D  G G C Am G D G G  C C G G Am C D D",
    .picking = "0.s.s3",
    .beat = "..x.x.",
    .guitar = "D4:2 G4:2 A4:2  B4:4 A4:1 G4:1  E4:2 G4:2 C5:2  B4:6  D5:3 B4:1 G4:2  E4:2 G4:2 B4:2  A4:4 F#4:2  D4:6 "
              "D4:2 G4:2 A4:2  B4:4 D5:2  E5:3 D5:1 C5:2  A4:4 C5:2  B4:3 A4:1 G4:2  A4:2 D4:2 F#4:2  G4:8  -:4",
    .whistler = "E6:4 G6:2  E6:4 C6:2  D6:4 B5:2  G5:6  A5:2 C6:2 E6:2  G6:4 E6:2  D6:8  -:4",
    .brightness = 0.45f,
};

/// The root, the bass note that alternates with it, and three treble strings.
std::string_view stringsOf(const std::string& chord) {
    static const std::map<std::string, std::string_view> shapes{
        {"Am", "A2 E2 A3 C4 E4"}, {"B7", "B2 F#2 D#3 A3 B3"}, {"C", "C3 G2 G3 C4 E4"},
        {"D", "D3 A2 F#3 A3 D4"}, {"Dm", "D3 A2 F3 A3 D4"},   {"E", "E2 B2 G#3 B3 E4"},
        {"Em", "E2 B2 G3 B3 E4"}, {"F", "F2 C3 F3 A3 C4"},    {"G", "G2 D3 G3 B3 D4"},
    };
    return shapes.at(chord);
}

/// No player is ever quite on time or twice equally loud.
Track::Note byHand(Track& track, Track::Note note) {
    note.at += track.random.range(0.f, 0.012f);
    note.gain *= track.random.range(0.82f, 1.f);
    return note;
}

void pick(Track& track, const Tune& tune, const std::string& chord, char stroke, float at) {
    const auto strings = wordsOf(stringsOf(chord));
    if (stroke == 's') {
        const std::string treble = strings[2] + " " + strings[3] + " " + strings[4];
        strum(track, treble, 0.011f, tune.brightness,
              byHand(track, {.at = at, .gain = 0.2f, .length = tune.eighthSeconds * 3}));
    } else if (stroke != '.') {
        const float gain = stroke <= '1' ? 0.62f : 0.36f;
        const float pitch = pitchOf(strings.at(stroke - '0'));
        track.pluck(byHand(track, {at, gain, tune.eighthSeconds * 8, pitch}), tune.brightness);
    }
}

void keepTime(Track& track, char stroke, float at) {
    if (stroke == 'x')
        track.noise({.at = at, .gain = 0.035f, .length = 0.12f, .from = 6000, .sharpness = 1.5f, .attack = 0.015f});
    else if (stroke != '.')
        track.strike(Stuff::Wood, byHand(track, {at, 0.25f, 0.07f, stroke == 'O' ? 430.f : 590.f}));
}

/// Gives the time at which the melody ends.
template <class Play>
float playMelody(const Tune& tune, std::string_view melody, float at, Play play) {
    for (const std::string& word : wordsOf(melody)) {
        const std::size_t colon = word.find(':');
        const float length = std::stof(word.substr(colon + 1)) * tune.eighthSeconds;
        if (word.front() != '-')
            play(at, length, pitchOf(word.substr(0, colon)));
        at += length;
    }
    return at;
}

void perform(Track& track, const Tune& tune) {
    float now = 0;
    for (const std::string& chord : wordsOf(tune.chords))
        for (std::size_t eighth = 0; eighth < tune.picking.size(); ++eighth, now += tune.eighthSeconds) {
            pick(track, tune, chord, tune.picking[eighth], now);
            keepTime(track, tune.beat[eighth], now);
        }
    now = playMelody(tune, tune.guitar, 0, [&](float at, float length, float pitch) {
        track.pluck(byHand(track, {at, 0.75f, 0.6f + 1.8f * length, pitch}), tune.brightness + 0.3f);
    });
    playMelody(tune, tune.whistler, now, [&](float at, float length, float pitch) {
        track.whistle({at, 0.085f, length, pitch});
    });
    track.reverb(1.6f, 0.3f);
}

void defineTune(Music music, const Tune& tune, float peak) {
    defineLoop(musicPath(music), tune.seconds(), peak, [&tune](Track& track) { perform(track, tune); });
}

} // namespace

void defineMusic() {
    defineTune(Music::Frontier, frontier, quietPeak);
    defineTune(Music::TopDown, chase, quietPeak);
    defineTune(Music::Arena, chase, 4 * quietPeak);
    defineTune(Music::Town, homestead, quietPeak);
}

std::string musicPath(Music music) {
    switch (music) {
    case Music::TopDown: return "sound/music/chase";
    case Music::Arena: return "sound/music/arena";
    case Music::Town: return "sound/music/homestead";
    case Music::Frontier: break;
    }
    return "sound/music/frontier";
}

} // namespace dustmark::kit
