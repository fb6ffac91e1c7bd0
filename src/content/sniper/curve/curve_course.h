#pragma once

#include "content/sniper/stage.h"

// What a level for the curve bullet has that others do not.
namespace dustmark::sniper {

/// The hero, his bullet, and the sphere that it must stay in.
void addCurveRig(Stage& stage, Entry& entry);
/// Beads in the air that show a way for the bullet, until the first kill.
void addHint(Stage& stage, Entry& entry);
/// A row of pennants that marks out the course.
void addFlags(Stage& stage, Entry& entry);

/// For the finished scene: a marker over every bandit, and the batcher that merges the standing props.
void finishCourse(Object& scene);

} // namespace dustmark::sniper
