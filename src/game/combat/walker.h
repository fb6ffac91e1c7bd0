#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class Animator;
class GameController;
class NavAgent;

/// A figure that walks from way-point to way-point and freezes while the level is paused.
class Walker : public Component {
protected:
    /// Takes the level controller, the animator, the agent and the present height.
    void findParts();
    /// Freezes or thaws the figure as the level's pause comes and goes; true while it lasts.
    bool checkPause();
    /// While the figure is frozen, this is the speed that it will go on with.
    void setSpeed(float walkingSpeed);
    void headFor(Ref<Object> point);
    /// Arrivals are not noticed for that long, so that the point just left does not count again.
    void guardArrival(float duration);
    bool hasArrived(float within = 0.7f) const;
    void resetHeight();
    void disableAgent();

    Ref<GameController> _gc;
    Ref<Animator> anim;
    Ref<NavAgent> _ai;
    bool _isSearche = false;
    /// Standing at a way-point.
    bool _isIdle = false;
    bool _pausedEnabled = false;

private:
    Routine endGuardAfter(float duration);

    float _yStart = 0;
    float _speedForPausd = 0;
};

} // namespace dustmark
