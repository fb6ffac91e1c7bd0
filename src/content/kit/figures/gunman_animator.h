#pragma once

#include "engine/animation/animator.h"

namespace dustmark::kit {

/// The animator of the hero seen from above, with twin revolvers or a tool.
///
/// The integer "state" is 0 idle, 1 walk, 2 extract, 3 shoot, 4 shoot and run. The float "direction" goes from 0
/// (running forwards) to 1 (backwards), and the bool "pickaxe" makes the blow one from above. Layers on the upper body:
/// "Right_Hand_Axe", "Pistol Idle Dual", "Pistol Aim Idle", and "Pistol Shoot LH" and "Pistol Shoot RH", each with the
/// state "Pistol_Shoot_Dual". The event "ExtractEndAnim" fires when a blow lands.
std::shared_ptr<const AnimatorGraph> gunmanGraph();

} // namespace dustmark::kit
