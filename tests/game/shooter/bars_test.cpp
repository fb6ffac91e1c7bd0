/*
 * Checks two floating bars without a level round them: a health bar whose second fill trails the
 * first, and a bar that follows an object on screen and fades. Both tests call the bar directly
 * and then let time run, so each check depends on the seconds spent before it.
 */
#include "content/kit/widgets/widgets.h"
#include "content/topdown/fighters.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/topdown/floating_widgets.h"
#include "game/topdown/health_bar_gr.h"
#include "support/world_fixture.h"

namespace dustmark {

namespace {

using BarsTest = WorldTest;

TEST_F(BarsTest, AHealthBarTrailsHidesOnTimeAndSurvivesBeingShownWhileItShrinks) {
    auto& bar = spawn("Bar", topdown::buildHealthBar).get<HealthBarGr>();
    const Object& container = bar.object().child(0);
    EXPECT_FALSE(container.active());

    bar.Show();
    bar.UpdateHealthBar(25, 100);
    bar.SetHideTimer(3);
    runFor(0.2f);
    // 25 of 100 sets the red fill to 0.25 at once; the orange one is still above 0.5 after 0.2
    // seconds and close to 0.25 after 2.9.
    EXPECT_EQ(bar._red->localScale().x, 0.25f);
    EXPECT_GT(bar._orange->localScale().x, 0.5f);
    runFor(2.7f);
    EXPECT_NEAR(bar._orange->localScale().x, 0.25f, 0.01f);
    EXPECT_TRUE(container.active());
    runFor(0.3f);
    EXPECT_FALSE(container.active());

    bar.Show();
    bar.HideNow();
    tick(2);
    // Interrupts the shrinking that HideNow began two ticks earlier. The bar must return to full
    // scale and not be hidden by what is left of it.
    bar.Show();
    runFor(1);
    EXPECT_TRUE(container.active());
    EXPECT_EQ(container.localScale().x, 1);
}

TEST_F(BarsTest, AFollowingBarKeepsToItsObjectAndFadesNoSoonerThanPromised) {
    using enum BarRotation::BarShowTypes;
    Object& eye = spawn("Eye", [](Object& root) {
        root.tag = "MainCamera";
        root.add<Camera>();
    });
    Object& followed = eye.addChild("Followed", {0, 0, 10});
    auto& bar = spawn("Canvas", [&](Object& root) {
                    Object& holder = kit::node(kit::makeCanvas(root), "Bar");
                    holder.add<ui::Group>().alpha = 0;
                    auto& made = holder.add<BarRotation>();
                    made.fillImage = kit::fillBar(holder, "Fill");
                    made.ParentObj = followed;
                }).getInChildren<BarRotation>();
    bar.Init();
    bar.Show(3);
    followed.translate(axis::right);
    // Show(3) promises three seconds: the bar is on at 2.9 and off, with alpha 0, at 3.4.
    runFor(2.9f);
    EXPECT_EQ(bar.BarShowState(), IsOn);
    EXPECT_NEAR(bar.object().child(0).position().x, Camera::main()->worldToScreen(followed.position()).x, 1);
    runFor(0.5f);
    EXPECT_EQ(bar.BarShowState(), IsOff);
    EXPECT_EQ(bar.object().get<ui::Group>().alpha, 0);
}

} // namespace

} // namespace dustmark
