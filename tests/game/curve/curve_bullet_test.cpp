/*
 * Plays the levels in which the player steers a bullet in slow motion, from the launch scene
 * through the flight to a win or a loss. A test describes its range in small pieces of JSON,
 * launches, steers to points in the level and waits for the end of the shot or for the outcome. A
 * shot changes state that the whole game shares: the time scale, the physics step, the main camera
 * and the canvas. Many tests therefore check that the clocks are back to normal however the shot
 * ended.
 */
#include "curve_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "game/combat/traps/explosives.h"
#include "game/core/static_setting.h"
#include "playtest/sniper_bot.h"
#include "support/two_fingers.h"

namespace dustmark {
namespace {

// Stands 12 to the side, out of the bullet's straight way, so a shot can miss and leave the level
// undecided.
const std::string asideTarget = R"({"kind": "target", "at": [12, 30]})";
// The point is below height zero, so a bullet steered to it runs into the ground and its shot ends
// without a hit.
constexpr Vec3 bareGround{0.f, -1.f, 18.f};

class CurveBullet : public CurveTest {
protected:
    void missOnce() {
        launch();
        steerTo(bareGround);
        awaitEndOfShot();
    }
};

// Slow motion lowers the physics step together with the time scale, so both have to be restored: a
// scale of 1 and a step of 0.02 seconds.
void expectUsualClocks() {
    EXPECT_EQ(time().scale, 1);
    EXPECT_EQ(time().physicsStep, 0.02f);
}

/// The largest step in brightness between neighbouring pixels of a part of the picture.
float sharpestEdge(const Screenshot& picture, Vec2 from, Vec2 to) {
    // Positions are fractions of the picture. Rows are sampled a hundredth of its height apart,
    // columns pixel by pixel, and only red is compared. Each step also reads the pixel to its
    // right, so the area should end short of the right edge.
    const float pixel = 1.f / static_cast<float>(picture.width);
    float sharpest = 0;
    for (float y = from.y; y < to.y; y += 0.01f)
        for (float x = from.x; x < to.x; x += pixel)
            sharpest = std::max(sharpest, std::abs(picture.at(x, y).r - picture.at(x + pixel, y).r));
    return sharpest;
}

TEST_F(CurveBullet, TheSceneListRepeatsAfterEleven) {
    game.run(0.1f);
    for (const auto& [index, number] : {std::pair{0, 1}, {10, 11}, {11, 1}, {12, 2}, {22, 1}, {23, 2}})
        EXPECT_EQ(StaticSetting::GetSlowBulletLevelName(index), fmt::format("level_curve_{}", number));
}

TEST_F(CurveBullet, TheLaunchShowsASharpRifleOverABlurredLevelAndHitsNothing) {
    enterRange(asideTarget, R"({"kind": "bottle", "at": [0.66, 6.1, 2.6]})");
    pressFire();
    game.run(0.1f);
    EXPECT_LT(time().scale, 0.05f);
    EXPECT_FLOAT_EQ(time().physicsStep, 0.02f * time().scale);
    EXPECT_FALSE(canvas().object().active());
    const Screenshot picture = takeScreenshot();
    // The first patch shows the level and has to be soft; the second crosses the rifle and has to
    // contain a clear edge.
    EXPECT_LT(sharpestEdge(picture, {0, 0.72f}, {0.5f, 0.85f}), 0.1f);
    EXPECT_GT(sharpestEdge(picture, {0, 0.2f}, {0.6f, 0.5f}), 0.2f);

    // Right across the bullet's way.
    getObject("bottle").setPosition(flight().bullet->pointToWorld({0, -0.25f, 1}));
    ASSERT_TRUE(game.runUntil([] { return flight().IsEndAnim(); }, 3));
    // The bottle is in the bullet's way during the launch scene and still whole after it, so the
    // bullet hits nothing until the player has control.
    EXPECT_TRUE(findFirst<BottleTrap>()->isWhole());
    EXPECT_EQ(Camera::main(), flight().CameraBullet().get());
    game.tick();
    EXPECT_TRUE(showsText("DRAG TO STEER"));
}

TEST_F(CurveBullet, OnlyTheFirstFingerSteersWithinThePitchLimitAndWithoutRoll) {
    enterRange(asideTarget);
    launch();
    const Object& bullet = *flight().bullet;
    const float yaw = bullet.angles().y;
    game.down({0.3f, 0.1f});
    // The second finger goes down and moves while the first one rests, and the bullet's direction
    // must not change.
    game.down({0.8f, 0.5f}, 1);
    game.move({0.1f, 0.5f}, 1);
    EXPECT_NEAR(signedDegrees(bullet.angles().y - yaw), 0, 0.01f);

    game.move({0.4f, 0.1f});
    // A drag across a tenth of the screen turns the bullet by a tenth of the sensitivity.
    EXPECT_NEAR(signedDegrees(bullet.angles().y - yaw), 0.1f * flight()._rotationSensX, 0.5f);
    // This drag asks for more than the limit allows, and the pitch stops at -70. signedDegrees is
    // needed because the same angle can also be given as 290.
    for (float y = 0.1f; y < 0.9f; y += 0.05f)
        game.move({0.4f, y});
    EXPECT_NEAR(signedDegrees(bullet.angles().x), -70, 0.01f);
    EXPECT_NEAR(signedDegrees(bullet.angles().z), 0, 0.01f);

    const Quat before = bullet.rotation();
    game.up();
    // The second finger is still down after the first has been lifted, but it must not take over
    // the steering.
    game.move({0.9f, 0.2f}, 1);
    EXPECT_NEAR(angleBetween(bullet.rotation(), before), 0, 0.1f);

    // Into the sky, and out of the level's sphere.
    awaitEndOfShot();
    expectUsualClocks();
}

TEST_F(CurveBullet, TheSteeringFingerKeepsTheBulletWhateverASecondFingerDoes) {
    enterRange(asideTarget);
    // A finger that rests from before the shot is not the one that steers.
    for (const TwoFingers& order : twoFingerOrders) {
        SCOPED_TRACE(order.name);
        const Object* bullet = nullptr;
        Quat left;
        play(game, order,
             {.a = {0.5f, 0.4f},
              .b = {0.25f, 0.6f},
              .ready =
                  [&] {
                      launch();
                      bullet = flight().bullet.get();
                  },
              .work =
                  [&](int a) {
                      const float yaw = bullet->angles().y;
                      // Five steps of 0.02 add up to a tenth of the screen, which gives the turn
                      // expected below.
                      for (int step = 1; step <= 5; ++step)
                          game.move(Vec2{0.5f + 0.02f * static_cast<float>(step), 0.4f} + twoFingerNudge, a);
                      EXPECT_NEAR(signedDegrees(bullet->angles().y - yaw), 0.1f * flight()._rotationSensX, 0.5f);
                  },
              .lifted = [&] { left = bullet->rotation(); }});
        EXPECT_NEAR(angleBetween(bullet->rotation(), left), 0, 0.1f) << "the second finger steered";
        // Each order uses up one of the four bullets of the range, so the list of orders cannot
        // grow past four without entering a new range.
        steerTo(bareGround);
        awaitEndOfShot();
    }
}

TEST_F(CurveBullet, OneBulletPassesThroughABottleAndTwoBanditsAndWins) {
    // Figures are numbered in the order of this list: 0 is the bandit, 1 the target.
    enterRange(R"({"kind": "bandit", "at": [0, 22]}, {"kind": "target", "at": [0, 30], "health": "boss"})",
               R"({"kind": "bottle", "at": [0, 2.2, 16]})");
    launch();
    steerTo({0, 2.5f, 16});
    // The aim is 0.3 beyond the head, so the bullet goes right through it. A kill does not end the
    // flight, and the same bullet goes on to the target.
    steerTo(partOf(0, "head") + axis::forward * 0.3f);
    EXPECT_FALSE(findFirst<BottleTrap>()->isWhole());
    EXPECT_TRUE(human(0).IsDead);
    EXPECT_EQ(level().HeadShotCount(), 1);
    EXPECT_TRUE(isLaunched());

    steerTo(partOf(1, "Spine") + axis::forward);
    EXPECT_EQ(flight().KillCount, 2);
    ASSERT_TRUE(game.runUntil([] { return levelOutcome() == Outcome::Win; }));
    EXPECT_THAT(sent("curve_bullet_finish", "result"), testing::ElementsAre("win"));
    // The win has moved the stored progress on to the second scene.
    EXPECT_EQ(readSave().CurveBulletDataChalange.at(0).NameScreen, "level_curve_2");
    game.run(2);
    expectUsualClocks();
}

TEST_F(CurveBullet, FourMissesLoseAndAContinueGivesOneMoreBullet) {
    enterRange(asideTarget);
    // Counts the bullets left after each miss: 3, 2, 1, 0. The level is still open before each
    // shot, also before the last one.
    for (int left = 3; left >= 0; --left) {
        EXPECT_FALSE(level().LevelEnd());
        missOnce();
        // The container may be hidden at this moment, so inactive objects are searched too; only
        // the marks that are active count as bullets.
        const auto marks = getObject("Helper/Bullets_cont", Inactive::Include).children();
        EXPECT_EQ(std::ranges::count_if(marks, &Object::active), left);
        expectUsualClocks();
    }
    game.tapWhenReady("CONTINUE_AD_Button");
    watchAdvert();
    launch();
    // The continue gives a single bullet, so this miss decides the level without another offer.
    steerTo(bareGround);
    EXPECT_TRUE(game.runUntil([] { return levelOutcome() == Outcome::Lose; }));
}

TEST_F(CurveBullet, APauseHoldsTheBulletAndARestartComesBackAtNormalSpeed) {
    enterRange(asideTarget);
    launch();
    game.tapWhenReady("RELOAD_Button");
    const Vec3 place = flight().bullet->position();
    game.run(0.5f);
    EXPECT_EQ(flight().bullet->position(), place);
    EXPECT_LT(time().scale, 0.5f);

    canvas().RestartWindowsBtn();
    // Checked without a tick in between: the restart itself has to restore the clocks and cannot
    // leave it to the flight, which disappears with the scene.
    expectUsualClocks();
    ASSERT_TRUE(game.runUntil([] { return !SlowmoBulletFlyController::Instanse; }));

    // And before any launch there is nothing to undo.
    game.run(1);
    canvas().RestartWindowsBtn();
    game.run(2);
    expectUsualClocks();
}

TEST_F(CurveBullet, APasserByStopsItAndTheHeroDiesOfIt) {
    enterRange(asideTarget + R"(, {"kind": "passerBy", "at": [0, 20]})");
    launch();
    steerTo(partOf(1, "Spine") + axis::forward);
    // The passer-by stands at z = 20 and the aim lies one unit behind his spine, so a bullet that
    // went through him would get past 20.5.
    EXPECT_LT(flight().bullet->position().z, 20.5f);
    awaitEndOfShot();
    EXPECT_FALSE(level().LevelEnd());

    launch();
    // These points lead the bullet out to the side and back in an arc, with z falling from 17 to
    // 6, before it is aimed at the hero.
    for (const Vec3& corner : {Vec3{5, 9, 17}, Vec3{12, 9, 14}, Vec3{10, 8, 6}})
        steerTo(corner);
    steerTo(hero().object().position() + axis::up * 1.3f);
    EXPECT_TRUE(game.runUntil([] { return levelOutcome() == Outcome::Lose; }));
    EXPECT_FALSE(canTap("HELPER/button"));
}

TEST_F(CurveBullet, ALastKillThatTheBulletDoesNotMakeWinsOnce) {
    const std::string target = R"({"kind": "target", "at": [0, 26]})";
    // The count of wins lives in the lambda and carries on from range to range, because the sent
    // events add up over the whole test. The two seconds before the check give a second win time
    // to show itself.
    auto expectOneWin = [this, wins = 0u](const char* how) mutable {
        EXPECT_TRUE(game.runUntil([] { return levelOutcome() == Outcome::Win; })) << how;
        game.run(2);
        EXPECT_EQ(sent("curve_bullet_finish").size(), ++wins) << how;
        EXPECT_TRUE(canvas().object().active()) << how;
        expectUsualClocks();
    };

    enterRange(target, R"({"kind": "trap", "at": [0, 26]})");
    launch();
    steerTo(getObject("Rope").get<Collider>().bounds().center());
    expectOneWin("a trap");

    enterRange(target, R"({"kind": "barrel", "at": [0, 21]}, {"kind": "barrel", "at": [0, 23.6]})");
    launch();
    steerTo({0, 0.6f, 21});
    game.run(0.4f);
    // The main camera must still be near the first barrel 0.4 seconds after the hit.
    EXPECT_LT(distance(Camera::main()->object().position(), {0, 0.6f, 21}), 7) << "the blast has thrown the camera";
    expectOneWin("a chain of barrels");

    enterRange(target, R"({"kind": "barrel", "at": [0, 21]}, {"kind": "barrel", "at": [0, 23.6]})");
    // With three bullets gone, the next shot is the last one. The chain kills the target only
    // after that bullet is spent, and the level must not be counted as lost before then.
    for (int miss = 0; miss < 3; ++miss)
        missOnce();
    launch();
    steerTo({0, 0.6f, 21});
    expectOneWin("a chain that the last bullet sets off");

    enterRange(target, R"({"kind": "barrel", "at": [0, 20]}, {"kind": "killBox", "at": [0, 24], "depth": 6})");
    launch();
    steerTo({0, 0.6f, 20});
    expectOneWin("a kill box");

    enterRange(target);
    level().skipLevelRewards();
    expectOneWin("the level skip");

    enterRange(target);
    // The launch scene is still running here, with the clock slowed and the canvas hidden, so the
    // win has to undo both.
    pressFire();
    level().skipLevelRewards();
    expectOneWin("during the launch scene");
}

TEST_F(CurveBullet, ALastKillAfterTheLossWinsNothing) {
    enterRange(asideTarget);
    for (int miss = 0; miss < 4; ++miss)
        missOnce();
    ASSERT_TRUE(level().LevelEnd());
    // The target dies from an explosion after the level has been lost. The four seconds that
    // follow would be enough for a late win to appear, but the loss has to stand.
    human(0).addDamageExplosuv(false, partOf(0, "Hips"));
    ASSERT_TRUE(human(0).IsDead);
    game.run(4);
    EXPECT_EQ(levelOutcome(), Outcome::Lose);
    EXPECT_FALSE(level().LevelWIN);
}

} // namespace
} // namespace dustmark
