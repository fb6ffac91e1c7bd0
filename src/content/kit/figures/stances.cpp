/*
 * Computes whole-body poses from a grip, a stance and a few shares. The trunk comes first and the
 * hands after it, because `onChest` and the chest's yaw are read when a hand is placed; turning
 * the chest later would leave the hands behind. `carry` and `holdRifle` place the hands, and the
 * other functions set the trunk and legs or combine these steps.
 */
#include "content/kit/figures/stances.h"

#include "content/kit/figures/weapons.h"

namespace dustmark::kit::stances {
namespace {

// Blends a hanging arm with a runner's by `haste`; `side` is 1 for the right and -1 for the left.
// The squared stride lifts a hanging hand at both ends of its swing, from 0.78 to 0.81.
void swingArm(const Pose& pose, Reach& hand, float side, float stride, float haste) {
    const Vec3 hanging{side * 0.36f, 0.78f + 0.03f * stride * stride, 0.05f + 0.2f * stride};
    const Vec3 pumping{side * (0.33f - 0.05f * stride), 1.03f + 0.1f * stride, 0.14f + 0.24f * stride};
    hand.at = pose.onChest(lerp(hanging, pumping, haste));
    hand.angles = {lerp(55.f, 5.f, haste) - 25 * stride, pose.chestAngles.y, 0};
}

Pose braced(Stance stance) {
    if (stance == Stance::Kneeling)
        return kneeling();
    Pose pose;
    pose.hips.y = 0.79f;
    pose.leftFoot.at = {-0.2f, 0.1f, 0.16f};
    pose.rightFoot = {{0.22f, 0.1f, -0.16f}, {0, 40, 0}, {0.6f, 0, 1}};
    return pose;
}

} // namespace

void holdRifle(Pose& pose, Vec3 grip, Vec3 angles) {
    pose.rightHand = {grip, angles, {1, -0.8f, -0.4f}};
    // The offset is turned with the rifle, so the left hand stays on it at any angle.
    pose.leftHand = {grip + euler(angles) * rifleForegrip, angles, {-0.6f, -1, 0}};
}

// Both arms swing first, in opposite directions, and the grip then replaces the hands it needs:
// both for a rifle, the left for a shield, the right for a tool.
void carry(Pose& pose, Grip grip, float stride, float haste) {
    swingArm(pose, pose.rightHand, 1, stride, haste);
    swingArm(pose, pose.leftHand, -1, -stride, haste);
    const float yaw = pose.chestAngles.y;
    if (grip == Grip::Rifle)
        holdRifle(pose, pose.onChest({0.17f, 1 + 0.05f * haste, 0.27f}), {-24, yaw - 68, 0});
    else if (grip == Grip::Shield)
        pose.leftHand = {pose.onChest({-0.1f, 0.99f, 0.36f}), {0, -6, 0}, {-1, -0.4f, 0}};
    else if (grip == Grip::Tool)
        pose.rightHand = {pose.onChest({0.31f, 1.17f, 0.27f}), {-48, yaw - 10, 0}, {0.4f, -1, 0}};
}

Pose standing(Grip grip) {
    Pose pose;
    carry(pose, grip);
    return pose;
}

Pose kneeling() {
    Pose pose;
    pose.hips = {0, 0.45f, -0.06f};
    pose.chestAngles.x = 12;
    pose.leftFoot = {{-0.18f, 0.1f, 0.25f}, {0, -8, 0}, {-0.2f, 0.6f, 1}};
    pose.rightFoot = {{0.15f, 0.19f, -0.34f}, {62, 10, 0}, {0.25f, -0.4f, 1}};
    return pose;
}

Pose aiming(Grip grip, Stance stance) {
    Pose pose = braced(stance);
    // Reads `pose` by reference at each call, so it gives the right place only after the hips and
    // chest are set.
    const auto shoulder = [&](Bone arm) { return pose.onChest(restOf(arm)); };
    if (grip == Grip::Rifle) {
        pose.hipsAngles.y = 22;
        pose.chestAngles = {6, 42, 0};
        pose.headAngles = {5, 6, -9};
        holdRifle(pose, shoulder(Bone::RightArm) + Vec3{0, 0.05f, 0.37f}, {});
    } else if (grip == Grip::TwinRevolvers) {
        pose.chestAngles = {4, 0, 0};
        pose.rightHand = {shoulder(Bone::RightArm) + Vec3{-0.04f, -0.08f, 0.54f}, {}, {1, -1, 0}};
        pose.leftHand = {shoulder(Bone::LeftArm) + Vec3{0.04f, -0.08f, 0.54f}, {}, {-1, -1, 0}};
    } else {
        const bool shielded = grip == Grip::Shield;
        // The braced legs have the left foot in front; this puts the right one there. It must come
        // before the angles below, which are already meant for the final side.
        if (stance == Stance::Standing && !shielded)
            pose = pose.mirrored();
        pose.hipsAngles.y = shielded ? 10 : -15;
        pose.chestAngles = {2, shielded ? 8 : -28, 0};
        pose.headAngles = {3, 0, -4};
        // Places the left hand, with or without a shield. The right hand it sets is replaced on
        // the next line.
        carry(pose, grip, 0.2f, 0.35f);
        pose.rightHand = {shoulder(Bone::RightArm) + Vec3{shielded ? 0.14f : 0, 0.02f, 0.54f}, {}, {1, -1, 0}};
    }
    return pose;
}

Pose breathing(Pose pose, float breath) {
    const float rise = 0.008f * breath;
    pose.hips.y += rise;
    pose.chestAngles.x -= 1.6f * breath;
    pose.headAngles.x -= 0.8f * breath;
    // Hands are fixed positions that don't follow the chest, so they are raised here, by 0.0128 at
    // a full breath against 0.008 for the hips.
    pose.leftHand.at.y += 1.6f * rise;
    pose.rightHand.at.y += 1.6f * rise;
    return pose;
}

Pose running(float share) {
    constexpr float stride = 0.38f, onGround = 0.33f;
    // For the first 0.33 of its cycle a foot moves steadily back from z 1 to -1, then flies
    // forward again. The two halves of `z` and of `pushOff` meet at -1 and 1 when the foot leaves
    // the ground, so it doesn't jump.
    const auto step = [](Reach& foot, float side, float phase) {
        const float flight = inverseLerp(onGround, 1, phase), lift = std::sin(flight * pi);
        const float z = phase < onGround ? 1 - 2 * phase / onGround : -std::cos(flight * pi) - 0.45f * swing(flight);
        const float pushOff = phase < onGround ? inverseLerp(0.15f, onGround, phase) : 1 - flight;
        foot = {{side * 0.12f, 0.1f + 0.1f * pushOff + 0.24f * lift, z * stride - 0.04f},
                {45 * pushOff + 30 * lift * (1 - flight), 0, 0},
                axis::forward};
    };
    const float twist = std::cos(share * 2 * pi);
    Pose pose;
    // Dips twice in a double step, to 0.745 at shares 0.165 and 0.665, the middle of each foot's
    // time on the ground.
    pose.hips.y = 0.785f - 0.04f * std::cos((share - onGround / 2) * 4 * pi);
    pose.hipsAngles = {3, 4 * twist, 0};
    pose.chestAngles = {14, -10 * twist, 0};
    pose.headAngles = {3, 0, 0};
    step(pose.leftFoot, -1, repeat(share, 1));
    step(pose.rightFoot, 1, repeat(share + 0.5f, 1));
    return pose;
}

} // namespace dustmark::kit::stances
