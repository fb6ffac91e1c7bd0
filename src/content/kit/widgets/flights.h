#pragma once

#include "game/ui/ui_resource_particles_fx.h"

namespace dustmark::kit {

/// Lets currency icons fly over all that `parent` holds so far. `parent` is a canvas, or inside one.
UIResourceParticlesFx& flights(Object& parent);

/// The templates that flights are made of.
void registerFlyingIcons();

} // namespace dustmark::kit
