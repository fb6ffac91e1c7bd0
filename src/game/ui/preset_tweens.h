#pragma once

#include "engine/tween/tween.h"

// Tweens that a scene sets up and the rules only begin.
namespace dustmark {

/// Fades its object's `ui::Group`.
class AlphaTween : public Component {
public:
    float from = 0, to = 1;
    float duration = 0.3f;

    /// From the beginning, also while it runs.
    Tween begin();
};

class ScaleTween : public Component {
public:
    Vec3 from{1.f}, to{1.f};
    float duration = 0.3f;
    Ease ease = Ease::OutQuad;

    /// From the beginning, also while it runs.
    Tween begin();
};

} // namespace dustmark
