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
/// What the scene's mesh renderers draw, as `hash` (16 hexadecimal digits), `renderers`, `vertices` and `triangles`.
/// The hash covers each renderer's path, whether it shows, its placements and every vertex and index of its mesh,
/// bit for bit, in the order of the scene's tree: two builds that make the same world give the same hash. With
/// `outline`, `items` holds for each renderer what can be compared between builds whose mathematical functions
/// round differently (see `outlineOf`): `path`, `shows`, `layout`, `placements` and `runs`.
Json describeMeshes(bool outline = false);

} // namespace dustmark
