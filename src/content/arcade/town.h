#pragma once

namespace dustmark::arcade {

/// Registers the scene "level_arcade_1" and the templates under "Arcade/".
void registerTown();

} // namespace dustmark::arcade
