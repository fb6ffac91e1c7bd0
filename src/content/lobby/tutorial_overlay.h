#pragma once

#include "game/ui/tutorial/tutorial_block_window.h"

namespace dustmark::lobby {

/// An inactive overlay over the whole screen and every window. Its pointer carries the `advice`. Set the button that
/// it is about.
TutorialBlockWindow& addTutorialOverlay(Object& parent, std::string name, std::string advice);

} // namespace dustmark::lobby
