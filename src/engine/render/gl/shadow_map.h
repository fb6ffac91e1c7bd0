#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"

namespace dustmark::gl {

/// The depth of the world as the sun sees it. What stands still is drawn into a map of its own, and only again when it
/// or the covered area changes; each picture copies from that map and adds what moves.
class ShadowMap {
public:
    /// For what `camera` sees, cast by the objects of `layers`. Nothing when shadows are off.
    std::optional<Shadows> update(const Stage& stage, const Camera& camera, LayerMask layers, Painter& painter);

private:
    struct Depths {
        TextureName texture;
        FramebufferName framebuffer;

        void allocate(int size);
    };
    /// What the map of the still casters shows.
    struct Contents {
        Mat4 worldToClip;
        std::vector<std::tuple<Handle, const Mesh*, std::uint32_t>> casters;

        bool operator==(const Contents&) const = default;
    };
    using Casters = std::vector<const Stage::Model*>;

    void resize(int size);
    void cover(const Bounds& wanted);
    void drawCasters(const Casters& casters, const Depths& into, Painter& painter) const;
    void restoreStill();

    int _size = 0;
    Depths _still, _all;
    Contents _contents;
    /// In the sun's space.
    Bounds _covered;
    /// Where `_all` differs from `_still`, in clip space.
    Bounds _overdrawn;
};

} // namespace dustmark::gl
