/*
 * Checks when a trigger reports that something entered, stayed or left, and to whom. Most tests
 * put a body into or near a zone, change one thing between ticks and then compare the complete
 * log, so an extra or missing report fails as well as a wrong order.
 */
#include "physics_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using TriggerContacts = PhysicsTest;

TEST_F(TriggerContacts, ABodyAtRestStaysInEveryStepAndSceneryIsNotReported) {
    ground();
    ContactLog& log = zone({});
    Body& body = ball("ball", {0, 3, 0});
    runFor(6);
    // Counting starts after 6 seconds, when the ball lies still, so the stays must go on for a
    // resting body. One second has 50 steps, and the tolerance of 1 allows for where the second
    // begins.
    log.stays = 0;
    runFor(1);
    EXPECT_NEAR(log.stays, 50, 1);
    body.object().setPosition({9, 1, 0});
    tick(2);
    // The ground also overlaps the zone, but neither of them has a body, so it does not show up
    // here.
    EXPECT_THAT(log.entries, ElementsAre("+ball", "-ball"));
}

TEST_F(TriggerContacts, AnAnimatedLimbReachesItsOwnAndItsBodysComponents) {
    ContactLog& zoneLog = zone({});
    Object& figure = createObject("figure");
    figure.setPosition({5, 0, 0});
    Object& arm = figure.addChild("arm");
    // The capsule lies along x and reaches 1 to either side. At x = 1.8 it begins at 0.8, inside
    // the zone that ends at 1; turned by 90 degrees it begins at 1.7 and is outside.
    arm.add<Collider>(CapsuleShape{0.1f, 2, 0});
    figure.add<Body>().kinematic = true;
    ContactLog &armLog = arm.add<ContactLog>(), &figureLog = figure.add<ContactLog>();

    arm.setPosition({1.8f, 0, 0});
    tick(2);
    arm.setAngles({0, 90, 0});
    tick(2);
    EXPECT_THAT(zoneLog.entries, ElementsAre("+arm", "-arm"));
    EXPECT_THAT(armLog.entries, ElementsAre("+zone", "-zone"));
    // The arm's collider belongs to the body on `figure`, so both objects hear of the same
    // contacts, while the zone is given the name of the arm.
    EXPECT_EQ(figureLog.entries, armLog.entries);
}

TEST_F(TriggerContacts, EntersAgainWhenEnabledAgainOrWhenTheLayersMeetAgain) {
    ContactLog& log = zone({});
    Body& body = ball("ball", {});
    body.kinematic = true;
    tick(2);
    // Off and on again between two ticks: no step sees the gap, yet the contact starts afresh.
    // That is the second "+ball" in the log, with no "-ball" before it.
    log.object().get<Collider>().setEnabled(false);
    log.object().get<Collider>().setEnabled(true);
    tick(2);
    physics::setLayersCollide(9, 0, false);
    body.object().layer = 9;
    tick(2);
    body.object().layer = 0;
    tick(2);
    EXPECT_THAT(log.entries, ElementsAre("+ball", "+ball", "-ball", "+ball"));
}

// At 300 a second the bullet covers 6 in a step and would jump over both walls, so it has to be
// swept along its way. `behind` is created first, so the right order cannot come from the order of
// creation.
TEST_F(TriggerContacts, AFastBulletStopsAtTheFirstThingOnItsWay) {
    for (const bool movedByTransform : {false, true}) {
        relaunch();
        ContactLog& behind = solid("behind", BoxShape{{2, 2, 0.1f}}, {0, 0, 3}).add<ContactLog>();
        ContactLog& front = solid("front", BoxShape{{2, 2, 0.1f}}, {0, 0, 2}).add<ContactLog>();
        Body& bullet = ball("bullet", {}, 0.05f);
        bullet.object().get<Collider>().isTrigger = true;
        bullet.swept = true;
        bullet.kinematic = movedByTransform;
        // The bullet switches itself off at its first contact. The wall behind it lies on the same
        // step's path and must not be reported any more.
        bullet.object().add<ContactLog>().whenEntered = [&](Collider&) { bullet.object().setActive(false); };
        bullet.setVelocity({0, 0, 300});
        tick();
        if (movedByTransform)
            bullet.object().translate({0, 0, 6});
        tick(3);
        EXPECT_THAT(front.entries, ElementsAre("+bullet"));
        EXPECT_THAT(behind.entries, ElementsAre());
    }
}

TEST_F(TriggerContacts, CallbacksMayDestroyWhatIsStillToBeReported) {
    ContactLog& log = zone({});
    // The callback destroys the balls while their contacts are being reported, so the test holds
    // them by `Ref` and not by plain reference.
    Refs<Object> balls;
    for (const float x : {-0.6f, 0.f, 0.6f})
        balls.push_back(ball("ball", {x, 0, 0}).object());
    log.whenEntered = [&](Collider&) {
        for (const Ref<Object>& each : balls)
            destroyNow(each);
    };
    tick(4);
    // The other two balls were inside as well, but were gone before their turn. The one that was
    // reported leaves no exit either.
    EXPECT_THAT(log.entries, ElementsAre("+ball"));
}

} // namespace
} // namespace dustmark
