/*
 * Runs rigid bodies, joints and characters in a small world and checks where they end up. The
 * tests build objects through the fixture's helpers, let time pass with `tick` or `runFor`, and
 * then compare positions, velocities or contact logs within tolerances. The expected numbers rest
 * on two rates that the tests imply: a physics step lasts 0.02 s and a tick 1/60 s. Tests that
 * loop over variants relaunch, destroy what they built or set it apart, so that one round does not
 * disturb the next.
 */
#include "physics_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;

// Lets a test run code in each physics step, where forces and moves have to be applied. `drive`
// must be set before the first step, because calling an empty `std::function` throws.
class Driver : public Component {
public:
    std::function<void()> drive;

private:
    void onPhysicsStep() override { drive(); }
};

class Bodies : public PhysicsTest {
protected:
    // Builds one body part whose origin is its socket, the end at which it hangs on its parent.
    // The sign of `length` gives the direction: -0.3 makes a capsule 0.3 long centred at y =
    // -0.15, so it hangs down from the socket.
    static Object& limb(Object& parent, std::string name, Vec3 position, float length, float mass) {
        Object& part = parent.addChild(std::move(name), position);
        part.add<Collider>(CapsuleShape{0.08f, std::abs(length)}, Vec3{0, length / 2, 0});
        Body& body = part.add<Body>();
        body.mass = mass;
        // Limbs begin kinematic and hold their pose until a test lets go of them.
        body.kinematic = true;
        // The first limb under a plain object finds no body there and gets no joint, so hips and
        // posts are not tied to anything.
        if (Body* above = parent.find<Body>())
            part.add<Joint>().connectedTo = above;
        return part;
    }
    // The hips sit at 0.9 and each leg is 0.45 + 0.45 long, so the soles are at the height of
    // `position`. The eleven limbs weigh 69 together and are held by ten joints, as the hips have
    // none.
    static Object& figure(Vec3 position) {
        Object& root = createObject("figure");
        root.setPosition(position);
        Object& hips = limb(root, "hips", {0, 0.9f, 0}, 0.25f, 12);
        Object& chest = limb(hips, "chest", {0, 0.25f, 0}, 0.35f, 16);
        limb(chest, "head", {0, 0.35f, 0}, 0.3f, 5);
        for (const float side : {-1.f, 1.f}) {
            limb(limb(chest, "arm", {side * 0.25f, 0.3f, 0}, -0.3f, 3), "forearm", {0, -0.3f, 0}, -0.3f, 2);
            limb(limb(hips, "thigh", {side * 0.1f, 0, 0}, -0.45f, 8), "shin", {0, -0.45f, 0}, -0.45f, 5);
        }
        return root;
    }
    // Limp limbs are moved by the physics, the others by their transforms. The joints stay in
    // place either way.
    static void setLimp(Object& root, bool limp) {
        for (Body* body : root.allInChildren<Body>())
            body->kinematic = !limp;
    }
    // The capsule is raised by half its height, so the object's position is at the feet and y = 0
    // means standing on the ground.
    static Body& character(Vec3 position) {
        Object& object = createObject("hero");
        object.setPosition(position);
        object.add<Collider>(CapsuleShape{0.4f, 1.8f}, Vec3{0, 0.9f, 0});
        Body& body = object.add<Body>();
        body.upright = true;
        return body;
    }
};

// At 60 a second the coin covers 1.2 in a step, six times its own diameter, so a check at the end
// of each step alone could miss a floor that has no thickness. The single log entry also shows
// that the coin does not bounce off and land again.
TEST_F(Bodies, LandOnThinGroundAtSpeedAndFallOnWhenItGoes) {
    Object& floor = solid("floor", sheet(20), {});
    Body& coin = ball("coin", {1, 5, 2}, 0.1f);
    ContactLog& log = coin.object().add<ContactLog>();
    coin.setVelocity({0, -60, 0});
    runFor(5);
    EXPECT_NEAR(coin.object().position().y, 0.1f, 0.03f);
    EXPECT_THAT(log.entries, ElementsAre("!floor"));
    EXPECT_THAT(log.lastNormal, IsNear(axis::up, 0.05f));
    destroy(floor);
    // A coin that has come to rest must notice that its support is gone. One second of free fall
    // is about 4.9, well past the -3 asked for.
    runFor(1);
    EXPECT_LT(coin.object().position().y, -3);
}

