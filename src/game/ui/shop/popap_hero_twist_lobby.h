#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// Lets a finger turn the shop's model, which swings back to its resting pose when it is let go.
class PopapHeroTwistLobby : public Component {
public:
    /// What is turned.
    Ref<Object> _cont_y;

    void PointEnter() { _startDrag = true; }
    void PointExit() { _startDrag = false; }
    /// The face page has a resting pose of its own.
    void restFor(bool facePage) { _currRotation = facePage ? _startRotationFace : _startRotationChar; }
    /// One quick full turn.
    void TwistSwich();
    /// By a drag of that many reference units.
    void TwistX(float x);
    /// From pixels to the units of a screen that is 1080 wide.
    static Vec2 GetTouchPosAdaptiv(Vec2 pos);

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override { _startDrag = _startTwistSwich = false; }

    void followFinger();
    Routine spin();

    Quat _startRotationChar, _startRotationFace, _currRotation;
    Vec2 firstPoint;
    bool _startDrag = false;
    bool _startTwistSwich = false;
};

} // namespace dustmark
