/*
 * Synthesises sounds sample by sample in a float buffer. The layer methods hand `add` a function
 * that it calls once per sample in order, so the filters, oscillators and envelopes inside it
 * carry their state along. Effects rewrite the whole buffer, so a layer added after an effect
 * escapes it. The random numbers come from one generator seeded by the sound's path, which makes
 * the order of the layers part of the result. `finish` or `finishLoop` comes last and fills the
 * caller's samples, whose number it leaves as it is.
 */
#include "content/kit/sounds/track.h"

#include "engine/audio/sound.h"
#include "engine/base/log.h"

#include <array>
#include <numeric>
#include <span>
#include <utility>

namespace dustmark::kit {
namespace {

constexpr float rate = Sound::sampleRate;
constexpr float highestPitch = 16000;
// Seconds by which the track of a loop outlasts the loop, as room for the tails that `finishLoop`
// folds back.
constexpr float loopOverhang = 4;
constexpr float silence = 0.001f; // what is left of a layer after its length

std::size_t countOf(float seconds) {
    return static_cast<std::size_t>(seconds * rate);
}

/// What a level is multiplied by in each `step` so that it dies away in `length`.
float decayPer(float step, float length) {
    // The levels multiply, so half the length leaves 0.032 and the whole length 0.001.
    return std::pow(silence, step / length);
}

/// Swells smoothly, then dies away.
struct Envelope {
    Envelope(float attack, float length) : _attack(attack), _decay(decayPer(1 / rate, length)) {}

