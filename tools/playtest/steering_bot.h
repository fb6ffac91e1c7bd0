#pragma once

#include "playtest/bot.h"

namespace dustmark {

/// Null unless the running scene is a curve-bullet challenge.
std::unique_ptr<Bot> makeSteeringBot();

/// A finger that steers the curve bullet, and is put down anew when it reaches the screen's edge.
class SteeringFinger {
public:
    /// Takes a tick or more. The bullet must be in flight.
    void steerTowards(Driver& driver, Vec3 point);

private:
    Vec2 _position;
};

} // namespace dustmark
