#pragma once

#include "engine/scene/template.h"

// The two slow-motion bullets, with their cameras. `seen` is what the level's own camera shows.
namespace dustmark::sniper {

Template curveBulletTemplate(LayerMask seen);
Template killCamTemplate(LayerMask seen);

} // namespace dustmark::sniper
