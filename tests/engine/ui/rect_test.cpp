/*
 * Rectangles are placed by anchors in canvas units, and their resulting places are checked in
 * pixels, at first two units to the pixel. The cases change what a rectangle depends on, such as
 * the screen, its parent, the canvas's space or the members of a layout, and mostly run a tick
 * before looking.
 */
#include "engine/render/camera.h"
#include "engine/ui/interface_fixture.h"

namespace dustmark::ui {
namespace {

using Rects = InterfaceTest;

TEST_F(Rects, FollowTheScreenThroughTheirAnchors) {
    // Its centre lies half its size inside the corner, so its own top right corner meets that of
    // the screen.
    Rect& corner = box(screen, {}, {}).place(anchor::topRight, {-100, -50}, {200, 100});
    Rect& inner = box(screen, {}, {}).stretch({40, 0, 0, 20});
    EXPECT_THAT(corner.worldCorners()[2], IsAt(540, 960));

    setScreenSize({768, 960});
    tick();
    EXPECT_THAT(corner.worldCorners()[2], IsAt(768, 960));
    // The height still spans 1920 units, so the width is 768 * 2 = 1536, less the inset of 40.
    EXPECT_THAT(inner.size(), IsAt(1496, 1900));

    // Now the width spans 1080 units and the height 960 * 1080 / 768 = 1350, less the inset of 20.
    screen.get<Canvas>().match = 0;
    tick();
    EXPECT_THAT(inner.size(), IsAt(1040, 1330));
}

TEST_F(Rects, KeepTheAnchoredPositionInStepWithThePose) {
    Rect& rect = box(screen, {}, {}).place(anchor::bottom, {0, 100}, {50, 50});
    // The pose is in pixels: 10 and 20 of them add 20 and 40 units to {0, 100}.
    rect.object().translate({10, 20, 0});
    EXPECT_THAT(rect.anchoredPosition(), IsAt(20, 140));

    Object& panel = box(screen, {0, 300}, {400, 400}).object();
    // The rectangle stays in place while its anchor moves to the panel's lower edge, 960 + 300 -
    // 200 = 1060 units above the screen's: 140 - 1060 = -920.
    rect.object().setParent(panel);
    EXPECT_THAT(rect.object().position(), IsAt(280, 70));
    EXPECT_THAT(rect.anchoredPosition(), IsAt(20, -920));

    rect.setAnchoredPosition({0, 30});
    EXPECT_THAT(clone(rect.object(), screen).position(), IsAt(270, 15));
}

TEST_F(Rects, OfATemplateTakeTheirSizeFromWhereItIsPut) {
    const Template window{"Window", [](Object& root) {
                              root.add<Canvas>().fit();
                              box(root, {}, {}).place(anchor::top, {0, -10}, {20, 20});
                          }};
    Object& panel = box(screen, {}, {400, 600}).object();
    panel.setActive(false);
    // No tick runs in between, and the panel is inactive, yet the place must be right at once. The
    // panel's top is at 480 + 150 = 630 pixels, and 10 units less make 625.
    EXPECT_THAT(instantiate(window, panel).child(0).position(), IsAt(270, 625));
}

TEST_F(Rects, OnACameraCanvasCoverTheSamePixels) {
    Rect& rect = box(screen, {200, -400}, {100, 100});
    auto& canvas = screen.get<Canvas>();
    canvas.space = Canvas::Space::Camera;
    canvas.camera = createObject("Camera").add<Camera>();
    // The oblique pose makes world positions differ from pixels, so the result has to come from a
    // projection. The rectangle reaches 25 pixels to either side of x = 370, which takes in 390
    // but not 400.
    canvas.camera->object().setPose({3, 2, 1}, euler(20, 70, 0));
    tick();
    EXPECT_THAT(rect.localToScreen({}), IsAt(370, 280));
    EXPECT_TRUE(rect.containsScreenPoint({390, 300}));
    EXPECT_FALSE(rect.containsScreenPoint({400, 300}));
}

TEST_F(Rects, AreLinedUpWhenTheMembersChangeAndOtherwiseLeftFree) {
    Rect& list = box(screen, {}, {300, 0});
    auto& layout = list.object().add<Layout>();
    layout.flow = Layout::Flow::Grid;
    layout.columns = 2;
    layout.spacing = {10, 20};
    layout.fitsContent = true;
    Object& first = box(list.object(), {}, {100, 50}).object();
    box(list.object(), {}, {100, 50});
    Object& last = box(list.object(), {}, {100, 50}).object();
    tick();
    // Two rows of 50 and a gap of 20 give 120. The columns are 210 wide together, so the third
    // member starts the second row at -105 + 50 = -55.
    EXPECT_THAT(list.size(), IsAt(300, 120));
    EXPECT_THAT(last.localPosition(), IsAt(-55, -35));

    // A tick without a change of members must leave a moved one alone, or nothing could animate
    // it.
    last.setLocalPosition({7, 7, 0});
    tick();
    EXPECT_THAT(last.localPosition(), IsAt(7, 7));

    first.setActive(false);
    tick();
    // With the first one hidden, the last moves up to the second column of a single row.
    EXPECT_THAT(last.localPosition(), IsAt(55, 0));
}

} // namespace
} // namespace dustmark::ui
