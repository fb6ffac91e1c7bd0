/*
 * Checks how a camera maps points between the world and the screen, what it counts as visible and
 * which camera is the main one. Nothing is drawn; the tests read the answers straight from the
 * component after changing its pose, tag or state.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
    setScreenSize({500, 1000});
    auto& camera = createObject("Eye").add<Camera>();
    camera.fieldOfView = 90;
    camera.object().setPose({1, 2, 3}, euler(0, 90, 0));
    // Scale must not affect the view, or the distances below would come out three times off.
    camera.object().setLocalScale(3);

    // Looking along x, -z is to the right.
    const Vec3 topRight{11, 12, -2};
    EXPECT_LT(distance(camera.worldToScreen(topRight), {500, 1000, 10}), 0.01f);
    EXPECT_LT(distance(camera.screenToWorld({500, 1000, 10}), topRight), 0.001f);
    const Ray ray = camera.screenRay({500, 1000});
    EXPECT_LT(distance(ray.at(distance(ray.origin, topRight)), topRight), 0.001f);
    EXPECT_LT(camera.worldToViewport({-5, 2, 3}).z, 0);

    // Tests a box of side 1 around the point. One centred on the corner of the view is partly
    // inside and counts as seen; one 7 to the right begins at 6.5, beyond the edge at about 5.
    const auto seesAround = [&](Vec3 point) { return camera.sees({point - 0.5f, point + 0.5f}); };
    EXPECT_TRUE(seesAround(topRight));
    EXPECT_FALSE(seesAround({11, 2, -4}));
    EXPECT_FALSE(seesAround({-5, 2, 3}));
}

TEST_F(CameraTest, TheMainCameraFollowsTheTagAndWhatIsRunning) {
    auto& first = createObject("First").add<Camera>();
    auto& second = createObject("Second").add<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    first.object().tag = second.object().tag = "MainCamera";
    // Both cameras carry the tag, and the one created first wins until it is disabled.
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    destroyNow(second.object());
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace dustmark
