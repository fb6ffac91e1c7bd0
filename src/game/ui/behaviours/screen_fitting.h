#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// Moves its element once on screens that are wider, or narrower, than a given shape.
class PosAdjustFromScreenRatio : public Component {
public:
    enum class EnableCase { Greater, Less, Never };

    Vec2 offset;
    /// Width over height.
    float keyRatio = 0;
    EnableCase enableCase = EnableCase::Greater;

private:
    void onStart() override;

    /// A clone of an element that has been moved stays where it is.
    bool adjusted = false;
};

/// Scales its object as its rectangle has grown from the size that it was designed for.
class UIAspectRatioScaler : public Component {
public:
    enum class Mode { None, Width, Height };

    Mode mode = Mode::None;
    float initialWidth = 100, initialHeight = 100;

    /// Takes the rectangle's present size for the designed one.
    void Reset();

private:
    void onUpdate() override;
};

} // namespace dustmark
