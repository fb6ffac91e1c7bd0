#pragma once

#include "playtest/driver.h"

namespace dustmark {

// A player's thumb on the floating joystick, under a camera that looks along z.

/// Pushes the stick that way on the ground, or lets go for a zero direction. It takes one tick.
void pushStick(Driver& driver, Vec3 direction);
/// The same, kept up for that long.
void holdStick(Driver& driver, Vec3 direction, float seconds);

/// Which way to set out from `from` to reach `goal` over the navigation mesh; straight there where it has no path.
Vec3 wayTowards(Vec3 from, Vec3 goal);

} // namespace dustmark
