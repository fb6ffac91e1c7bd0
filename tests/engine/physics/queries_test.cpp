/*
 * Checks rays, casts and overlaps against the colliders of a world in which no time passes. Each
 * test places objects and asks at once, so the answers must reflect the transforms, shapes and
 * layers as they are at that moment. An empty ray starts at the origin and runs along z, which is
 * why most targets stand there.
 */
#include "physics_fixture.h"

namespace dustmark {
namespace {

using testing::ElementsAre;
using Queries = PhysicsTest;

std::vector<std::string> namesOf(const std::vector<RayHit>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const RayHit& hit : hits)
        names.push_back(hit.object->name);
    return names;
}

TEST_F(Queries, EveryShapeIsHitAtItsSurfaceAndIgnoredFromInside) {
    // The tops are those after scaling by 2: a box 3 high becomes 6 high and reaches 3 above its
    // centre, and a capsule of 4 reaches 4.
    const std::pair<Shape, float> shapesAndTops[] = {
        {BoxShape{{1, 3, 1}}, 3}, {SphereShape{0.5f}, 1}, {CapsuleShape{0.5f, 4}, 4}, {sheet(5), 0}};
    for (const auto& [shape, top] : shapesAndTops) {
        SCOPED_TRACE(shape.index());
        Object& object = solid("shape", shape, {7, 0, 0});
        object.setLocalScale(2);
        const auto hit = physics::raycast({{7, 100, 0}, -axis::up});
        // Ends the test here if nothing was hit, since the next lines read through `hit`.
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(Vec3{7, top, 0}, 0.002f));
        EXPECT_THAT(hit->normal, IsNear(axis::up, 0.002f));
        // The sphere's centre stops one radius early: 100 - 0.5 - top, which is 96.5 for the box.
        // The limited ray after it ends 0.1 above the surface and must miss.
        EXPECT_NEAR(physics::sphereCast({{7, 100, 0}, -axis::up}, 0.5f)->distance, 99.5f - top, 0.02f);
        EXPECT_FALSE(physics::raycast({{7, 100, 0}, -axis::up}, 99.9f - top));
        // Starts just below the centre, which is inside the solid shapes and behind the sheet,
        // whose triangles count from above only.
        EXPECT_FALSE(physics::raycast({{7, -0.1f, 0}, axis::up}));
        // A sphere of radius 1 centred 0.9 above the top dips in by 0.1, and at 1.1 it stays
        // clear. The sheet counts once although the sphere touches both its triangles.
        EXPECT_EQ(physics::overlapSphere({7, top + 0.9f, 0}, 1).size(), 1u);
        EXPECT_EQ(physics::overlapSphere({7, top + 1.1f, 0}, 1).size(), 0u);
        destroyNow(object);
    }
}

TEST_F(Queries, HitsComeNearestFirstAndHeedLayersAndTriggers) {
    solid("far", BoxShape{}, {0, 0, 9});
    solid("unseen", BoxShape{}, {0, 0, 2}).layer = 2;
    zone({0, 0, 4});
    Object& figure = createObject("figure");
    figure.add<Body>().kinematic = true;
    figure.addChild("head", {0, 0, 7}).add<Collider>(SphereShape{});

    // The objects were created in another order, so this one comes from distance. The hit names
    // the object of the collider, `head`, and not the `figure` that carries the body.
    EXPECT_THAT(namesOf(physics::raycastAll({})), ElementsAre("zone", "head", "far"));
    // Asking for all layers brings in layer 2, which is left out by default, and a reach of 8 ends
    // before `far`.
    EXPECT_THAT(namesOf(physics::raycastAll({}, 8, allLayers, Triggers::Ignore)), ElementsAre("unseen", "head"));
    EXPECT_EQ(physics::linecast({0, 0, 20}, {})->object->name, "far");
}

TEST_F(Queries, SeeChangesAtOnceWithoutAStep) {
    Object& cart = createObject("cart");
    Collider& plank = cart.addChild("plank", {0, 0, 5}).add<Collider>(BoxShape{{4, 1, 0.02f}});
    ASSERT_TRUE(physics::raycast({}));
    plank.object().setAngles({0, 45, 0});
    EXPECT_THAT(physics::raycast({})->normal, IsNear(normalized(Vec3{-1, 0, -1}), 0.002f));
    // Moving the parent carries the plank to heights of 1.5 to 2.5, above the ray. A sphere of
    // radius 3 in the same place reaches down to -1 and is hit again.
    cart.setPosition({0, 2, 0});
    EXPECT_FALSE(physics::raycast({}));
    plank.setShape(SphereShape{3});
    EXPECT_TRUE(physics::raycast({}));
    cart.setActive(false);
    EXPECT_FALSE(physics::raycast({}));
}

} // namespace
} // namespace dustmark
