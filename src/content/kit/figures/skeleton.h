#pragma once

#include "engine/render/mesh.h"

#include <array>
#include <span>
#include <string>

namespace dustmark {
class MeshRenderer;
class Object;
} // namespace dustmark

namespace dustmark::kit {

/// The joints of the one body that every figure has. Parents come before their children.
enum class Bone {
    Hips,
    Spine,
    Head,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};

struct BonePlan {
    const char* name;
    int parent; // -1 for the root
    /// At rest no joint is turned: the figure stands on the origin, looks along z and lets its arms hang.
    Vec3 rest;
};

/// A hand's joint is the middle of the fist, where a gun's grip goes.
inline constexpr std::array<BonePlan, 15> skeleton{{
    {"Hips", -1, {0, 0.84f, 0}},
    {"Spine", 0, {0, 0.94f, 0}},
    {"head", 1, {0, 1.44f, 0}},
    {"Arm_L", 1, {-0.27f, 1.32f, 0}},
    {"Forearm_L", 3, {-0.27f, 1.04f, 0}},
    {"Hand_L", 4, {-0.27f, 0.74f, 0}},
    {"Arm_R", 1, {0.27f, 1.32f, 0}},
    {"Forearm_R", 6, {0.27f, 1.04f, 0}},
    {"Hand_R", 7, {0.27f, 0.74f, 0}},
    {"Thigh_L", 0, {-0.11f, 0.80f, 0}},
    {"Shin_L", 9, {-0.11f, 0.45f, 0}},
    {"Foot_L", 10, {-0.11f, 0.10f, 0}},
    {"Thigh_R", 0, {0.11f, 0.80f, 0}},
    {"Shin_R", 12, {0.11f, 0.45f, 0}},
    {"Foot_R", 13, {0.11f, 0.10f, 0}},
}};

constexpr int indexOf(Bone bone) {
    return static_cast<int>(bone);
}

/// The next one down a limb.
constexpr Bone below(Bone bone) {
    return static_cast<Bone>(indexOf(bone) + 1);
}

constexpr Vec3 restOf(Bone bone) {
    return skeleton[indexOf(bone)].rest;
}

/// From the figure's root: "Armature/Hips/Spine".
std::string pathOf(Bone bone);

// For any skeleton.
std::string pathIn(std::span<const BonePlan> bones, int index);
/// Makes the bones' objects below `parent` and has them carry the skin.
void addJoints(MeshRenderer& skin, Object& parent, std::span<const BonePlan> bones);
/// Binds a mesh that was modelled at rest.
MeshPtr skinned(Mesh mesh, std::span<const BonePlan> bones);

} // namespace dustmark::kit
