#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace dustmark {

class Collider;

/// The town's camera. It keeps the offset from the hero that it has from the origin when the scene starts, puts the
/// quest arrow on targets and flies to them.
class CameraFollow : public Component {
public:
    float _speedFollow = 5;
    float _timeWaitFollowToArrow = 2;
    /// The seconds that each leg of a flight takes, or its speed when `_useSpeedBase` is set.
    float _timeToArrowMove = 0.5f;
    bool _useSpeedBase = false;
    Ease _easeFlyResursPart = Ease::Linear;
    /// From a target; the camera keeps its height.
    Vec3 _offsetToArrow{-9.25f, 0, -28};

    void ShowArraw(const Object& arrow);
    /// Also flies there and back, with the screen locked. Nothing happens without a target.
    void FolowToArraw(Ref<Object> arrow);
    void HideArrow();

private:
    void onStart() override { init(); }
    void onLateUpdate() override;

    void init();
    Tween flyTo(Vec3 position, Vec3 from);
    void endFlight();

    bool _init = false;
    Vec3 _startPos, _oldPos;
    /// Has both triggers, and the child "Arrow".
    Ref<Object> _arrow_quest;
    Ref<Collider> _arrowColliderSpere, _arrowColliderBox;
    /// The target of the flight under way.
    Ref<Object> _arrow;
    Tween _flight;
};

} // namespace dustmark
