#pragma once

#include "engine/base/math.h"

#include <array>

namespace dustmark {

/// The six planes around what a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// May also say yes to a box just outside a corner.
    bool touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes;
};

} // namespace dustmark
