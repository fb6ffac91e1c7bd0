/*
 * Runs the tip as a small state machine: Hidden, Animating, Shown, and back through Animating.
 * Presses are seen in onUpdate() and the button's own event in toggle(), so one touch can arrive
 * twice and the flag links the two.
 */
#include "game/leaderboard/header_tutor_tip.h"

#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"

namespace dustmark {
namespace {

constexpr const char* shownKey = "LeaderboardTutorTipShown";

} // namespace

void HeaderTutorTip::onStart() {
    tip->setActive(false);
    button->pressed.listen(*this, &HeaderTutorTip::toggle);
    if (!preferences().has(shownKey))
        startRoutine(showTheFirstTime());
}

Routine HeaderTutorTip::showTheFirstTime() {
    co_await seconds(1.3f);
    // The key is written only after the wait, so a player who leaves sooner still gets the tip
    // next time.
    preferences().setInt(shownKey, 1);
    show();
}

void HeaderTutorTip::onUpdate() {
    if (!input().pointerPressed())
        return;
    _putAwayByThisTouch = _state == State::Shown;
    if (_putAwayByThisTouch)
        hide();
}

// A press and a release that come in one frame reach the button with no press seen here.
void HeaderTutorTip::toggle() {
    if (std::exchange(_putAwayByThisTouch, false))
        return;
    if (_state == State::Shown)
        hide();
    else
        show();
}

void HeaderTutorTip::show() {
    // Requests during an animation are dropped, so two tweens never fight over the scale.
    if (_state != State::Hidden)
        return;
    _state = State::Animating;
    tip->setLocalScale(0);
    tip->setActive(true);
    tween::sequence(*this)
        .append(tween::scale(*tip, Vec3{1}, 0.28f))
        .insert(0.23f, tween::punchScale(tip->getInChildren<ui::Text>().object(), Vec3{0.09f}, 0.25f))
        .onComplete([this] { _state = State::Shown; });
}

void HeaderTutorTip::hide() {
    _state = State::Animating;
    tween::scale(*tip, Vec3{0}, 0.2f).ownedBy(*this).onComplete([this] {
        // The tip stays active until it has shrunk, or the animation would not be seen.
        tip->setActive(false);
        _state = State::Hidden;
    });
}

} // namespace dustmark
