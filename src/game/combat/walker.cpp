/*
 * Gives walking figures their shared movement: pausing, heading for a point, and telling when they
 * are there. findParts() must come first, since the others use what it looks up.
 */
#include "game/combat/walker.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "game/core/game_controller.h"

namespace dustmark {

void Walker::findParts() {
    _gc = GameController::gameController;
    anim = object().get<Animator>();
    _ai = object().get<NavAgent>();
    _yStart = object().position().y;
}

bool Walker::checkPause() {
    // Acts on a change alone, so a second paused frame does not overwrite the saved speed with 0:
    // a speed of 3 is kept and put back.
    if (_gc->pause != _pausedEnabled) {
        _pausedEnabled = _gc->pause;
        anim->speed = _pausedEnabled ? 0 : 1;
        if (_pausedEnabled)
            _speedForPausd = std::exchange(_ai->maxSpeed, 0);
        else
            _ai->maxSpeed = _speedForPausd;
    }
    return _pausedEnabled;
}

// During a pause the new speed is saved for the end of it, and the agent stays still.
void Walker::setSpeed(float walkingSpeed) {
    (_pausedEnabled ? _speedForPausd : _ai->maxSpeed) = walkingSpeed;
}

void Walker::headFor(Ref<Object> point) {
    _ai->target = point;
    _ai->searchPath();
}

// Holds hasArrived() false for the duration, so that a short remaining distance just after setting
// out does not count.
void Walker::guardArrival(float duration) {
    _isSearche = true;
    startRoutine(endGuardAfter(duration));
}

Routine Walker::endGuardAfter(float duration) {
    co_await seconds(duration);
    _isSearche = false;
}

bool Walker::hasArrived(float within) const {
    return !_isIdle && !_isSearche && _ai->remainingDistance() < within;
}

void Walker::resetHeight() {
    object().setPosition(withY(object().position(), _yStart));
}

void Walker::disableAgent() {
    setSpeed(0);
    _ai->setEnabled(false);
}

} // namespace dustmark
