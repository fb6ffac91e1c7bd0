#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// Spins its object about one of its own axes.
class TwistObject : public Component {
public:
    enum class DirectionRotation { right, left };
    enum class Axis { x, y, z };

    DirectionRotation directionRotation = DirectionRotation::right;
    Axis axis = Axis::y;
    /// Degrees each frame.
    float _speedRotation = 20;

private:
    void onUpdate() override {
        Vec3 turn{0.f};
        turn[static_cast<int>(axis)] = directionRotation == DirectionRotation::left ? _speedRotation : -_speedRotation;
        object().rotate(turn);
    }
};

} // namespace dustmark
