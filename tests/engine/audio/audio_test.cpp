/*
 * Plays one synthesised sine through audio sources and measures what comes out. Without a device a
 * source's playing state follows the ticks alone. Tests that measure loudness open a loopback
 * device first, and peaks() then ticks the world and reads samples back from it. The fixture's
 * listener object stands for the ears, so moving or turning it changes what each side hears.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

class AudioTest : public WorldTest {
protected:
    AudioTest() {
        registerSound("test/hum", 1, [this](std::vector<float>& samples) {
            synthesised = true;
            for (std::size_t at = 0; at < samples.size(); ++at)
                samples[at] = 0.9f * std::sin(2 * pi * 441 * static_cast<float>(at) / Sound::sampleRate);
        });
        ears.add<AudioListener>();
    }

    AudioSource& hum(Vec3 position = {}) {
        auto& source = createObject("Hum").add<AudioSource>();
        source.object().setPosition(position);
        source.sound = loadSound("test/hum");
        source.play();
        return source;
    }

    /// The loudest sample on the left and on the right, once a change has settled.
    Vec2 peaks() {
        // The 0.1 s read is thrown away. The 0.02 s then measured holds 441 * 0.02 = 8.8 periods
        // of the hum, enough to meet its crest.
        tick();
        device->listen(0.1f);
        Vec2 loudest;
        for (const Vec2& frame : device->listen(0.02f))
            loudest = glm::max(loudest, glm::abs(frame));
        return loudest;
    }

    bool synthesised = false;
    Object& ears = createObject("Ears");
    // Null until a test opens it, so peaks() needs that done first.
    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioTest, WithoutADevicePlayingFollowsTheTicksAndNothingIsSynthesised) {
    int begun = 0;
    audio::soundPlayed().subscribe(ears, [&](const std::string&) { ++begun; });
    AudioSource& source = hum();
    source.pitch = 2;
    // Pitch 2 plays the one-second hum in 0.5 s, and after the 0.5 s delay it ends at 1.0 s. The
    // run stops at 0.9, the 5 s of pause do not count, and the last 0.15 passes the end.
    source.play(0.5f);
    runFor(0.9f);
    source.pause();
    runFor(5);
    EXPECT_FALSE(source.isPlaying());
    source.resume();
    tick();
    EXPECT_TRUE(source.isPlaying());
    runFor(0.15f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    runFor(3);
    EXPECT_TRUE(source.isPlaying());
    // The plays in hum(), after the delay and with the loop count; resuming does not.
    EXPECT_EQ(begun, 3);
    EXPECT_FALSE(synthesised);
    EXPECT_THROW(loadSound("test/none"), EngineError);
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesLinearly) {
    device = AudioDevice::openLoopback();
    AudioSource& source = hum({1, 0, 0});
    source.loop = true;
    source.spatialBlend = 1;
    source.maxDistance = 101;
    const Vec2 near = peaks();
    EXPECT_GT(near.y, 2 * near.x);

    // Half fits a linear fade from 1 to 101: (101 - 51) / 100. With the ears turned round, the
    // sound is on the left.
    source.object().setPosition({51, 0, 0});
    ears.setAngles({0, 180, 0});
    EXPECT_NEAR(peaks().x, near.y / 2, 0.02f);
    source.object().setPosition({102, 0, 0});
    EXPECT_LT(length(peaks()), 1e-3f);
}

TEST_F(AudioTest, TheListenerVolumeAndTheEndOfItsObjectSilenceASource) {
    device = AudioDevice::openLoopback();
    AudioSource& source = hum();
    audio::setListenerVolume(0);
    EXPECT_LT(length(peaks()), 1e-3f);
    audio::setListenerVolume(1);
    EXPECT_GT(peaks().x, 0.3f);
    destroy(source.object());
    EXPECT_LT(length(peaks()), 1e-3f);
}

TEST_F(AudioTest, AnyNumberOfSoundsStaysWithinFullScale) {
    device = AudioDevice::openLoopback();
    // Added plainly, 300 sines of 0.9 could reach 270.
    for (int count = 0; count < 300; ++count)
        hum();
    const float loudest = peaks().x;
    EXPECT_GT(loudest, 0.5f);
    EXPECT_LE(loudest, 1.001f);
}

} // namespace
} // namespace dustmark
