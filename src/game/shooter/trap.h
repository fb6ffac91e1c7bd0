#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// A zone that hurts the hero again and again while he stands in it. Its collider is tagged "traps".
class Trap : public Component {
public:
    float damagePower = 5;
    float hitRepeatTime = 2;

    /// The damage to take now; 0 while the trap recharges.
    float IsHitByTrap();

private:
    /// The time from which it hurts again.
    double lastHit = 0;
};

} // namespace dustmark
