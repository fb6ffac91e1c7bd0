#pragma once

#include "content/kit/figures/look.h"
#include "engine/render/texture.h"

namespace dustmark::kit {

/// Head, hat and shoulders in a square whose lower edge cuts the chest.
TexturePtr portraitOf(const Look& look);
/// From the side, 12 wide by 5 high.
TexturePtr riflePortrait(int id);

} // namespace dustmark::kit
