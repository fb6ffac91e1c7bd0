#pragma once

#include "engine/base/math.h"

#include <vector>

namespace dustmark {

/// Something to keep away from.
struct Hazard {
    Vec3 position, velocity;
    float radius;
};

/// The way on the navigation mesh that is nearest to `wanted` and keeps a runner of that speed out of harm.
Vec3 dodge(Vec3 from, float speed, Vec3 wanted, const std::vector<Hazard>& around);

} // namespace dustmark
