/*
 * Runs a hint that appears on press and goes hideTimer seconds after release, and a button that
 * can be dragged. The drag handler passes a drag on to the enclosing scroll view once it has gone
 * far enough, with the button switched off until the drag ends.
 */
#include "game/ui/behaviours/button_aids.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace dustmark {
namespace {

constexpr float hintFadeSeconds = 0.2f;
/// As a share of the screen's width.
constexpr float slip = 0.02f;

} // namespace

void ButtonHoldAndShowInfo::onStart() {
    auto& trigger = targetButton->object().add<ui::PointerTrigger>();
    trigger.down.listen(*this, &ButtonHoldAndShowInfo::show);
    trigger.up.listen(*this, &ButtonHoldAndShowInfo::release);
    _info->setActive(false);
    if (_infoOther)
        _infoOther->setActive(false);
}

void ButtonHoldAndShowInfo::onDisable() {
    if (_info)
        _info->setActive(false);
}

void ButtonHoldAndShowInfo::show() {
    // A hide still waiting from an earlier release would otherwise close the hint while the button
    // is held.
    stopRoutines();
    _info->setActive(true);
    if (!_infoOther)
        return;
    _infoOther->setActive(true);
    auto& group = _infoOther->get<ui::Group>();
    // A fade still running would go on pulling the alpha down from the 1 set below.
    tween::kill(group);
    group.alpha = 1;
}

void ButtonHoldAndShowInfo::release() {
    stopRoutines();
    startRoutine(hideLater());
}

Routine ButtonHoldAndShowInfo::hideLater() {
    co_await seconds(hideTimer);
    _info->setActive(false);
    if (_infoOther)
        tween::fade(_infoOther->get<ui::Group>(), 0, hintFadeSeconds).onComplete([other = _infoOther] {
            other->setActive(false);
        });
}

void ButtonScrollHandler::onCreate() {
    _button = object().get<ui::Button>();
    parentScrollRect = object().findInParents<ui::ScrollView>();
}

void ButtonScrollHandler::onDrag(const ui::Pointer& pointer) {
    // On a screen 1000 wide, the scroll begins once the finger is 20 from where it pressed.
    if (!_scrolling) {
        // A trembling finger still presses.
        if (distance(pointer.position, pointer.pressPosition) < slip * screenSize().x)
            return;
        _scrolling = true;
        _wasInteractable = std::exchange(_button->interactable, false);
        parentScrollRect->onBeginDrag(pointer);
    }
    parentScrollRect->onDrag(pointer);
}

// A drag must not unlock a locked button.
void ButtonScrollHandler::onEndDrag(const ui::Pointer& pointer) {
    // A drag that stayed below the threshold never reached the scroll view, so there is nothing to
    // end or restore.
    if (!std::exchange(_scrolling, false))
        return;
    parentScrollRect->onEndDrag(pointer);
    _button->interactable = _wasInteractable;
}

} // namespace dustmark
