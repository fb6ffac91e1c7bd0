#pragma once

#include "engine/scene/component.h"

#include <span>

namespace dustmark {

class Collider;
class MeshRenderer;

/// Before the first frame, merges meshes that never move into a few large ones, cell by cell, to save draws.
class RuntimeStaticBatcher : public Component {
public:
    /// A box; the batcher's rotation and scale do not apply to it.
    Ref<Collider> boundsCollider;
    Vec3 stepSize{1.f};
    /// Each with one material. Those that are merged are disabled.
    Refs<MeshRenderer> meshRenderers;

private:
    void onStart() override;
    void combineCell(const Bounds& cell) const;
    /// Of one material and one way with shadows.
    static void mergeAlike(std::span<MeshRenderer* const> alike);
};

} // namespace dustmark
