#pragma once

#include "engine/storage/json.h"

#include <string_view>

// What the watching commands answer that needs no driver: these only look at the running game, wherever it runs.
namespace dustmark {

/// `scene`, `index`, `time`, `timeScale`.
Json describeState();
/// Each visible text and control as `path`, `text`, `x`, `y`, `pressable`, and a control's `touch`: the left, bottom,
/// right and top of where a finger presses it.
Json describeWidgets();
/// The scene, or the tree under the object named `name` when it is not empty, as `path`, `active`, `position`,
/// `screen`, `components`. Refuses when there is no such object.
Json describeObjects(std::string_view name = {});

} // namespace dustmark
