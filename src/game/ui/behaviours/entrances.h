#pragma once

#include "engine/scene/object.h"

// The ways in which buttons enter the screen.
namespace dustmark {

class AdsCheckerOnButton;

/// Holds the button on its object back for a while, then fades or grows it in. The object needs a group.
class Tweener : public Component {
public:
    enum class TweenTypeEnim { ALPHA, SCALE };

    TweenTypeEnim TweenType = TweenTypeEnim::ALPHA;
    bool StartAlhpaZero = true;
    float TimeWaitToStart = 2;
    float TimeWork = 0.4f;
    /// An advertisement button that is held back as long.
    Ref<AdsCheckerOnButton> _forBlock;

private:
    void onCreate() override { startRoutine(enter()); }

    Routine enter();
};

/// Has a button at the right edge jump out once, shortly after the lobby opens, or later once the lobby is in view
/// with no tutorial step over it.
class LobbyBtnAppearanceTween : public Component {
    void onStart() override { startRoutine(jumpOut()); }

    Routine jumpOut();
};

/// Slides a column of buttons in from its side of the screen. Disabled before its start, it waits out of sight.
class LobbyTweenBtnGroop : public Component {
public:
    enum class TypeEnum { LEFT, RIGHT };

    TypeEnum Types = TypeEnum::LEFT;
    float TimeTween = 0.6f;

private:
    void onCreate() override;
    void onStart() override;

    float _startPosX = 0;
};

} // namespace dustmark