// Thin boxes that spin fast are the hard case, as an edge can dip below the surface within one
// step. The first fifty start at x = -200 to -102 over the triangles, the others at 100 to 198
// over the slab, whose top is also at y = 0.
TEST_F(Bodies, TumblingFlatThingsNeverSlipThroughTheGround) {
    solid("mesh", sheet(200), {-200, 0, 0});
    solid("slab", BoxShape{{1000, 2, 1000}}, {500, -1, 0});
    // A fixed seed gives the same throws in each run, so a failure can be repeated.
    Random random{5};
    std::vector<Object*> things;
    for (int at = 0; at < 100; ++at) {
        const Vec3 size = at % 2 ? Vec3{0.5f, 0.2f, 0.5f} : Vec3{0.25f, 0.05f, 0.25f};
        Object& thing =
            *things.emplace_back(&solid("thing", BoxShape{size}, {at * 2 + (at < 50 ? -200.f : 0.f), 2, 0}));
        Body& body = thing.add<Body>();
        body.setVelocity(random.insideSphere() * 10.f);
        body.setAngularVelocity(random.insideSphere() * 15.f);
    }
    runFor(4);
    for (const Object* thing : things)
        EXPECT_GT(thing->position().y, 0);
}

TEST_F(Bodies, ForcesCountByModeAndABlastFallsOffAndLifts) {
    physics::setGravity({});
    // The speeds follow from a push of 10 on a mass of 4 during one step of 0.02: 10 / 4 * 0.02 =
    // 0.05 for a force, 10 * 0.02 = 0.2 for an acceleration, 10 / 4 = 2.5 for an impulse and 10
    // for a change of velocity.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        // The z offsets of 15, 30, 260 and 1010 keep the balls of the four rounds from touching.
        Body& body = ball("ball", {0, 0, 10 + speed * 100});
        body.mass = 4;
        body.addForce({10, 0, 0}, mode);
        // Five ticks hold several steps, so the result also shows that a force counts for one step
        // and is then used up.
        tick(5);
        EXPECT_NEAR(body.velocity().x, speed, 0.001f);
    }
    // The blast reaches 4 and is measured to the ball's surface. `near` is 2.25 - 0.25 = 2 away
    // and gets half of 10, while `far` is 4.75 away and gets nothing.
    Body &near = ball("near", {2.25f, 0, 0}), &far = ball("far", {-5, 0, 0});
    for (Body* body : {&near, &far})
        body->addExplosionForce(10, {}, 4, 2.25f, ForceMode::Impulse);
    tick(2);
    // The lift of 2.25 puts the origin of the push that far below the centre, so the ball is
    // pushed along (2.25, 2.25, 0), which is 45 degrees upwards.
    EXPECT_THAT(near.velocity(), IsNear(normalized(Vec3{1, 1, 0}) * 5.f, 0.01f));
    EXPECT_EQ(far.velocity(), Vec3{});
}

// Ticks and steps differ in length, so a tick may hold one step or none. The position shown must
// still advance by 6 / 60 = 0.1 each tick, and a rotation set by the game must neither disturb
// that nor be lost: 20 turns of 5 degrees make 100.
TEST_F(Bodies, MoveEvenlyFromTickToTickEvenWhileTheGameTurnsThem) {
    Body& body = ball("ball", {});
    body.useGravity = false;
    body.setVelocity({6, 0, 0});
    tick(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.object().position().x;
        body.object().rotate({0, 5, 0});
        tick();
        EXPECT_NEAR(body.object().position().x - before, 0.1f, 0.001f);
    }
    EXPECT_NEAR(body.object().angles().y, 100, 0.1f);
}

