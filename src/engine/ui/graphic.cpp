/*
 * A graphic gets its Rect when placed; rect() relies on that.
 */
#include "engine/ui/graphic.h"

namespace dustmark::ui {

Rect& Graphic::rect() const {
    return object().get<Rect>();
}

void Graphic::onPlaced() {
    object().getOrAdd<Rect>();
}

} // namespace dustmark::ui
