#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace dustmark::kit {

/// An outlined picture of a mesh in its vertex colours, seen along z without perspective, for an icon. It needs no
/// camera and no GL context. `frame` is fitted into the middle of the picture; clear faces are left out.
TexturePtr sketch(const Mesh& mesh, const Bounds& frame, int width, int height);

} // namespace dustmark::kit
