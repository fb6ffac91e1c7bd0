#pragma once

#include "engine/physics/states.h"

namespace dustmark {

/// Remembers which colliders were touching in the last step, and tells the components what has changed.
class Contacts {
public:
    /// Two colliders that touch in this step.
    struct Touch {
        Touch(const ColliderState& a, const ColliderState& b);

        /// The two serials, the lower first.
        std::pair<std::uint32_t, std::uint32_t> key;
        Ref<Collider> first, second;
        /// For a swept body, how far along its way.
        float distance = 0;
        // For solids, as `first` sees it.
        Vec3 point, normal, relativeVelocity;
    };

    void reportOverlaps(std::vector<Touch> overlaps);
    void reportCollisions(std::vector<Touch> collisions);
    void forget(const ColliderState& collider);

private:
    // In order of their keys.
    std::vector<Touch> _overlaps, _collisions;
};

} // namespace dustmark
