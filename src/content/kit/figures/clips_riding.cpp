/*
 * Makes a rider's clips by sampling one seated pose over the share of a clip, from 0 to 1. Riding
 * rocks and bobs that pose in a loop, while aiming sweeps it once through half a turn to either
 * side.
 */
#include "content/kit/figures/horse.h"
#include "content/kit/figures/stances.h"

namespace dustmark::kit::clips {

using namespace stances;

namespace {

Pose astride(float lean, float yaw) {
    Pose pose;
    pose.chestAngles = {lean, yaw, 0};
    pose.leftFoot = {{-0.4f, 0.27f, 0.14f}, {-10, -15, 0}, {-0.8f, 0.3f, 1}};
    // The right foot is the mirror image of the left, which therefore has to be set first.
    pose.rightFoot = pose.mirrored().rightFoot;
    pose.leftHand = {{-0.07f, 1.03f, 0.4f}, {}, {-1, -0.4f, -0.3f}};
    pose.rightHand = {pose.onChest({0.42f, 1.3f, 0.22f}), {-62, yaw, 0}, {0.6f, -1, -0.2f}};
    return pose;
}

float signOf(Side side) {
    return side == Side::Left ? -1 : 1;
}

Clip riding(float yaw) {
    return bake("ride", gallopCycle, true, [=](float share) {
        Pose pose = astride(14 + 6 * swing(share), yaw / 2);
        // Only the hips rise here. Hands and feet keep the places that astride gave them.
        pose.hips.y += 0.025f * (1 + swing(share + 0.25f));
        pose.headAngles = {3 * swing(share), yaw, 0};
        return pose;
    });
}

} // namespace

Clip ride() {
    return riding(0);
}

Clip rideLooking(Side side) {
    return riding(signOf(side) * 60);
}

Clip rideAim(Side side) {
    return bake("ride aim", 180 * rideAimStep, false, [=](float share) {
        // The clip lasts one rideAimStep per degree, so its time picks the angle. Half way, the
        // yaw is 90 and the chest turns 25 to the right, but -96.5 to the left.
        const float yaw = signOf(side) * share * 180;
        // The right arm reaches far to the right by itself, but to the left only with the whole trunk.
        Pose pose = astride(4, side == Side::Left ? std::max(yaw * 0.85f - 20, -125.f) : yaw * 0.5f - 20);
        pose.headAngles.y = std::clamp(yaw, -165.f, 140.f);
        const Quat heading = euler(0, yaw, 0);
        pose.rightHand = {pose.onChest(restOf(Bone::RightArm)) + heading * Vec3{0, 0.03f, 0.55f},
                          {0, yaw, 0},
                          heading * Vec3{1, -1, 0}};
        return pose;
    });
}

} // namespace dustmark::kit::clips
