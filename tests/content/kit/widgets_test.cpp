/*
 * Builds small screens from the widgets and uses them as a finger would: tap presses the centre of
 * a widget, wherever layout has put it. The tests then look at what was pressed, what is shown and
 * what is still there.
 */
#include "content/kit/widgets/widgets.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/world_fixture.h"

namespace dustmark::kit {
namespace {

class Widgets : public WorldTest {
protected:
    void tap(const Object& widget) {
        // Input takes shares of the screen, so the centre in pixels is divided by the screen's
        // size. Press and release come without a frame between them.
        input().press(0, Vec2{widget.get<ui::Rect>().worldCenter()} / screenSize());
        input().release(0);
        tick(3);
    }
};

TEST_F(Widgets, ADialogGrowsAroundItsContentAndShieldsWhatIsBehind) {
    Object& screen = spawn("Canvas", [](Object& root) {
        button(makeCanvas(root), "Behind", "PLAY", Tone::Go, at(anchor::bottom, 0, 100)).onPress(root, [](Object&) {
            ADD_FAILURE() << "pressed through the dialog";
        });
        Object& window = node(root, "Window");
        Object& sheet = dialog(window, "Panel", "TITLE");
        closeButton(sheet, "Close").onPress(window, &Object::setActive, false);
        button(row(sheet, "Answers"), "Yes", "YES");
        // The first round makes the grid and the later ones find it by name. Five prizes in two
        // columns fill three rows, and child(4) below is the last of them.
        for (int count = 0; count < 5; ++count)
            slot(count == 0 ? grid(sheet, "Prizes", 2) : sheet.child("Prizes"), "Prize", "icons/gold");
    });
    runFor(1);
    const ui::Area sheet = screen.child("Window/Panel").get<ui::Rect>().screenArea();
    for (const Object* inner : {&screen.descendant("Yes"), &screen.descendant("Prizes").child(4)})
        for (const Vec2& corner : inner->get<ui::Rect>().screenArea().corners())
            EXPECT_TRUE(sheet.contains(corner)) << inner->name;

    // Tapped while the dialog is open; if the tap gets through, the button's own handler reports
    // the failure.
    tap(screen.child("Behind"));
    tap(screen.descendant("Close"));
    EXPECT_FALSE(screen.child("Window").active());
}

TEST_F(Widgets, ADropdownAtTheScreensEdgeOpensWhereItsOptionsCanBePressed) {
    Object& screen = spawn("Canvas", [](Object& root) {
        dropdown(makeCanvas(root), "Choice", {"One", "Two", "Three", "Four", "Five"}, at(anchor::bottom, 0, 70));
        // Added after the dropdown, so the opened list has to take presses in front of a later
        // widget.
        panel(root, "Later", Surface::Wood, filling({0, 140, 0, 0}));
    });
    auto& choice = screen.getInChildren<ui::Dropdown>();
    for (const auto& [option, index] : {std::pair{"Five", 4}, {"Two", 1}}) {
        tap(choice.object());
        tap(screen.descendant(option));
        EXPECT_EQ(choice.value(), index);
        EXPECT_EQ(choice.caption->text, option);
        // The list must be gone after each choice, so that the second round opens a new one.
        EXPECT_EQ(screen.findDescendant("List"), nullptr);
    }
}

TEST_F(Widgets, APreviewFilmsItsStageOnlyWhileItIsShown) {
    Object& scene = spawn("Scene", [](Object& root) { preview(canvas(root, "Canvas"), "Hero", root, {0, 1, 0}, 2); });
    auto& camera = scene.getInChildren<Camera>();
    // The point 2 above the stage has to appear between 0.92 and 0.98 of the picture's height,
    // close to its upper edge but inside.
    const Vec3 head = camera.worldToViewport(scene.descendant("Stage").pointToWorld({0, 2, 0}));
    EXPECT_NEAR(head.y, 0.95f, 0.03f);
    EXPECT_TRUE(camera.running());
    scene.child("Canvas").setActive(false);
    EXPECT_FALSE(camera.running());
}

} // namespace
} // namespace dustmark::kit
