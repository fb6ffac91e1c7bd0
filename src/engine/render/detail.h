#pragma once

namespace dustmark {

/// How finely a picture is drawn.
enum class Detail {
    /// Multisampled, with wide soft edges on the shadows.
    Full,
    /// For a software rasteriser that cannot keep up: edges are smoothed afterwards, at about half the cost.
    Cheap,
};

} // namespace dustmark
