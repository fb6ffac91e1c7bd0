#pragma once

#include "playtest/driver.h"

#include <deque>

namespace dustmark {

/// Walks the town's hero by the joystick. The town has no navigation mesh, so it finds its way by looking at what is
/// solid.
class TownWalker {
public:
    enum class Progress { Walking, Arrived, NoWay };

    /// One tick of the way to within `near` of the goal. There it lets go of the stick.
    Progress step(Driver& driver, Vec3 goal, float near = 0.45f);
    /// All the way, and then a moment's rest; refuses when there is none, or it takes too long.
    void walk(Driver& driver, Vec3 goal, float near = 0.45f);

private:
    std::deque<Vec3> _path;
    Vec3 _goal;
    double _plannedAt = -infinity;
};

} // namespace dustmark
