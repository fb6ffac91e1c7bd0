#pragma once

namespace dustmark {

/// Registers every scene, template and sound of the game with the running launch.
void registerContent();

} // namespace dustmark
