#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// Spins a decoration about one of its own axes.
class RotatObject : public Component {
public:
    enum class DirectionRotation { right, left };
    enum class Axis { x, y, z };

    DirectionRotation directionRotation = DirectionRotation::right;
    float _speedRotation = 20; // degrees per sixtieth of a second
    Axis axis = Axis::y;

private:
    void onUpdate() override;
};

} // namespace dustmark
