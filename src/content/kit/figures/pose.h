#pragma once

#include "content/kit/figures/skeleton.h"
#include "engine/animation/clip.h"

#include <functional>

namespace dustmark::kit {

/// Where a hand or a foot is. The limb bends by itself to get there.
struct Reach {
    Vec3 at;
    Vec3 angles;
    /// The way that the elbow or knee points.
    Vec3 bend;
};

/// One moment of a figure. All places and angles are in the figure's own space, not in a parent joint's.
struct Pose {
    Vec3 hips{0, 0.825f, 0};
    Vec3 hipsAngles, chestAngles, headAngles;
    Reach leftHand{{-0.35f, 0.77f, 0.05f}, {55, 0, 0}, {-0.5f, 0, -1}};
    Reach rightHand{{0.35f, 0.77f, 0.05f}, {55, 0, 0}, {0.5f, 0, -1}};
    Reach leftFoot{{-0.16f, 0.1f, 0}, {0, -12, 0}, {-0.2f, 0, 1}};
    Reach rightFoot{{0.16f, 0.1f, 0}, {0, 12, 0}, {0.2f, 0, 1}};

    /// Where the chest now carries a point of the figure at rest.
    Vec3 onChest(Vec3 restPoint) const;
    /// The whole figure turned on the spot.
    Pose turned(float yaw) const;
    /// Left for right.
    Pose mirrored() const;
};

Pose between(const Pose& from, const Pose& to, float factor);

/// A clip of the poses that `poseAt` gives for shares of its length from 0 to 1.
Clip bake(std::string name, float length, bool loop, const std::function<Pose(float)>& poseAt);
/// A clip through key poses, as long as the last one's time.
Clip bake(std::string name, bool loop, const std::vector<Keyframe<Pose>>& keys);

} // namespace dustmark::kit
