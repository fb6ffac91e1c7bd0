/*
 * Runs the camera and picture shakers in simulated time and checks that they move an object and
 * then put it back exactly. The shakers act on one mount that starts at zero, so its local
 * position is the shake itself. Measuring with reachWithin also advances time, so two readings in
 * a row cover two successive spans of the same shake.
 */
#include "content/kit/shakes.h"

#include "engine/render/camera.h"
#include "game/combat/cam_shake.h"
#include "game/combat/camera_shake.h"
#include "game/combat/shake_gatling.h"
#include "game/combat/shaker.h"
#include "game/core/save.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

/// A scene without a level controller, as in the top-down modes.
class ShakesTest : public WorldTest {
protected:
    /// The farthest that the mount strays from zero in that time.
    float reachWithin(float seconds) {
        float reach = 0;
        for (int left = roundToInt(seconds / tickSeconds); left > 0; --left) {
            tick();
            reach = std::max(reach, length(mount.localPosition()));
        }
        return reach;
    }

    void expectAtRest() {
        EXPECT_LT(length(mount.localPosition()), 1e-4f);
        // Forward and up together fix the whole rotation; forward alone would miss a roll left
        // over about that axis.
        EXPECT_LT(length(mount.forward() - axis::forward) + length(mount.up() - axis::up), 1e-4f);
    }

    Object& mount = createObject("Mount");
};

TEST_F(ShakesTest, EveryTypeShakesAndComesToRest) {
    CamShake& shaker = kit::camShake(mount);
    for (const ShakeType type : {ShakeType::Hero_gun_shoot, ShakeType::Explosion, ShakeType::ScopeUI,
                                 ShakeType::Hero_hit, ShakeType::Cannon_shot, ShakeType::HeroHitShooter}) {
        SCOPED_TRACE(nameOf(type));
        shaker.Shake(type);
        EXPECT_GT(reachWithin(0.3f), 0.01f);
        runFor(1.5f);
        expectAtRest();
    }
}

TEST_F(ShakesTest, ABlastFadesWithDistanceAndAWeakShakeDoesNotCutItShort) {
    CamShake& shaker = kit::camShake(mount);
    const float maxDistance = shaker.findTemplate(ShakeType::Explosion)->maxDistance;
    shaker.Shake(ShakeType::empty);
    shaker.Shake(ShakeType::Explosion, false, axis::forward * maxDistance);
    // An empty shake and a blast at exactly maxDistance both leave the mount unmoved, hence the
    // exact 0.
    EXPECT_EQ(reachWithin(1), 0);

    shaker.Shake(ShakeType::Explosion, false, axis::forward * maxDistance * 0.8f);
    const float far = reachWithin(2);
    shaker.Shake(ShakeType::Explosion, false, axis::forward);
    // This weaker shake comes while the near blast runs and must not replace it: the blast has to
    // stay above the far one's reach even in the second span.
    shaker.Shake(ShakeType::Hero_hit);
    EXPECT_GT(reachWithin(0.35f), 3 * far);
    EXPECT_GT(reachWithin(0.2f), far);
}

TEST_F(ShakesTest, WithoutALevelControllerTheSaveSwitchesTheHaptics) {
    CamShake& shaker = kit::camShake(mount);
    shaker.Shake(ShakeType::empty, true);
    Save save = readSave();
    save.vibroEnable = false;
    writeSave(save);
    shaker.Shake(ShakeType::Explosion, true);
    // The single line comes from the first call. The shaker existed before the save changed, so
    // the switch has to take effect without making a new one.
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("haptic")).Times(1));
}

TEST_F(ShakesTest, TheScopePictureShakesByTheViewsTemplates) {
    // The templates sit on this other object; the mount's ObjectShaker has none of its own and
    // must find them here.
    kit::camShake(createObject("View"));
    mount.add<ObjectShaker>().Shake(ShakeType::ScopeUI);
    EXPECT_GT(reachWithin(0.2f), 5);
    runFor(1.5f);
    expectAtRest();
}

TEST_F(ShakesTest, ARattleBegunAnewKeepsItsFirstOrigin) {
    auto& shaker = mount.add<CameraShake>();
    shaker.Shake();
    tick(10);
    // The mount is off centre now. Taking this position as the new origin would leave it displaced
    // at the end.
    shaker.Shake();
    tick(10);
    EXPECT_GT(reachWithin(0.05f), 0);
    tick(5);
    expectAtRest();
}

TEST_F(ShakesTest, OverlappingPulsesLeaveTheViewAsItWas) {
    auto& camera = mount.add<Camera>();
    ShakeGatling& shaker = kit::gatlingShake(mount, camera);
    for (int shot = 0; shot < 10; ++shot) {
        tick(3);
        // Pulses start every 3 ticks and overlap, so one that restored the view it found at its
        // start would leave it wider than 60.
        shaker.startRoutine(shaker.Shake());
    }
    tick(2);
    EXPECT_GT(camera.fieldOfView, 60);
    runFor(1);
    EXPECT_EQ(camera.fieldOfView, 60);
    expectAtRest();
}

TEST_F(ShakesTest, ASwaySlowsToAStandstillWithoutAJump) {
    auto& shaker = mount.add<Shaker>();
    shaker.time = 1;
    shaker.move = {.freq = {12, 0, 0}, .power = {1, 0, 0}};
    runFor(7);
    shaker.TestShake();
    float travelled = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const float before = mount.localPosition().x;
        tick();
        const float step = std::abs(mount.localPosition().x - before);
        // A sway of frequency 12 and power 1 moves at most 12 units a second, so a longer step is
        // a jump. The sway lasts 1 second, and from frame 65 on nothing may move.
        EXPECT_LE(step, frame < 65 ? 12 * tickSeconds : 0);
        travelled += step;
    }
    EXPECT_GT(travelled, 2);
}

} // namespace
} // namespace dustmark
