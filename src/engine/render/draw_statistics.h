#pragma once

namespace dustmark {

/// What one picture took, shadows and interface included.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace dustmark