    // Must be called once per sample: the decay counts calls, and `time` matters only during the
    // attack. Decay starts when the attack is over, so the whole shape takes attack plus length.
    float next(float time) {
        const float share = time / _attack;
        return share < 1 ? share * share * (3 - 2 * share) : _level *= _decay;
    }

private:
    float _attack, _decay, _level = 1;
};

struct LowPass {
    explicit LowPass(float cutoff) : _share(1 - std::exp(-2 * pi * cutoff / rate)) {}
    float operator()(float input) { return _level += (input - _level) * _share; }

private:
    float _share, _level = 0;
};

/// A state-variable filter, which stays stable while its pitch moves. White noise leaves it equally loud at any
/// setting.
struct BandPass {
    float operator()(float input, float pitch, float sharpness) {
        // The tangent grows without bound towards half the sample rate, hence the cap on the
        // pitch.
        const float step = std::tan(pi * std::min(pitch, highestPitch) / rate);
        const float band = (_band + step * (input - _low)) / (1 + step * (step + 1 / sharpness));
        _band = 2 * band - _band;
        _low += 2 * step * band;
        // The filter lifts its centre by `sharpness` over a width of about pitch / sharpness, so
        // the power of filtered noise grows with their product. Dividing by the root of that evens
        // it out.
        return band / std::sqrt(step * sharpness) * 0.7f;
    }

private:
    float _band = 0, _low = 0;
};

struct Oscillator {
    float operator()(float pitch) {
        // The phase is summed up rather than computed from the time, so a changing pitch bends the
        // wave without a jump. Dropping whole turns keeps the float precise in long sounds.
        _turns += pitch / rate;
        _turns -= std::floor(_turns);
        return std::sin(2 * pi * _turns);
    }

private:
    float _turns = 0;
};

/// As multiples of the lowest.
std::array<float, 5> overtonesOf(Stuff stuff) {
    switch (stuff) {
    case Stuff::Wood: return {1, 1.58f, 2.57f, 3.9f, 5.3f};
    case Stuff::Stone: return {1, 1.31f, 1.83f, 2.46f, 3.37f};
    case Stuff::Steel: return {1, 1.47f, 2.09f, 2.76f, 4.07f};
    case Stuff::Glass: return {1, 1.71f, 2.32f, 3.11f, 4.25f};
    // The first two lie so close that they beat: at 4200 hertz they are 50 hertz apart.
    case Stuff::Coin: return {1, 1.012f, 1.73f, 2.33f, 3.91f};
    case Stuff::Bell: break;
    }
    return {1, 2.003f, 3.01f, 4.17f, 5.43f};
}

void scaleTo(std::span<float> samples, float peak) {
    // The projection picks the sample of greatest magnitude but returns it with its sign, hence
    // the outer `abs`.
    const float loudest = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    for (float& sample : samples)
        sample *= peak / loudest;
}

std::uint64_t seedOf(std::string_view path) {
    return std::accumulate(path.begin(), path.end(), std::uint64_t{},
                           [](auto seed, char letter) { return seed * 31 + letter; });
}

} // namespace

Track::Track(float seconds, std::uint64_t seed) : random(seed), _samples(countOf(seconds) + 1) {}

template <class SampleAt>
void Track::add(float at, float seconds, SampleAt sampleAt) {
    // A start before zero moves to zero, and what passes the end of the buffer is cut off. A layer
    // that starts beyond the end adds nothing.
    const std::size_t first = countOf(std::max(at, 0.f));
    const std::size_t end = std::min(first + countOf(seconds), _samples.size());
    for (std::size_t index = first; index < end; ++index)
        _samples[index] += sampleAt(static_cast<float>(index - first) / rate);
}

void Track::noise(const Noise& layer) {
    const float seconds = layer.attack + layer.length;
    // A constant factor per sample makes the glide even to the ear: from 400 to 1600 it passes 800
    // halfway. Both pitches must be above zero.
    const float slide = std::pow(layer.to / layer.from, 1 / (seconds * rate));
    Envelope envelope{layer.attack, layer.length};
    // Twice filtered, since one pass would leave a hiss on top of the deepest rumble.
    LowPass dull{3 * std::max(layer.from, layer.to)};
    BandPass band;
    float pitch = layer.from;
    add(layer.at, seconds, [&](float time) {
        return layer.gain * envelope.next(time) * band(dull(random.range(-1.f, 1.f)), pitch *= slide, layer.sharpness);
    });
}

void Track::glide(const Glide& layer) {
    Envelope envelope{0.001f, layer.length};
    Oscillator tone, tumble;
    add(layer.at, layer.length, [&](float time) {
        // Most of the change comes early: from 150 to 50 hertz the pitch is already at 58 after
        // half the length.
        const float pitch = lerp(layer.to, layer.from, std::exp(-5 * time / layer.length));
        // One slow wave, at a 24th of the pitch, bends the tone by up to 4 percent and also swings
        // its loudness; at a flutter of 1 the level runs between nothing and double.
        const float flutter = layer.flutter * tumble(pitch / 24);
        return layer.gain * envelope.next(time) * tone(pitch * (1 + 0.04f * flutter)) * (1 + flutter);
    });
}

void Track::strike(Stuff stuff, const Note& note) {
    float rank = 0;
    for (const float overtone : overtonesOf(stuff)) {
        const float pitch = note.pitch * overtone;
        // Higher overtones are weaker and shorter: the gains run 0.5, 0.4, 0.25, 0.15, 0.1. `rank`
        // moves on in the next line, so the gain has to be taken first.
        const float gain = note.gain / (2 + rank * rank / 2);
        const float length = note.length / (1 + rank++ / 3);
        Envelope envelope{0.0003f, length};
        Oscillator tone;
        // An overtone too high for the sample rate would fold back as a false lower tone, so it is
        // left out. A coin at 4200 hertz loses its fifth, at 16422.
        if (pitch < highestPitch)
            add(note.at, length, [&](float time) { return gain * envelope.next(time) * tone(pitch); });
    }
    // The contact itself: a very short burst of noise, steady at twice the pitch because `to`
    // follows `from`.
    noise({.at = note.at, .gain = note.gain * 0.4f, .length = 0.015f, .from = note.pitch * 2});
}

// A wave that goes round a loop one period long, and is smoothed on each round.
void Track::pluck(const Note& note, float brightness) {
    const float period = rate / note.pitch - 0.5f; // the smoothing adds half a sample
    // A whole number of samples cannot hit most pitches, so an all-pass filter supplies the rest
    // of the period. Taking off 0.1 first keeps that rest between 0.1 and 1.1 and the coefficient
    // well below 1: a period of 100.3 gives 100 samples and 0.54, one of 100.05 gives 99 samples
    // and -0.02.
    std::vector<float> loop(static_cast<std::size_t>(period - 0.1f));
    const float fraction = period - static_cast<float>(loop.size());
    const float tuning = (1 - fraction) / (1 + fraction);

    // The string starts as a triangle, pulled aside near the bridge, with the scrape of the nail on it.
    constexpr float pulledAt = 0.17f;
    LowPass scrape{lerp(600, 7000, brightness)};
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(loop.size());
        loop[index] = std::min(along / pulledAt, (1 - along) / (1 - pulledAt)) +
                      scrape(random.range(-1.f, 1.f)) * (0.4f + brightness);
    }
    // Smoothing does not weaken a constant offset, which would last as long as the note, so the
    // mean is taken out first.
    const float offset = std::reduce(loop.begin(), loop.end()) / static_cast<float>(loop.size());
    for (float& sample : loop)
        sample -= offset;

    // The loss applies once per round, so its step is one period and not one sample.
    const float loss = decayPer(1 / note.pitch, note.length);
    float last = 0, lastSmoothed = 0, tuned = 0;
    std::size_t index = 0;
    add(note.at, note.length, [&](float time) {
        const float sample = loop[index];
        const float smoothed = loss * (sample + std::exchange(last, sample)) / 2;
        // The all-pass filter: on the right `tuned` is still the previous output, and
        // `lastSmoothed` gives up the previous input as it takes the new one.
        loop[index] = tuned = tuning * (smoothed - tuned) + std::exchange(lastSmoothed, smoothed);
        index = (index + 1) % loop.size();
        // The loop starts at full swing, so the first two milliseconds fade in to avoid a click.
        return note.gain * sample * std::min(time / 0.002f, 1.f);
    });
}

