/*
 * Shoots at figures on the range to see when a head shot is followed by the slow bullet and when
 * it stays an ordinary shot. The sequence is off unless a test changes the rig, and then it must
 * give back the camera and the body's layer.
 */
#include "engine/render/camera.h"
#include "playtest/sniper_bot.h"
#include "support/range_fixture.h"

namespace dustmark {
namespace {

using KillCam = RangeTest;

std::string loneTargetAt(float z) {
    return fmt::format(R"({{"kind": "target", "at": [0, {}], "health": "standard"}})", z);
}

TEST_F(KillCam, StaysOffInPlay) {
    start(loneTargetAt(20));
    fireAt(partOf(0, "head"));
    EXPECT_TRUE(human(0).IsDead);
    EXPECT_FALSE(level().SlowBulletStart);
}

TEST_F(KillCam, SwitchedOnItTakesTwoSecondsAtAnyRangeAndThenKills) {
    for (const float z : {17.f, 31.f}) {
        start(loneTargetAt(z));
        // Zero switches the sequence on; the first test leaves the value alone.
        rig()._headShotCinemaFirebase = 0;
        const int layer = figure(0).child("Body").layer;
        fireAt(partOf(0, "head"));
        const double fired = game.seconds();
        game.run(1);
        // Death waits for the bullet to arrive, while another camera is the main one.
        EXPECT_FALSE(human(0).IsDead);
        EXPECT_NE(Camera::main(), &rig().GetMainCamera());

        ASSERT_TRUE(game.runUntil([] { return !level().SlowBulletStart; }));
        // Less the last half metre, which is the slowest.
        EXPECT_NEAR(game.seconds() - fired, 1.9, 0.15) << z;
        EXPECT_TRUE(human(0).IsDead);
        EXPECT_EQ(figure(0).child("Body").layer, layer);
        EXPECT_EQ(Camera::main(), &rig().GetMainCamera());
        EXPECT_EQ(heard("oosh"), 2);
        EXPECT_TRUE(game.runUntil([] { return levelOutcome() == Outcome::Win && time().scale == 1; }));
    }
}

TEST_F(KillCam, LeavesABodyHitAndAnEarlierKillToTheOrdinaryShot) {
    // The bandit is figure 0, so the lone target becomes figure 1 and is still alive when the
    // first one dies.
    start(R"({"kind": "bandit", "at": [2, 22], "health": "standard"},)" + loneTargetAt(20));
    rig()._headShotCinemaFirebase = 0;
    fireAt(partOf(0, "head"));
    EXPECT_TRUE(human(0).IsDead);
    fireAt(partOf(1, "Hips"));
    EXPECT_LT(human(1).CurrHP, human(1).MaxHP);
    EXPECT_FALSE(level().SlowBulletStart);
}

} // namespace
} // namespace dustmark
