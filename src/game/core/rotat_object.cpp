/*
 * Rotates its object each frame by the elapsed time in sixtieths of a second, counting left as
 * positive.
 */
#include "game/core/rotat_object.h"

#include "engine/scene/object.h"

namespace dustmark {

void RotatObject::onUpdate() {
    const float angle = _speedRotation * (time().delta * 60) * (directionRotation == DirectionRotation::left ? 1 : -1);
    object().rotate({axis == Axis::x ? angle : 0, axis == Axis::y ? angle : 0, axis == Axis::z ? angle : 0});
}

} // namespace dustmark