void Track::whistle(const Note& note) {
    Oscillator tone, vibrato;
    BandPass breath;
    add(note.at, note.length, [&](float time) {
        const float scoop = 0.04f * std::exp(-time / 0.04f);
        // The note starts 4 percent flat and slides up within a few hundredths of a second. The
        // vibrato sets in at 0.15 seconds and is full at 0.65.
        const float pitch = note.pitch * (1 - scoop + 0.009f * clamp01(time * 2 - 0.3f) * vibrato(5.4f));
        // Rise and fall take 0.21 seconds together, so a shorter note never reaches its full
        // level.
        const float level = clamp01(time / 0.06f) * clamp01((note.length - time) / 0.15f);
        return note.gain * level * (tone(pitch) + 0.12f * breath(random.range(-1.f, 1.f), pitch, 6));
    });
}

void Track::drive(float amount) {
    // Scaling first makes the effect independent of how loud the layers add up. At an amount of
    // 3.5 a sample at a tenth of the peak comes out at a third of it.
    scaleTo(_samples, amount);
    for (float& sample : _samples)
        sample = std::tanh(sample);
}

void Track::echo(float delay, float gain) {
    LowPass wall{1400};
    const std::size_t lag = countOf(delay);
    // Runs upwards over the buffer it reads from, so echoes are echoed in turn, each time duller
    // and weaker by `gain`.
    for (std::size_t index = lag; index < _samples.size(); ++index)
        _samples[index] += gain * wall(_samples[index - lag]);
}

// Parallel feedback delays of unrelated lengths, smeared by all-pass filters.
void Track::reverb(float length, float gain) {
    const std::size_t count = _samples.size();
    std::vector<float> wet(count), line(count);
    for (const float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f}) {
        const std::size_t lag = countOf(delay);
        // Longer delays come round less often and so lose more each time, which lets the lines
        // fade together: for a length of 1.3 seconds the shortest keeps 0.85, the longest 0.72.
        const float feedback = decayPer(delay, length);
        LowPass air{3200};
        std::ranges::fill(line, 0);
        for (std::size_t index = lag; index < count; ++index)
            wet[index] += line[index] = air(_samples[index - lag] + feedback * line[index - lag]);
    }
    for (const float delay : {0.0126f, 0.005f, 0.0017f}) {
        const std::size_t lag = countOf(delay);
        for (std::size_t index = 0; index < count; ++index) {
            // `line` still holds the previous pass here, but is read only where this pass has
            // already written, so it needs no clearing.
            const float earlier = index < lag ? 0 : line[index - lag];
            line[index] = wet[index] + 0.6f * earlier;
            wet[index] = earlier - 0.6f * line[index];
        }
    }
    for (std::size_t index = 0; index < count; ++index)
        _samples[index] += wet[index] * gain / 3;
}

void Track::removeRumble() {
    // Taking away what lies below about 30 hertz leaves the rest. It runs before the scaling,
    // where such slow swings would use up part of the peak.
    LowPass rumble{30};
    for (float& sample : _samples)
        sample -= rumble(sample);
}

void Track::finish(std::vector<float>& samples, float peak) {
    removeRumble();
    // The last fifth fades out: of 1000 samples, number 799 is still full, 899 is at half and the
    // last is zero. Scaling comes afterwards, since the fade can lower the loudest sample. The
    // track must be at least as long as `samples`.
    const float fadeSamples = static_cast<float>(samples.size()) / 5;
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = _samples[index] * clamp01(static_cast<float>(samples.size() - 1 - index) / fadeSamples);
    scaleTo(samples, peak);
}

void Track::finishLoop(std::vector<float>& samples, float peak) {
    removeRumble();
    // Adds to what is there, so `samples` must arrive as zeros. A tail longer than the loop goes
    // round several times.
    for (std::size_t index = 0; index < _samples.size(); ++index)
        samples[index % samples.size()] += _samples[index];
    scaleTo(samples, peak);
}

void defineSound(const std::string& path, float seconds, float peak, Recipe recipe) {
    registerSound(path, seconds, [=](std::vector<float>& samples) {
        Track track{seconds, seedOf(path)};
        recipe(track);
        track.finish(samples, peak);
    });
}

void defineLoop(const std::string& path, float seconds, float peak, Recipe recipe) {
    registerSound(path, seconds, [=](std::vector<float>& samples) {
        Track track{seconds + loopOverhang, seedOf(path)};
        recipe(track);
        track.finishLoop(samples, peak);
    });
}

float pitchOf(std::string_view note) {
    const std::size_t letter = note.size() < 2 ? note.npos : std::string_view{"C D EF G A B"}.find(note.front());
    if (letter == note.npos)
        fail("\"{}\" is not a note", note);
    // The place in the string above is the number of semitones over C, and the last character is
    // the octave, a single digit. "Bb2" gives 11 - 1 - 24 = -14, which is 23 below A4, or 116.5
    // hertz.
    const int semitone = static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(semitone - 9) / 12);
}

} // namespace dustmark::kit
