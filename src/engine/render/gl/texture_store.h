#pragma once

#include "engine/render/gl/companions.h"
#include "engine/render/gl/surface.h"
#include "engine/render/texture.h"

namespace dustmark::gl {

/// Drawings are rasterised in steps of size. This is the one for `scale` times the stated size or a little more; 0 for
/// any other texture.
int rasterStep(const Texture& texture, float scale);

/// The GL side of every texture that has been drawn. Its pixels are premultiplied, so that no edge gets a dark fringe.
class TextureStore {
public:
    void bind(const TexturePtr& texture, int rasterStep, bool repeats);
    Surface& surfaceOf(const TexturePtr& target);
    void dropUnused();

private:
    struct Upload {
        TextureName name;
        int version = -1;
    };

    void bindPixels(const TexturePtr& texture);
    void bindTarget(const TexturePtr& texture);
    void bindDrawing(const TexturePtr& texture, int step);

    TexturePtr _transparent = makeTexture(1, 1);
    Companions<Texture, Upload> _uploads;
    Companions<Texture, Surface> _targets;
    /// By step of size.
    Companions<Texture, std::map<int, TextureName>> _rasters;
};

} // namespace dustmark::gl
