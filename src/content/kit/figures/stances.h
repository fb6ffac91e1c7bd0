#pragma once

#include "content/kit/figures/clips.h"
#include "content/kit/figures/pose.h"

// The poses that several clips are made from.
namespace dustmark::kit::stances {

/// A sine that goes round `turns` times while `share` goes from 0 to 1.
inline float swing(float share, float turns = 1) {
    return std::sin(share * turns * 2 * pi);
}

/// Puts the right hand at the rifle's grip and the left under its barrel.
void holdRifle(Pose& pose, Vec3 grip, Vec3 angles);
/// Places the hands of a figure that is not fighting. `stride`, from -1 to 1, is how far forward the right arm
/// swings; `haste` goes from 0 for hanging arms to 1 for a runner's.
void carry(Pose& pose, Grip grip, float stride = 0, float haste = 0);

Pose standing(Grip grip);
/// Only the trunk and the legs.
Pose kneeling();
Pose aiming(Grip grip, Stance stance);
/// The pose with its chest and hands risen by a breath from -1 to 1.
Pose breathing(Pose pose, float breath);
/// Only the trunk and the legs, at that share of a double step.
Pose running(float share);

} // namespace dustmark::kit::stances