TEST_F(Bodies, ACharacterSlidesAlongAWallAtFullSpeedAndStops) {
    for (const bool byPosition : {true, false}) {
        relaunch();
        ground();
        // The wall's face is at x = 1, so a capsule with a radius of 0.4 stops at x = 0.6. Along
        // the wall nothing slows it, and 4 a second for 2 seconds gives about 8.
        solid("wall", BoxShape{{1, 3, 100}}, {1.5f, 1.5f, 0});
        Body& hero = character({});
        Driver& driver = hero.object().add<Driver>();
        driver.drive = [&] {
            if (byPosition)
                hero.movePosition(hero.object().position() + Vec3{4, 0, 4} * time().delta);
            else
                hero.setVelocity({4, hero.velocity().y, 4});
        };
        runFor(2);
        EXPECT_THAT(hero.object().position(), IsNear(Vec3{0.6f, 0, 7.9f}, 0.12f));
        EXPECT_EQ(hero.object().up(), axis::up);
        driver.setEnabled(false);
        runFor(1);
        EXPECT_THAT(hero.velocity(), IsNear(Vec3{}, 0.01f));
    }
}

// The balls first settle for 3 seconds, so both ways of switching a collision off have to end a
// contact that already exists. Forbidding layers 0 and 9 early changes nothing until a ball moves
// to layer 9.
TEST_F(Bodies, PassThroughIgnoredCollidersAndLayersFromThenOn) {
    Object& floor = ground();
    Body &ignored = ball("a", {0, 0.25f, 0}), &relayered = ball("b", {2, 0.25f, 0}), &plain = ball("c", {4, 0.25f, 0});
    physics::setLayersCollide(0, 9, false);
    runFor(3);
    physics::ignoreCollision(floor.get<Collider>(), ignored.object().get<Collider>());
    relayered.object().layer = 9;
    runFor(1);
    EXPECT_LT(ignored.object().position().y, -2);
    EXPECT_LT(relayered.object().position().y, -2);
    EXPECT_NEAR(plain.object().position().y, 0.25f, 0.01f);
}

// Both limits are zero on every axis but the upper one of `side`, so the flap may turn from 0 to
// 100 degrees around that axis alone. Pushed forwards it must stop at 100, pushed backwards it
// must stay at 0.
TEST_F(Bodies, AJointBendsOnlyTheWayItsLimitsAllow) {
    for (int side = 0; side < 3; ++side)
        for (const float way : {1.f, -1.f}) {
            physics::setGravity({});
            Object& post = limb(createObject("frame"), "post", {}, 1, 1);
            Object& flap = limb(post, "flap", {}, -0.5f, 1);
            Joint& joint = flap.get<Joint>();
            joint.lowerLimits = joint.upperLimits = {};
            joint.upperLimits[side] = 100;
            Vec3 around;
            around[side] = 1;
            flap.get<Body>().kinematic = false;
            flap.add<Driver>().drive = [&] {
                flap.get<Body>().addTorque(around * way * 20.f, ForceMode::Acceleration);
            };
            runFor(3);
            EXPECT_LT(angleBetween(flap.rotation(), aroundAxis(way > 0 ? 100 : 0, around)), 3) << side << " " << way;
            // The whole frame has to go at once, as the next round builds its own in the same
            // place.
            destroyNow(post.root());
        }
}

