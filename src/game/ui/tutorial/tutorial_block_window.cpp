/*
 * Lays a copy of a button, or of the whole panel around it, over the original and keeps it there
 * frame by frame while a pointer bobs beside it. A press on the copy raises the event and hides
 * the step. Steps enter a list for the whole launch, which `anyShown` reads and by which hints
 * fade out.
 */
#include "game/ui/tutorial/tutorial_block_window.h"

#include "engine/base/launch.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace dustmark {
namespace {

constexpr float bobRate = 3.1f, bobReach = 30, bobLead = 15;

void bobAround(ui::Rect& tip, Vec3 point, Vec2 axis) {
    tip.object().setPosition(point);
    const float swing = static_cast<float>(std::sin(time().now * bobRate));
    // The position is set afresh first, so the offsets do not add up. Along the axis the tip
    // swings between -15 and 45.
    tip.setAnchoredPosition(tip.anchoredPosition() + axis * (swing * bobReach + bobLead));
}

/// What stands in `copy` where `part` stands in `original`.
Object& counterpart(const Object& part, const Object& original, Object& copy) {
    // Climbs from the part to the original, then goes down the copy by the same sibling indices.
    // The part must lie inside the original, which `copyPanel` checks beforehand.
    return &part == &original ? copy : counterpart(*part.parent(), original, copy).child(part.siblingIndex());
}

// The source may belong to a canvas of another scale.
void layOver(Object& copy, const Object& source) {
    // A source of world scale 0.5 under a parent of world scale 2 needs a local scale of 0.25.
    copy.setLocalScale(source.worldScale() / copy.parent()->worldScale());
    copy.setPosition(source.position());
}

} // namespace

bool TutorialBlockWindow::anyShown() {
    auto& steps = perLaunch<Refs<TutorialBlockWindow>>();
    // Steps that are gone equal an empty reference and must leave the list before `running()` is
    // asked of the rest.
    std::erase(steps, Ref<TutorialBlockWindow>{});
    return std::ranges::any_of(steps, [](const Ref<TutorialBlockWindow>& step) { return step->running(); });
}

void TutorialBlockWindow::onCreate() {
    perLaunch<Refs<TutorialBlockWindow>>().push_back(*this);
}

void TutorialBlockWindow::onStart() {
    if (objToClone)
        copyPanel();
    else
        cloneBtn = copyOf(buttonToPress->object()).get<ui::Button>();
    cloneBtnRt = cloneBtn->object().get<ui::Rect>();
    cloneBtnRt->setSize(buttonToPress->object().get<ui::Rect>().size());
    cloneBtn->pressed.listen(*this, &TutorialBlockWindow::finishStep);
    tip->object().setPosition(cloneBtnRt->worldCenter());
}

void TutorialBlockWindow::copyPanel() {
    const Object &button = buttonToPress->object(), &panel = objToClone->object();
    if (!button.isInside(panel))
        fail("buttonToPress is not a child of objToClone!");
    cloneObj = copyOf(panel);
    cloneBtn = counterpart(button, panel, *cloneObj).get<ui::Button>();
}

Object& TutorialBlockWindow::copyOf(const Object& source) {
    Object& copy = clone(source, object());
    copy.moveToFirstSibling();
    copy.get<ui::Rect>().setSize(source.get<ui::Rect>().size());
    layOver(copy, source);
    return copy;
}

void TutorialBlockWindow::onUpdate() {
    if (!cloneBtn)
        return;
    if (cloneObj)
        layOver(*cloneObj, objToClone->object());
    else
        layOver(cloneBtn->object(), buttonToPress->object());
    bobAround(*tip, cloneBtnRt->worldCenter(), animAxis);
}

void TutorialBlockWindow::finishStep() {
    // Raised before the step is hidden, so the listeners run while it is still active.
    OnClickBtnEvent();
    object().setActive(false);
}

void StepHint::onLateUpdate() {
    // Hidden by alpha: switching the object off would also stop this component, and nothing here
    // would bring the hint back.
    object().get<ui::Group>().alpha = TutorialBlockWindow::anyShown() ? 0.f : 1.f;
}

void TutorSinMove::onUpdate() {
    const Vec2 point = Vec2{cloneBtn->object().position()} + offset;
    bobAround(*tip, {point, tip->object().position().z}, animAxis);
}

} // namespace dustmark
