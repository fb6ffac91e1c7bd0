/*
 * Builds a panel with two buttons and checks the tutorial overlay that shows a copy of it. A tap
 * on the copy runs the authored button's handler and then the overlay's own event, and `presses`
 * collects both in the order they come. What to copy is set before the overlay is switched on.
 */
#include "content/kit/widgets/widgets.h"
#include "content/lobby/tutorial_overlay.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

class TutorialOverlay : public LevelTest {
protected:
    TutorialOverlay() {
        enterLevel(1);
        Object& screen = kit::canvas(createObject("Test"), "Screen", 5);
        panel = kit::node(screen, "Panel", kit::sized(600));
        kit::button(kit::node(*panel, "First"), "Go", "NO");
        button = kit::button(kit::node(*panel, "Second"), "Go", "YES", kit::Tone::Go, kit::at(0, 200));
        button->onPress(*panel, [this](Object&) { presses += "authored "; });
        overlay = lobby::addTutorialOverlay(screen, "Overlay", "Press it");
        overlay->OverrideButtonToPress(button);
        overlay->OnClickBtnEvent.subscribe(*overlay, [this] { presses += "step"; });
    }

    Ref<Object> panel;
    Ref<ui::Button> button;
    Ref<TutorialBlockWindow> overlay;
    std::string presses;
};

TEST_F(TutorialOverlay, TheCopyFollowsItsPanelAndActsOnce) {
    overlay->OverrideObjToHighlight(panel->get<ui::Rect>());
    overlay->object().setActive(true);
    game.tick(2);
    // Moved once the copy is up, so a copy that kept its first place would be 40 and 100 units
    // off.
    panel->translate({40, -100, 0});
    game.tick();
    EXPECT_LT(glm::distance(getObject("Overlay/Panel/Second/Go").position(), button->object().position()), 0.1f);
    EXPECT_FALSE(canTap("Screen/Panel/Second/Go"));
    game.tap("Overlay/Panel/Second/Go");
    EXPECT_EQ(presses, "authored step");
    EXPECT_FALSE(overlay->object().active());
}

TEST_F(TutorialOverlay, AButtonOutsideThePanelIsAnError) {
    // The button to press sits in Second, so a copy of First cannot contain it. Three ticks must
    // yield a single error.
    overlay->objToClone = panel->child("First").get<ui::Rect>();
    overlay->object().setActive(true);
    game.tick(3);
    EXPECT_THAT(game.takeEngineErrors(), testing::ElementsAre(testing::HasSubstr("not a child of objToClone")));
}

} // namespace
} // namespace dustmark
