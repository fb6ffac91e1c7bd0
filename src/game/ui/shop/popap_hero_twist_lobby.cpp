/*
 * Each frame the model either follows the finger or eases back to its resting pose, and a running
 * full turn shuts out both. `_currRotation` holds that pose, to which the easing and the spin both
 * return, so a change of page shows as a glide to the new pose.
 */
#include "game/ui/shop/popap_hero_twist_lobby.h"

#include "engine/input/input.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

constexpr float faceTurn = 15, fullTurn = 360;
constexpr float returnSharePerFrame = 0.08f;
constexpr float degreesPerUnit = -0.5f;
constexpr float referenceWidth = 1080;

} // namespace

void PopapHeroTwistLobby::onStart() {
    _currRotation = _startRotationChar = _cont_y->localRotation();
    _startRotationFace = _startRotationChar * euler(0, faceTurn, 0);
}

void PopapHeroTwistLobby::onUpdate() {
    if (_startTwistSwich)
        return;
    if (!_startDrag)
        _cont_y->setLocalRotation(lerp(_cont_y->localRotation(), _currRotation, returnSharePerFrame));
    else if (input().touchCount() > 0)
        followFinger();
}

void PopapHeroTwistLobby::followFinger() {
    const Touch& touch = input().touches().front();
    const Vec2 point = GetTouchPosAdaptiv(touch.position);
    if (touch.phase == Touch::Phase::Moved)
        TwistX(point.x - firstPoint.x);
    // Stored in every phase, so a touch that begins here sets the base for its own first move.
    firstPoint = point;
}

void PopapHeroTwistLobby::TwistX(float x) {
    _cont_y->rotate({0, degreesPerUnit * x, 0});
}

Vec2 PopapHeroTwistLobby::GetTouchPosAdaptiv(Vec2 pos) {
    // On a screen 2160 pixels wide, a drag of 100 pixels makes 50 units, which `TwistX` turns into
    // -25 degrees.
    return pos * (referenceWidth / screenSize().x);
}

void PopapHeroTwistLobby::TwistSwich() {
    _startTwistSwich = true;
    stopRoutines();
    _cont_y->setLocalRotation(_currRotation);
    startRoutine(spin());
}

Routine PopapHeroTwistLobby::spin() {
    constexpr float step = StaticSetting::TwistSpeedSwichLobby;
    static_assert(step > 0);
    for (float angle = 0; angle < fullTurn; angle += step) {
        // A step past the full turn is left out: with a step of 50 the model turns seven times, to
        // 350, and the pose set after the loop closes the gap.
        if (angle + step <= fullTurn)
            _cont_y->rotate({0, step, 0});
        co_await nextFrame();
    }
    _cont_y->setLocalRotation(_currRotation);
    _startTwistSwich = false;
}

} // namespace dustmark
