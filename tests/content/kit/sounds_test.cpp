/*
 * Examines the samples of all registered sounds for loudness, peaks and endings, and measures the
 * pitch of a plucked string.
 */
#include "content/kit/sounds/sounds.h"

#include "content/kit/sounds/track.h"
#include "engine/audio/audio.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

class SoundsTest : public WorldTest {
protected:
    SoundsTest() { kit::registerSounds(); }
};

TEST_F(SoundsTest, EverySoundIsHeardStaysBelowFullScaleAndEndsWithoutAClick) {
    for (const SoundPtr& sound : registeredSounds()) {
        SCOPED_TRACE(sound->path());
        const auto& samples = sound->samples();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.99f; }));
        double energy = 0;
        for (const float sample : samples)
            energy += sample * sample;
        // The root of the mean square tells a quiet sound from a silent one, which the limit on
        // peaks alone would let through.
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.01);
        const bool loops = sound->path().starts_with("sound/music/") || sound->path().ends_with("Revolver_reload");
        // A jump in the wave is heard as a click. A loop must therefore end where it begins, and
        // other sounds must end near zero.
        EXPECT_NEAR(samples.back(), loops ? samples.front() : 0, 0.03f);
    }
}

TEST_F(SoundsTest, APluckedStringIsInTune) {
    for (const auto& [note, hertz] : {std::pair{"E2", 82.41f}, {"F#3", 185.f}, {"Bb4", 466.16f}, {"E5", 659.26f}}) {
        kit::Track track{1, 1};
        track.pluck({.length = 3, .pitch = kit::pitchOf(note)}, 0.5f);
        std::vector<float> samples(Sound::sampleRate);
        track.finish(samples, 1);
        // Correlates the samples with a cosine and a sine of the pitch; the length of the sum does
        // not depend on the phase of the string.
        const auto strengthAt = [&](float pitch) {
            Vec2 sum;
            for (std::size_t at = 0; at < samples.size(); ++at) {
                const float phase = 2 * pi * pitch * static_cast<float>(at) / Sound::sampleRate;
                sum += samples[at] * Vec2{std::cos(phase), std::sin(phase)};
            }
            return length(sum);
        };
        // The neighbours lie 0.3 percent away, about five hundredths of a semitone: for E2, 82.16
        // and 82.66 against 82.41.
        EXPECT_GT(strengthAt(hertz), std::max(strengthAt(hertz * 0.997f), strengthAt(hertz * 1.003f))) << note;
    }
}

} // namespace
} // namespace dustmark
