/*
 * Simulated fingers press, move and let go over controls, and the tests check which controls
 * react. Input set between ticks takes effect in the next one, which the fixture's helpers run
 * themselves; calls made directly on input() need a tick of their own. The cases turn on who owns
 * a touch: what lies in front, what hides or disappears while it is held, and when a scroll view
 * takes it over.
 */
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/interface_fixture.h"

namespace dustmark::ui {
namespace {

using testing::ElementsAre;

class Touches : public InterfaceTest {
protected:
    Button& counted(Object& parent, Vec2 offset = {}) {
        return control<Button>(parent, offset, {200, 200}).onPress(screen, [this](Object&) { ++presses; });
    }

    ScrollView& scrollView() {
        auto& view = control<ScrollView>(screen, {}, {600, 600});
        view.object().add<Mask>();
        // The content's top edge, at -700 + 1000 = 300, meets that of the view, so scrolling
        // starts at the upper end.
        view.content = box(view.object(), {0, -700}, {600, 2000});
        return view;
    }

    int presses = 0;
};

TEST_F(Touches, PressAButtonOnlyWhenTheyEndOnIt) {
    // Buttons must work while the game's time stands still.
    time().scale = 0;
    Button& button = counted(screen);
    tap({90, 90});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(selectedObject(), &button.object());

    press({});
    move({300, 0});
    release();
    // Pressing where there is nothing also takes the selection away from the button.
    tap({300, 0});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(selectedObject(), nullptr);
}

TEST_F(Touches, StopAtWhatIsInFront) {
    counted(screen);
    Object& veil = box(screen, {}, {500, 500}).object();
    veil.add<Image>().takesTouches = true;
    tap({});
    EXPECT_EQ(presses, 0);

    // With a canvas of its own the veil is sorted by number instead of by its place among the
    // children, and -1 puts it behind the button.
    veil.add<Canvas>().sortOrder = -1;
    tap({});
    EXPECT_EQ(presses, 1);

    veil.get<Canvas>().sortOrder = 1;
    // In front again, but the group lets touches through to the button.
    veil.add<Group>().blocksTouches = false;
    tap({});
    EXPECT_EQ(presses, 2);

    // The touch still reaches the button, which must not react within such a group.
    screen.add<Group>().interactable = false;
    tap({});
    EXPECT_EQ(presses, 2);
}

TEST_F(Touches, AreReleasedOnAControlThatWasHiddenMeanwhile) {
    auto& trigger = control<PointerTrigger>(screen, {}, {200, 200});
    std::vector<std::string> heard;
    // The trigger hides its own object as soon as it is pressed. It must still hear the release,
    // so that nothing stays held, but no click.
    trigger.down.bind(trigger.object(), &Object::setActive, false);
    trigger.up.listen(screen, [&] { heard.push_back("up"); });
    trigger.clicked.listen(screen, [&] { heard.push_back("click"); });
    tap({});
    EXPECT_THAT(heard, ElementsAre("up"));
}

TEST_F(Touches, ACancelledPressLetsGoAndClicksNothing) {
    auto& trigger = control<PointerTrigger>(screen, {}, {200, 200});
    std::vector<std::string> heard;
    trigger.up.listen(screen, [&] { heard.push_back("up"); });
    trigger.clicked.listen(screen, [&] { heard.push_back("click"); });
    press({});
    input().cancel(0);
    tick();
    EXPECT_THAT(heard, ElementsAre("up"));
}

TEST_F(Touches, ReachEveryControlOfTheObject) {
    // A button and a trigger on one object both get the touch: 1 + 10.
    auto& trigger = counted(screen).object().add<PointerTrigger>();
    trigger.down.listen(screen, [this] { presses += 10; });
    tap({});
    EXPECT_EQ(presses, 11);
}

TEST_F(Touches, SurviveTheDestructionOfTheirControl) {
    Button& button = counted(screen);
    press({});
    // The finger is still down, and its later movement and release must not reach the destroyed
    // button.
    destroyNow(button.object());
    move({50, 50});
    release();
    EXPECT_EQ(presses, 0);
}

TEST_F(Touches, GoFromAButtonToTheScrollViewAroundItWhenTheyDrag) {
    ScrollView& view = scrollView();
    // The content's centre is at -700, so this button appears at 0 and the next at -500, below the
    // view's lower edge at -300.
    counted(view.content->object(), {0, 700});
    counted(view.content->object(), {0, 200});
    tap({0, -500}); // masked
    tap({});
    EXPECT_EQ(presses, 1);

    press({});
    move({0, 60});
    move({0, 120});
    // The content follows the whole way of 120 units, including the first step: -700 + 120. Having
    // gone to the scroll view, the touch no longer clicks the button, although it ends over it.
    EXPECT_THAT(view.content->anchoredPosition(), IsAt(0, -580));
    release();
    EXPECT_EQ(presses, 1);
}

TEST_F(Touches, ThrowAScrollViewWhichComesToRestWithinItsEnds) {
    ScrollView& view = scrollView();
    // The content can travel 2000 - 600 = 1400 units, from -700 to 700. A drag covers 500 of them,
    // so the momentum must carry it the rest of the way and stop it at the end: 0 is the lower
    // end, 1 the upper.
    for (const auto& [step, rest] : {std::pair{100.f, 0.f}, {-100.f, 1.f}}) {
        press({0, -2 * step});
        for (int at = -1; at <= 3; ++at)
            move({0, at * step});
        release();
        runFor(3);
        EXPECT_NEAR(view.scrollPosition().y, rest, 0.001f);
        // Exactly zero, so the view has really come to rest and is not creeping on.
        EXPECT_EQ(view.velocity, Vec2{});
        EXPECT_NEAR(std::abs(view.content->anchoredPosition().y), 700, 0.02f);
    }
}

TEST_F(Touches, SetASliderAndFlipAToggle) {
    auto& slider = control<Slider>(screen, {0, 400}, {400, 100});
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.fillRect = box(slider.object(), {}, {}).stretch();
    // The point lies 125 of 400 units from the left end: 0.3125 * 10 is rounded to 3, and the fill
    // shows the rounded value, 0.3 * 400 = 120.
    press({-75, 400});
    EXPECT_EQ(slider.value(), 3);
    EXPECT_THAT(slider.fillRect->size(), IsAt(120, 100));
    // The finger leaves the slider but keeps hold of it, and the value stops at the maximum.
    move({500, 0});
    release();
    EXPECT_EQ(slider.value(), 10);

    auto& toggle = control<Toggle>(screen, {}, {100, 100});
    std::vector<bool> heard;
    toggle.changed.listen(screen, [&](bool on) { heard.push_back(on); });
    tap({});
    // The toggle is already on, so this must not be announced a second time.
    toggle.setOn(true);
    tap({});
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(Touches, SteerTheJoystickWithTheFirstFingerUntilItLetsGo) {
    auto& stick = control<Joystick>(screen, {}, {1080, 1920});
    stick.base = box(stick.object(), {}, {200, 200});
    stick.knob = box(stick.base->object(), {}, {50, 50});
    const auto push = [&] { return Vec2{stick.horizontal(), stick.vertical()}; };
    // The stick's centre goes to where the finger lands. The base has a radius of 100 units, so 50
    // to the right is half a push, and the second finger changes nothing.
    press({100, 100});
    move({150, 100});
    press({-300, 0}, 1);
    release(1);
    EXPECT_THAT(push(), IsAt(0.5f, 0));
    move({400, 500});
    // The offset {300, 400} is 500 long and is cut to length 1 without changing its direction.
    EXPECT_THAT(push(), IsAt(0.6f, 0.8f));

    // The finger is still down, but after this its movements no longer steer.
    stick.release();
    move({0, 0});
    EXPECT_THAT(push(), IsAt(0, 0));
}

TEST_F(Touches, FocusATextInputThatCountsCharactersNotBytes) {
    auto& field = control<TextInput>(screen, {}, {400, 100});
    field.maxLength = 4;
    std::vector<std::string> ended;
    field.editEnded.listen(screen, [&](const std::string& text) { ended.push_back(text); });
    tap({});
    // Five letters of two bytes each: four fit, and backspace removes a whole letter, which leaves
    // three.
    input().type("Шериф");
    tick();
    input().pressKey("backspace");
    tick();
    // Pressing elsewhere ends the editing, so what is typed afterwards goes nowhere.
    tap({0, 500});
    input().type("unheard");
    tick();
    EXPECT_THAT(ended, ElementsAre("Шер"));
    EXPECT_EQ(field.text(), "Шер");
}

TEST_F(Touches, MissALabelInTheWorldWhileItRunsIntoABarThatKeepsLabelsOut) {
    Object& eye = createObject("Eye");
    eye.tag = "MainCamera";
    eye.add<Camera>();
    Object& label = createObject("Label");
    // A world canvas counts its units in world space, hence the scale below, which makes 100 of
    // them one unit of the world.
    label.add<Canvas>(Canvas::Space::World).onTop = true;
    label.add<Rect>().place(anchor::center, {}, {100, 100});
    label.setLocalScale(0.01f);
    Button& button = counted(label, {});
    Object& bar = box(screen, {0, 800}, {1080, 320}).object();
    auto& keeper = bar.add<KeepsLabelsOut>();

    const auto shown = [&] {
        return std::ranges::any_of(perLaunch<Interface>().shownGraphics(),
                                   [&](const Shown& item) { return &item.graphic->object() == &button.object(); });
    };
    const auto tapLabel = [&] {
        // Presses where the camera shows the button. The fixture's press would not do, as it
        // expects a point in canvas units.
        input().press(0, button.object().get<Rect>().localToScreen({}) / screenSize());
        tick();
        release();
    };
    // At height 0 the label is clear of the bar. At 5.2 it runs into it and disappears, unless the
    // keeper is switched off.
    for (const auto& [height, keeps, seen] : {std::tuple{0.f, true, true}, {5.2f, true, false}, {5.2f, false, true}}) {
        label.setPosition({0, height, 10});
        keeper.setEnabled(keeps);
        tick();
        // The count goes on over the cases, so only its growth tells whether this tap arrived; a
        // label that is not shown must not take touches either.
        const int before = presses;
        tapLabel();
        EXPECT_EQ(shown(), seen) << height;
        EXPECT_EQ(presses - before, seen ? 1 : 0) << height;
    }
}

} // namespace
} // namespace dustmark::ui
