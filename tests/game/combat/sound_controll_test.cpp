/*
 * Checks when and how the sound player plays clips: from its cache, after a delay, at a target,
 * and for button clicks. The fixture registers the sounds, creates the player and subscribes to
 * the played-sound event, so heard lists the paths in the order they really sounded. A delayed or
 * missing clip is therefore absent from it until it plays.
 */
#include "game/combat/sound_controll.h"

#include "content/kit/sounds/sounds.h"
#include "content/kit/widgets/widgets.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

class SoundControllTest : public WorldTest {
protected:
    SoundControllTest() {
        kit::registerSounds();
        kit::soundControll(world().sceneTop());
        audio::soundPlayed().subscribe(*SoundControll::sound,
                                       [this](const std::string& path) { heard.push_back(path); });
    }

    std::vector<std::string> heard;
};

TEST_F(SoundControllTest, CommonClipsAreCachedAtOnceOthersOnFirstUseAndMissingOnesIgnored) {
    SoundControll& player = *SoundControll::sound;
    EXPECT_EQ(player.GetAllResourcesSound().size(), 24u);
    EXPECT_FALSE(player.getClip("sound/Hero_riffle/Riffle_Shoot"));
    player.playSound("sound/Hero_riffle/Riffle_Shoot");
    player.playSound("sound/nothing");
    EXPECT_TRUE(player.getClip("sound/Hero_riffle/Riffle_Shoot"));
    EXPECT_THAT(heard, testing::ElementsAre("sound/Hero_riffle/Riffle_Shoot"));
    runFor(3);
    // The source made for the clip is gone once it has ended, so sources do not pile up on the
    // player.
    EXPECT_FALSE(player.object().find<AudioSource>());
}

TEST_F(SoundControllTest, ADelayIsGameTimeAndEndsWithItsTarget) {
    Object& doomed = createObject("Doomed");
    Object& barrel = createObject("Barrel");
    // At half speed a delay of 0.5 takes a full second of runFor: silence at 0.9, sound by 1.1.
    time().scale = 0.5f;
    SoundControll::sound->playSound("sound/other/lose", 1, 0.5f, doomed);
    SoundControll::sound->playSound("sound/other/win", 0.5f, 0.5f, barrel, 2, true);
    destroy(doomed);
    runFor(0.9f);
    EXPECT_THAT(heard, testing::IsEmpty());
    runFor(0.2f);
    EXPECT_THAT(heard, testing::ElementsAre("sound/other/win"));

    const auto& source = barrel.get<AudioSource>();
    EXPECT_EQ(source.spatialBlend, 1);
    // Volume and pitch may each stray by 15 percent from what was asked. The last check wants the
    // two to stray by different shares, so one random factor for both would fail.
    EXPECT_NEAR(source.volume, 0.5f, 0.075f);
    EXPECT_NEAR(source.pitch, 2, 0.3f);
    EXPECT_NE(source.volume / 0.5f, source.pitch / 2);
}

TEST_F(SoundControllTest, ButtonsClickAtAlternatingPitchesAlsoWithoutThePlayer) {
    ui::Button& first = kit::makeButton(createObject("First"));
    ui::Button& second = kit::makeButton(createObject("Second"));
    tick();
    first.pressed();
    second.pressed();
    std::vector<float> pitches;
    for (const AudioSource* source : findAll<AudioSource>())
        pitches.push_back(source->pitch);
    EXPECT_THAT(pitches, testing::ElementsAre(1.07f, 1.3f));

    destroyNow(SoundControll::sound->object());
    first.pressed();
    // With the player destroyed, the click comes from an object of its own.
    EXPECT_TRUE(getObject("Click").get<AudioSource>().isPlaying());
}

} // namespace
} // namespace dustmark
