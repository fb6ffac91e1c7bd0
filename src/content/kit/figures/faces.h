#pragma once

#include "engine/render/texture.h"

namespace dustmark::kit {

inline constexpr int faceCount = 8;

/// Four by four cells. Below each of the hero's faces lies the same one with its eyes closed.
TexturePtr faceAtlas();
/// A head with that face, from 0, for the shop.
TexturePtr faceIcon(int face);

} // namespace dustmark::kit
