#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace dustmark::Deathmatch {

/// The bubble in which a fighter who has just appeared takes no damage. Its object is active only while it is on.
class ForceShield : public Component {
public:
    static constexpr const char* objectName = "Force_Shield";

    /// How far its texture scrolls in a second.
    Vec2 shieldMatOffset{0.25f, 0.5f};

    /// It also protects for the half second in which it fades, after `onTime`.
    void TurnOnShield(float onTime);
    bool isShieldOn() const;

private:
    void onPhysicsStep() override;
};

} // namespace dustmark::Deathmatch
