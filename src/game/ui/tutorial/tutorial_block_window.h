#pragma once

#include "engine/scene/object.h"

namespace dustmark {

namespace ui {
class Button;
class Rect;
} // namespace ui

/// One step of a tutorial: it darkens the screen and shows a copy of one button, which is all that can be pressed.
/// Its holder sets the fields and activates the object; the copy is made once, before the first frame.
class TutorialBlockWindow : public Component {
public:
    Ref<ui::Button> buttonToPress;
    /// A panel around the button, to be copied whole. Optional.
    Ref<ui::Rect> objToClone;
    /// The pointer, and the direction in which it bobs.
    Ref<ui::Rect> tip;
    Vec2 animAxis{0.f, 1.f};

    /// The copy was pressed and has done the button's authored actions. The overlay then hides itself.
    Event<> OnClickBtnEvent;

    void OverrideButtonToPress(Ref<ui::Button> btn) { buttonToPress = btn; }
    void OverrideObjToHighlight(Ref<ui::Rect> obj) { objToClone = obj; }

    /// Whether a step shows now, anywhere.
    static bool anyShown();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void copyPanel();
    Object& copyOf(const Object& source);
    void finishStep();

    Ref<ui::Button> cloneBtn;
    Ref<ui::Rect> cloneBtnRt;
    Ref<Object> cloneObj;
};

/// On a hint of the screen's own step, such as the hand on the fire button and its HOLD TO AIM, beside a `ui::Group`:
/// the hint gives way while a tutorial step shows, so that no hand or word of one step lingers under the overlay of
/// another.
class StepHint : public Component {
private:
    void onLateUpdate() override;
};

/// A pointer that bobs beside an element, and blocks nothing.
class TutorSinMove : public Component {
public:
    Vec2 animAxis{0.f, 1.f};
    Vec2 offset{0.f, 1.f};
    Ref<ui::Rect> tip;
    /// What the pointer follows.
    Ref<ui::Rect> cloneBtn;

private:
    void onUpdate() override;
};

} // namespace dustmark
