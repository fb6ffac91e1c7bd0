#pragma once

#include "engine/ui/rich_text.h"

namespace dustmark::ui {

/// A text broken into lines, shrunk and aligned in its rectangle.
struct Typeset {
    struct Placed {
        Letter letter;
        /// On the baseline, in the object's own space.
        Vec2 pen;
        int index;
    };

    std::vector<Placed> letters;
    /// Where the next letter would go.
    Vec2 end;
    float shrinkage = 1;
};

Typeset typeset(const Text& text);

} // namespace dustmark::ui
