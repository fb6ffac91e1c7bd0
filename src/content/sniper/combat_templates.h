#pragma once

namespace dustmark::sniper {

/// The tracers, the impacts and the damage number.
void registerCombatTemplates();

} // namespace dustmark::sniper
