/*
 * Builds a small world of boxes, bakes a walkable mesh over it and checks the queries and the
 * agents that use it. The colliders must stand before the bake, which is why the fixture's
 * constructor places them and each test bakes afterwards. Queries answer only while a baked
 * surface exists. An agent walks towards its target as the ticks run.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using Status = NavPath::Status;

/// A house of 6 x 4 x 6 in the middle of the ground, with a ramp up to a deck beside it.
class Navigation : public WorldTest {
protected:
    Navigation() {
        // The top of the ground is at y = 0. It reaches 30 to each side in x and 40 in z.
        box({0, -0.5f, 0}, {60, 1, 80});
        box({0, 2, 0}, {6, 4, 6});
        box({20, 1, 6}, {4, 2, 4});
        // A negative pitch lifts the far end: 6.4 * sin(18.4) is about 2, so the ramp climbs from
        // the ground to the top of the deck, meeting its edge at z = 4.
        box({20, 0.9f, 1}, {3, 0.2f, 6.4f}).setAngles({-18.4f, 0, 0});
    }

    static Object& box(Vec3 center, Vec3 size) {
        Object& object = createObject("box");
        object.setPosition(center);
        object.add<Collider>(BoxShape{size});
        return object;
    }
    static NavSurface& bake() {
        auto& surface = createObject("surface").add<NavSurface>();
        surface.bake();
        return surface;
    }
    static NavAgent& agent(Vec3 from, Vec3 to) {
        auto& walker = createObject("walker").add<NavAgent>();
        walker.object().setPosition(from);
        walker.maxSpeed = 4;
        walker.target = createObject("goal");
        walker.target->setPosition(to);
        return walker;
    }
};

TEST_F(Navigation, QueriesFailQuietlyBeforeABakeAndAfterTheSurfaceIsGone) {
    EXPECT_EQ(navigation::findPath({0, 0, -9}, {0, 0, 9}).status, Status::Invalid);
    NavSurface& surface = bake();
    // The last argument is the reach of the search. From 0.5 above the ground it finds the mesh,
    // from 1.5 it does not, and the origin lies inside the house, 3 from the nearest wall.
    EXPECT_NEAR(navigation::samplePosition({9, 0.5f, 9}, 1)->y, 0, 0.001f);
    EXPECT_FALSE(navigation::samplePosition({9, 1.5f, 9}, 1));
    EXPECT_FALSE(navigation::samplePosition({}, 1));
    destroyNow(surface.object());
    EXPECT_FALSE(navigation::samplePosition({9, 0.5f, 9}, 1));
}

TEST_F(Navigation, APathIsCompleteOnlyWhenItArrives) {
    bake();
    const Vec3 start{0, 0, -9};
    // A goal off the mesh but near it, or cut off from the start, gives a partial path. An end far
    // from any mesh, at either side, gives an invalid one.
    const std::tuple<const char*, Vec3, Vec3, Status> cases[] = {
        {"round the house", start, {0, 0, 9}, Status::Complete},
        {"up the ramp", start, {20, 2, 6}, Status::Complete},
        {"along the roof", {-2, 4, -2}, {2, 4, 2}, Status::Complete},
        {"onto the roof", start, {0, 4, 0}, Status::Partial},
        {"into the house", start, {0, 0, -2}, Status::Partial},
        {"over the edge", start, {31, 0, 0}, Status::Partial},
        {"far away", start, {90, 0, 0}, Status::Invalid},
        {"from nowhere", {90, 0, 0}, start, Status::Invalid},
    };
    for (const auto& [what, from, to, status] : cases) {
        const NavPath path = navigation::findPath(from, to);
        EXPECT_EQ(path.status, status) << what;
        EXPECT_TRUE(status == Status::Invalid || distance(path.corners.at(0), from) < 0.01f) << what;
    }
    // The straight line passes well clear of the house, so only its two ends remain.
    EXPECT_EQ(navigation::findPath({-25, 0, -30}, {-5, 0, 35}).corners.size(), 2u);
}

TEST_F(Navigation, AnAgentWalksRoundWallsKeepsItsPathWhenStoppedAndFollowsItsTarget) {
    bake();
    NavAgent& walker = agent({0, 0, -9}, {0, 0, 9});
    // No path is known before the first tick.
    EXPECT_EQ(walker.remainingDistance(), infinity);
    runFor(1);
    const float left = walker.remainingDistance();
    // The way round is about 20 long, and one second at speed 4 takes off 4.
    EXPECT_NEAR(left, 16, 0.7f);
    walker.maxSpeed = 0;
    runFor(1);
    EXPECT_EQ(walker.remainingDistance(), left);

    walker.maxSpeed = 4;
    const auto arrives = [&] {
        const Vec3 at = walker.object().position();
        // The house reaches 3 from the middle, so a larger value in x or z means the walker is
        // outside its walls.
        EXPECT_GT(std::max(std::abs(at.x), std::abs(at.z)), 3.1f);
        return distance(at, walker.target->position()) < 0.01f;
    };
    EXPECT_TRUE(runUntil(arrives));
    walker.target->setPosition({20, 2, 6});
    EXPECT_TRUE(runUntil(arrives, 15));
}

TEST_F(Navigation, AnAgentWithNoMeshUnderItWalksStraight) {
    bake();
    // Floats too high for the mesh to be found, so it covers 4 of the 8 units in a second and
    // keeps its height.
    NavAgent& walker = agent({-10, 1.2f, 0}, {-18, 1.2f, 0});
    runFor(1);
    EXPECT_LT(distance(walker.object().position(), Vec3{-14, 1.2f, 0}), 0.01f);
    EXPECT_LT(angleBetween(walker.object().forward(), -axis::right), 1);
}

} // namespace
} // namespace dustmark
