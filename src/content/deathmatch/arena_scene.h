#pragma once

namespace dustmark::Deathmatch {

/// Registers the arena's scene and its bullets.
void registerArena();

} // namespace dustmark::Deathmatch
