/*
 * Drives the aiming rig on a firing range with one or two fingers and checks zoom, shots, view
 * angles and reload. A normal round presses the fire button through leaveCover, waits until the
 * rig is ready, fires by lifting the finger and ends back in cover. The rig's own OperState,
 * ReadyToAttack, Busy and IsReloadAmo tell the tests which phase it is in, so touches can be
 * placed inside the recoil, the re-arming or the reload. Bullets left before and after show
 * whether a release fired.
 */
#include "engine/render/camera.h"
#include "game/ui/main_ui.h"
#include "support/range_fixture.h"
#include "support/two_fingers.h"

namespace dustmark {
namespace {

using State = CameraControll::StateOperType;

class AimRig : public RangeTest {
protected:
    // The only bandit holds his fire, so he does not wound the hero while the touches are being
    // tested.
    AimRig() { start(R"({"kind": "bandit", "at": [0, 25], "holdsFire": true})"); }

    // Both conditions are needed: an idle rig alone does not mean that the fire button is back and
    // can take the next press. Gives up after two seconds.
    bool comesBackToCover() {
        return game.runUntil([] { return rig().OperState == State::idle && canTap("HELPER/button"); }, 2);
    }
    static Vec3 view() { return getObject("Operator").angles(); }
};

TEST_F(AimRig, ZoomsWhileHeldAndFiresOnRelease) {
    const float wide = Camera::main()->fieldOfView;
    const int bullets = hero().bulletsLeft();
    leaveCover();
    EXPECT_TRUE(level().MainUI->scope->active());
    EXPECT_LT(Camera::main()->fieldOfView, wide / 2);
    // Aiming is not yet an attempt. The attempt begins with the shot that the release fires below.
    EXPECT_FALSE(level().IsAttempt());

    game.up();
    EXPECT_EQ(hero().bulletsLeft(), bullets - 1);
    EXPECT_TRUE(level().IsAttempt());
    ASSERT_TRUE(comesBackToCover());
    EXPECT_EQ(Camera::main()->fieldOfView, wide);
    EXPECT_FALSE(level().MainUI->scope->active());
}

TEST_F(AimRig, AnEarlyReleaseAndTheExitButtonFireNothing) {
    // The finger is up again before the rig is ready, so this release must bring the hero back
    // without a shot.
    game.tap("HELPER/button");
    ASSERT_TRUE(comesBackToCover());

    leaveCover();
    // Finger 0 keeps aiming while finger 1 presses the exit button. Finger 0 lifts last, and that
    // release, which would normally fire, must do nothing once the exit was used.
    game.down(findTapTarget("EXIT_btn").point.value(), 1);
    game.up(1);
    game.up(0);
    ASSERT_TRUE(comesBackToCover());
    EXPECT_FALSE(level().IsAttempt());
}

TEST_F(AimRig, TheFingerOnTheFireButtonAimsAndFiresWhateverASecondFingerDoes) {
    const auto ready = [] { return rig().OperState == State::idle && canTap("HELPER/button"); };
    ASSERT_TRUE(game.runUntil(ready));
    const Vec2 button = *findTapTarget("HELPER/button").point;
    const Vec2 aimed{0.5f, 0.45f};
    for (const TwoFingers& order : twoFingerOrders) {
        SCOPED_TRACE(order.name);
        int bullets = 0, afterShot = 0;
        play(game, order,
             {.a = button,
              .b = {0.3f, 0.7f},
              .ready =
                  [&] {
                      ASSERT_TRUE(game.runUntil(ready, 10));
                      // The count is taken anew for each order, because the shots of the earlier
                      // rounds and any reload in between have changed it.
                      bullets = hero().bulletsLeft();
                  },
              .work =
                  [&](int a) {
                      ASSERT_TRUE(game.runUntil([] { return rig().ReadyToAttack; }, 2));
                      const Vec3 before = view();
                      game.move(aimed, a);
                      game.run(1);
                      // The view turns by the finger's travel from the button to the aimed point
                      // times cameraSpeed. The second finger's place must not enter into it.
                      EXPECT_NEAR(signedDegrees(view().y - before.y), (aimed.x - button.x) * rig().cameraSpeed, 0.05f);
                  },
              .lifted =
                  [&] {
                      // The count is kept at the moment the aiming finger lifts and compared again
                      // when both are up, so a shot fired by the other finger shows as a
                      // difference.
                      afterShot = hero().bulletsLeft();
                      EXPECT_EQ(afterShot, bullets - 1);
                  }});
        EXPECT_EQ(hero().bulletsLeft(), afterShot) << "the second finger fired";
        ASSERT_TRUE(game.runUntil(ready, 10));
    }
}

TEST_F(AimRig, ADragTurnsTheViewWithinItsLimitsAndGoesOnAtTheEdge) {
    const Vec3 before = view();
    leaveCover();
    game.move(finger + Vec2{0.2f, 0.1f});
    game.run(1);
    // Moving 0.2 to the right adds 0.2 * cameraSpeed to the y angle. Moving up by 0.1 takes 0.1 *
    // cameraSpeed from the x angle, because looking up makes that angle smaller.
    EXPECT_NEAR(signedDegrees(view().y - before.y), 0.2f * rig().cameraSpeed, 0.05f);
    EXPECT_NEAR(signedDegrees(view().x - before.x), -0.1f * rig().cameraSpeed, 0.05f);

    game.move({0.9f, 0.99f});
    // The finger rests near the screen's edge, where the view goes on turning without further
    // movement until it meets its limits. Mind the names: _limitAngleX bounds the y angle and
    // _limitAngleY the x angle.
    game.run(3);
    EXPECT_TRUE(level().MainUI->RightArrow->active());
    EXPECT_NEAR(signedDegrees(view().y), rig()._limitAngleXPlus, 0.05f);
    EXPECT_NEAR(signedDegrees(view().x - before.x), rig()._limitAngleYMinus, 0.05f);
}

TEST_F(AimRig, PressingAgainDuringTheRecoilKeepsAiming) {
    const int bullets = hero().bulletsLeft();
    leaveCover();
    game.up();
    // The new press lands while the rig still recoils from the first shot. It must lead back to
    // aiming without a return to cover, and its release is the second of the two bullets.
    game.down({0.5f, 0.5f});
    ASSERT_TRUE(game.runUntil([] { return rig().ReadyToAttack; }, 1));
    EXPECT_EQ(rig().OperState, State::aiming);
    game.up();
    EXPECT_EQ(hero().bulletsLeft(), bullets - 2);
}

TEST_F(AimRig, ReturningToCoverWhileRearmingDoesNotLockTheFireButton) {
    // A zoom this quick is over before the rig is re-armed.
    level().AimSpeed = 10;
    leaveCover();
    game.up();
    game.down({0.5f, 0.5f});
    // The exit is pressed as soon as Busy clears, with finger 0 still down. A second later the rig
    // must not have become ready behind the hero's back, or the next press would not start from a
    // proper cover state.
    ASSERT_TRUE(game.runUntil([] { return !rig().Busy; }, 1));
    game.down(findTapTarget("EXIT_btn").point.value(), 1);
    game.up(1);
    game.up(0);
    game.run(1);
    EXPECT_FALSE(rig().ReadyToAttack);
    leaveCover();
    EXPECT_EQ(rig().OperState, State::aiming);
}

TEST_F(AimRig, AnEmptyMagazineIsReloadedAtTheReloadSpeed) {
    const auto secondsToReload = [&] {
        // Each call must start with a full magazine, since this count is what the reload is
        // compared with. The first call ends with that check, so the second can follow directly.
        const int full = hero().bulletsLeft();
        // HasFailure ends the loop when a shot goes wrong. Without it a magazine that never
        // empties would keep the test running forever.
        while (!hero().IsEmptyAmo() && !HasFailure())
            fireIntoTheAir();
        EXPECT_TRUE(game.runUntil([] { return rig().IsReloadAmo; }, 1));
        EXPECT_TRUE(level().MainUI->reloadBar->active());
        const double began = game.seconds();
        EXPECT_TRUE(game.runUntil([] { return canTap("HELPER/button"); }));
        EXPECT_EQ(hero().bulletsLeft(), full);
        EXPECT_FALSE(level().MainUI->reloadBar->active());
        return game.seconds() - began;
    };
    const double usual = secondsToReload();
    level().ReloadSpeed = 2;
    // The new speed is set on the level, and the hero's parameters are refreshed before the second
    // measurement. At speed 2 the reload has to take half as long, within a tenth of a second.
    hero().UpdateHeroParams();
    EXPECT_NEAR(secondsToReload(), usual / 2, 0.1);
}

TEST_F(AimRig, FingersOnTheScreenDuringTheRecoilOfTheLastBulletStillLetItReload) {
    while (hero().bulletsLeft() > 1 && !HasFailure())
        fireIntoTheAir();
    fireIntoTheAir();
    game.down({0.5f, 0.5f});
    game.down({0.5f, 0.6f}, 1);
    // The fingers lift one after the other with a tick between them, so the rig sees one touch end
    // while another is still held. Neither release may keep the reload from starting.
    game.up(0);
    game.tick();
    game.up(1);
    ASSERT_TRUE(hero().IsEmptyAmo());
    EXPECT_TRUE(game.runUntil([] { return !hero().IsEmptyAmo(); }, 4));
    leaveCover();
}

TEST_F(AimRig, AFreeCameraFollowsADragWithinItsLimitsAndRestsAfterIt) {
    Object& eye = createObject("Free camera");
    eye.add<CameraController>().cameraSpeed = 50;
    game.drag({0.3f, 0.4f}, {0.5f, 0.7f});
    // At speed 50 the 0.2 to the right gives 0.2 * 50 = 10 degrees. The 0.3 upwards would give
    // -15, but the view stops at -10. Eight seconds let it come to rest.
    game.run(8);
    EXPECT_NEAR(eye.angles().y, 10, 0.1f);
    EXPECT_NEAR(signedDegrees(eye.angles().x), -10, 0.1f);
}

} // namespace
} // namespace dustmark