TEST_F(Bodies, AJointHangsOnTheBodyThatItIsConnectedToNowEvenOnceThatHasComeBack) {
    physics::setGravity({});
    Object& first = limb(createObject("left"), "post", {}, 1, 1);
    Object& second = limb(createObject("right"), "post", {2, 0, 0}, 1, 1);
    // `hinge` has no body, so `limb` adds no joint here and the test adds its own.
    Object& flap = limb(createObject("hinge"), "flap", {}, -0.5f, 1);
    Joint& joint = flap.add<Joint>();
    joint.connectedTo = first.get<Body>();
    flap.get<Body>().kinematic = false;
    runFor(0.5f);
    first.setPosition({0, 0, 1});
    runFor(1);
    EXPECT_THAT(flap.position(), IsNear(Vec3{0, 0, 1}, 0.05f));

    // Between two bodies that the physics does not move, the socket stays where it was on the first.
    joint.connectedTo = second.get<Body>();
    // The old post moves away as the joint changes over, which shows that the flap has let go of
    // it. The socket was at the first post's origin, so it is now at the second's, (2, 0, 0).
    first.setPosition({0, 0, 3});
    runFor(1);
    EXPECT_THAT(flap.position(), IsNear(Vec3{2, 0, 0}, 0.05f));
    second.setPosition({2, 0, 1});
    runFor(1);
    EXPECT_THAT(flap.position(), IsNear(Vec3{2, 0, 1}, 0.05f));

    // The joint has to let go while the body is disabled and take hold again once it is back,
    // without `connectedTo` being set anew.
    second.get<Body>().setEnabled(false);
    runFor(0.5f);
    second.get<Body>().setEnabled(true);
    runFor(0.5f);
    second.setPosition({2, 0, 2});
    runFor(1);
    EXPECT_THAT(flap.position(), IsNear(Vec3{2, 0, 2}, 0.1f));
}

// Runs the same fall twice. Each run has its own world, so the joint pointers hold only within it,
// and just the final head positions are carried over.
TEST_F(Bodies, ARagdollHoldsTogetherUnderAShotComesToRestAndRepeatsItself) {
    std::vector<Vec3> endings;
    for (int run = 0; run < 2; ++run) {
        relaunch();
        ground();
        Object& root = figure({});
        const std::vector<Joint*> joints = root.allInChildren<Joint>();
        std::vector<Vec3> sockets;
        sockets.reserve(joints.size());
        // A limb is a child of the limb it hangs on, so its local position changes only if the
        // joint is pulled apart. The positions in the standing pose are therefore the measure for
        // the gaps.
        for (const Joint* joint : joints)
            sockets.push_back(joint->object().localPosition());
        runFor(0.5f);
        setLimp(root, true);
        root.descendant("forearm").get<Body>().addForce({0, 250, 400}, ForceMode::Impulse);
        float widestGap = 0;
        // 420 ticks are 7 seconds, enough to fly, fall and settle. The gap is taken after each
        // tick because the joints are strained most at the shot and on landing.
        for (int frame = 0; frame < 420; ++frame) {
            tick();
            for (std::size_t at = 0; at < joints.size(); ++at)
                widestGap = std::max(widestGap, distance(joints[at]->object().localPosition(), sockets[at]));
        }
        EXPECT_LT(widestGap, 0.12f);
        Object& head = root.descendant("head");
        endings.push_back(head.position());
        EXPECT_NEAR(head.position().y, 0.15f, 0.15f);
        EXPECT_GT(head.position().z, 3);
        // At rest means that another second moves the head by no more than a millimetre.
        runFor(1);
        EXPECT_THAT(head.position(), IsNear(endings.back(), 0.001f));

        // Kinematic again, the head must stay where it is put, 2 above the ground, with neither
        // gravity nor its joint pulling it away.
        setLimp(root, false);
        head.setPosition({0, 2, 0});
        runFor(0.5f);
        EXPECT_THAT(head.position(), IsNear(Vec3{0, 2, 0}, 0.001f));
    }
    // The comparison is exact on purpose: the same start and the same input must give the very
    // same result, not just a close one.
    EXPECT_EQ(endings[0], endings[1]);
}

} // namespace
} // namespace dustmark
