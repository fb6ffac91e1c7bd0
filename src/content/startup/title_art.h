#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// Covers a canvas with the sunset picture and the game's name. The bottom fifth is dark and free for widgets.
void addTitleArt(Object& canvas);

} // namespace dustmark
