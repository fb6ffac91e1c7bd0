#pragma once

#include "engine/base/random.h"

#include <functional>
#include <string>
#include <vector>

namespace dustmark::kit {

/// What rings when it is struck; it decides the overtones.
enum class Stuff { Wood, Stone, Steel, Glass, Coin, Bell };

/// A sound in the making: layers are added to it, then effects act on all that is there.
/// Times are seconds, pitches are hertz, and a `length` is the time in which a layer dies away.
class Track {
public:
    /// Noise through a band that glides from one pitch to another.
    struct Noise {
        float at = 0, gain = 1, length = 0.1f;
        float from = 1000, to = from;
        /// About 0.5 is a broad hiss, 30 nearly a tone.
        float sharpness = 0.7f;
        /// How long it swells before it dies away.
        float attack = 0.0004f;
    };
    /// A tone that falls or rises quickly: the weight of a blow, the whine of a ricochet.
    struct Glide {
        float at = 0, gain = 1, length = 0.2f;
        float from = 150, to = 50;
        /// How deeply a tumbling flutter cuts into it, from 0 to 1.
        float flutter = 0;
    };
    struct Note {
        float at = 0, gain = 1, length = 1;
        float pitch = 440;
    };

    Track(float seconds, std::uint64_t seed);

    /// The same on every run, and different for every sound.
    Random random;

    void noise(const Noise& layer);
    void glide(const Glide& layer);
    void strike(Stuff stuff, const Note& note);
    /// A string: gut at a `brightness` of about 0.2, steel at about 0.8.
    void pluck(const Note& note, float brightness);
    /// Held for the note's length.
    void whistle(const Note& note);

    /// Squashes the peaks, which makes a bang dense and loud; 1 is gentle.
    void drive(float amount);
    /// Dull repeats, as from a canyon wall.
    void echo(float delay, float gain);
    void reverb(float length, float gain);

    /// Ends in silence, with its loudest sample at `peak`.
    void finish(std::vector<float>& samples, float peak);
    /// What rings on past the end is laid over the beginning, so that it loops without a seam.
    void finishLoop(std::vector<float>& samples, float peak);

private:
    /// Adds what `sampleAt` gives for each moment since `at`.
    template <class SampleAt>
    void add(float at, float seconds, SampleAt sampleAt);
    void removeRumble();

    std::vector<float> _samples;
};

using Recipe = std::function<void(Track&)>;

/// Registers a sound whose loudest sample is `peak`.
void defineSound(const std::string& path, float seconds, float peak, Recipe recipe);
void defineLoop(const std::string& path, float seconds, float peak, Recipe recipe);

/// The pitch of a note such as "A4", "F#3" or "Bb2".
float pitchOf(std::string_view note);

} // namespace dustmark::kit
