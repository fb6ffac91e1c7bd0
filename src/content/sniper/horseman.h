#pragma once

#include "content/sniper/stage.h"

namespace dustmark::sniper {

/// The figure's root is the horse, and bullets pass through it.
Object& addHorseman(Stage& stage, Entry& entry);
/// Makes the object a saddled horse, which gallops while its animator's "gallop" is set. Gives the saddle.
Object& makeHorse(Object& root, Entry& entry);

} // namespace dustmark::sniper
