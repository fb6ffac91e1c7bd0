#pragma once

namespace dustmark::shooter {

/// Registers the three scenes and the template of every level that a contract names.
void registerScenes();

} // namespace dustmark::shooter
