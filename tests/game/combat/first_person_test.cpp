/*
 * Checks the first-person mode, in which a touch fires for as long as it is held and a drag turns
 * the view. A test starts a range level or loads a scene, holds a finger down and reads shots,
 * bullets, reload state and hands. Emptying the guns starts a reload, and several tests step into
 * it with a held finger, the level's end or the hero's death. Counting sounds also clears them, so
 * each count covers the time since the one before.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphic.h"
#include "game/combat/weapons/camera_controll_fps.h"
#include "game/core/entities_locator.h"
#include "game/ui/main_ui.h"
#include "playtest/campaign.h"
#include "playtest/marksman.h"
#include "support/range_fixture.h"

namespace dustmark {
namespace {

constexpr Vec2 middle{0.5f, 0.5f};

class FirstPerson : public RangeTest {
protected:
    FirstPerson() { levelType = "firstPerson"; }

    void startFacingNobody() { start(R"({"kind": "bandit", "at": [-3, 25], "holdsFire": true})"); }
    static CameraControllFps& eyes() { return *EntitiesLocator::Instance().cameraControllFps; }
    // Inactive objects are included in the search, so a hidden button is found and reported as not
    // shown.
    static bool showsHelper() { return getObject("HELPER", Inactive::Include).active(); }
    static std::string_view rightHandState() { return getObject("R_hand").get<Animator>().stateName(); }
    // Returns at the start of the reload with the finger still down. Callers rely on that, or lift
    // it themselves.
    void emptyTheGuns() {
        game.down(middle);
        ASSERT_TRUE(game.runUntil([] { return eyes().IsReloadAmo; }, 4));
    }
};

TEST_F(FirstPerson, ATouchStartsTheLevelAndFiresUntilItEnds) {
    startFacingNobody();
    game.tap("OPTIONS_Button");
    game.run(0.5f);
    game.tapWhenReady("OPTIONS_window_new/Panel/Close");
    game.run(1);
    EXPECT_FALSE(level().IsAttempt()) << "buttons do not fire";

    game.down(middle);
    game.run(0.8f);
    EXPECT_TRUE(level().MainUI->shotWindows->active());
    EXPECT_FALSE(showsHelper());
    game.up();
    game.run(1);
    // The count is taken a second after the finger lifted, so it also shows that no shot followed
    // the release. Three shots leave one bullet picture on the strip.
    EXPECT_EQ(heard("Revolver_shoot"), 3);
    EXPECT_EQ(level().MainUI->_pistolBullCount->allInChildren<ui::Image>().size(), 1u);
    EXPECT_TRUE(showsHelper());
}

TEST_F(FirstPerson, ADragAimsWithinItsLimitsAndHitsPassersByToo) {
    start(R"({"kind": "bandit", "at": [-3, 25], "holdsFire": true}, {"kind": "passerBy", "at": [3, 25]})");
    const auto sweepTo = [&](Vec3 point) {
        game.down(middle);
        // The drag starts in the middle of the screen and is as long as the marksman's helper
        // reckons for the angle to the point. The guns fire during the whole second, not only on
        // arrival.
        game.move(middle + dragTowards(eyes(), point - eyes().object().position()));
        game.run(1);
        game.up();
    };
    sweepTo(partOf(0, "Spine"));
    EXPECT_EQ(level().CountKillEnemy(), 1);
    const auto& hips = figure(1).descendant("Hips").get<Body>();
    sweepTo(partOf(1, "Hips"));
    EXPECT_FALSE(hips.kinematic);

    // Three sweeps of 0.8 to the left ask for more than the view allows, so it must end at its
    // lower limit.
    for (int drags = 0; drags < 3; ++drags)
        game.drag({0.9f, 0.5f}, {0.1f, 0.5f});
    game.run(1);
    EXPECT_NEAR(signedDegrees(eyes().object().angles().y), eyes()._limitAngleXMinus, 0.1f);
}

TEST_F(FirstPerson, AFingerThatStaysDownFiresOnAfterTheReload) {
    startFacingNobody();
    emptyTheGuns();
    EXPECT_EQ(heard("Revolver_shoot"), level().BulletRifl);
    game.run(0.9f);
    EXPECT_EQ(heard("Revolver_"), 0) << "not even the reload is heard outside a bonus level's scene";
    EXPECT_TRUE(level().MainUI->reloadBar->active());
    game.run(0.5f);
    // A refill brings 4 bullets, as the last check shows. That 2 are left half a second later
    // means the held finger has gone on firing without a new touch.
    EXPECT_EQ(hero().bulletsLeft(), 2);
    EXPECT_FALSE(level().MainUI->reloadBar->active());

    ASSERT_TRUE(game.runUntil([] { return eyes().IsReloadAmo; }, 1));
    ASSERT_TRUE(game.runUntil([] { return !eyes().IsReloadAmo; }, 2));
    EXPECT_EQ(hero().bulletsLeft(), 4) << "the second refill came too soon after the first";
}

TEST_F(FirstPerson, AFingerOnACancelButtonNeitherAimsNorFires) {
    startFacingNobody();
    eyes().isButtonCancelEnter();
    game.down(middle);
    game.run(0.5f);
    EXPECT_FALSE(level().IsAttempt());
    // The finger has been down all along. Leaving the cancel button is enough for it to fire, with
    // no second press.
    eyes().isButtonCancelExit();
    game.run(0.2f);
    EXPECT_TRUE(level().IsAttempt());
}

TEST_F(FirstPerson, AReloadThatEndsAfterTheLevelLeavesTheFireButtonHidden) {
    startFacingNobody();
    emptyTheGuns();
    level().skipLevelRewards();
    // The level ends in the middle of the reload, and the finger stays down for two more ticks.
    // The reload then runs out within the three seconds and must not bring the button back.
    game.tick(2);
    game.up();
    game.run(3);
    EXPECT_FALSE(eyes().IsReloadAmo);
    EXPECT_FALSE(showsHelper());
}

TEST_F(FirstPerson, DeathInAReloadSilencesItAndAContinueRevivesTheHands) {
    // A real bonus scene is loaded because the reload makes no sound on the range, and here that
    // sound has to be heard before death can cut it off.
    game.load("76");
    pressOnToLobby(game);
    game.down({0.5f, 0.3f});
    game.move({0.5f, 0.8f});
    ASSERT_TRUE(game.runUntil([] { return eyes().IsReloadAmo; }, 4));
    game.run(0.5f);
    EXPECT_EQ(heard("Revolver_reload"), 1);
    while (!hero().HeroDead)
        hero().setDamage(0, {0, 1, 25}, false, true);
    game.up();
    game.run(1.5f);
    EXPECT_EQ(rightHandState(), "Hand_Dead");
    // The audio source hangs on the hand while the reload sounds, so its absence shows that death
    // has silenced it.
    EXPECT_FALSE(getObject("R_hand").find<AudioSource>());

    game.tapWhenReady("CONTINUE_AD_Button");
    game.tapWhenReady("Advert/Finish");
    game.run(0.3f);
    EXPECT_EQ(rightHandState(), "Hand_Idle");
    game.down(middle);
    game.run(0.4f);
    EXPECT_EQ(hero().bulletsLeft(), 2);
}

} // namespace
} // namespace dustmark
