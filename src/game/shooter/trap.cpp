#include "game/shooter/trap.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace dustmark {

float Trap::IsHitByTrap() {
    if (lastHit >= time().now)
        return 0;
    lastHit = time().now + hitRepeatTime;
    // Coming back, the collider meets whoever is still inside anew.
    auto& zone = object().getInChildren<Collider>();
    zone.setEnabled(false);
    callAfter(hitRepeatTime, [&zone] { zone.setEnabled(true); });
    return damagePower;
}

} // namespace dustmark
