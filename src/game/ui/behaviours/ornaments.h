#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace dustmark {

class RotationBehaviour : public Component {
public:
    /// Degrees per second, added to the local angles.
    Vec3 speed;

private:
    void onUpdate() override;
};

/// Gives the mesh on its object a colour of its own.
class GPUInstColor : public Component {
public:
    Color color;

private:
    void onStart() override;
};

} // namespace dustmark
