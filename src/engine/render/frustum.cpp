/*
 * Takes six planes from a projection and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace dustmark {

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    // Clip space shows -w <= x <= w, so w + x and w - x must not be negative.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::touches(const Bounds& box) const {
    const Vec3 center = box.center(), half = box.size() * 0.5f;
    return !box.empty() && std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the box's furthest corner along the plane's normal.
        return dot(Vec3{plane}, center) + dot(glm::abs(Vec3{plane}), half) + plane.w >= 0;
    });
}

} // namespace dustmark
