/*
 * Bakes the clips of people who panic, greet, talk or sit. Fright blends between four key poses,
 * and the others work out a pose for each share of a loop. Raised hands are placed in the chest's
 * space, so each clip sets hips and chest before it reaches: a finished reach doesn't follow a
 * later change to them.
 */
#include "content/kit/figures/stances.h"

namespace dustmark::kit::clips {

using namespace stances;

namespace {

/// The right hand at that point of the chest's space, with the elbow out and down.
Reach raised(const Pose& pose, Vec3 restPoint) {
    // The elbow goes to the side on which x lies, so a negative x serves the left hand as well.
    return {pose.onChest(restPoint), {}, {std::copysign(1.f, restPoint.x), -1, 0}};
}

// The sway carries both hands the same way: an x of 0.5 with a sway of 0.1 puts them at 0.6 and
// -0.4. It has to stay smaller than x, or one hand crosses the middle and its elbow changes sides.
void raiseBoth(Pose& pose, Vec3 right, float sway = 0) {
    pose.rightHand = raised(pose, {right.x + sway, right.y, right.z});
    pose.leftHand = raised(pose, {sway - right.x, right.y, right.z});
}

Reach onHip(const Pose& pose) {
    return {pose.onChest({-0.27f, 0.95f, 0.04f}), {}, {-1, 0, -0.3f}};
}

} // namespace

Clip fright() {
    Pose start;
    start.hips += Vec3{0, 0.12f, -0.08f};
    start.chestAngles.x = -14;
    start.headAngles.x = -12;
    start.leftFoot.at += Vec3{0, 0.26f, 0.1f};
    start.rightFoot.at.y += 0.12f;
    raiseBoth(start, {0.55f, 1.68f, 0.15f});
    Pose ducked;
    ducked.hips += Vec3{0, -0.14f, -0.06f};
    ducked.chestAngles.x = 16;
    ducked.headAngles.y = 35;
    raiseBoth(ducked, {0.3f, 1.45f, 0.28f});
    // Only the head differs from the ducked pose, so the body holds still while the look goes from
    // 35 to -35.
    Pose glancing = ducked;
    glancing.headAngles.y = -35;
    return bake("fright", false,
                {{0, standing(Grip::Empty)}, {0.16f, start, Ease::OutQuad}, {0.42f, ducked}, {0.7f, glancing}});
}

Clip cower() {
    return bake("cower", 1.2f, true, [](float share) {
        const float shiver = swing(share, 7);
        Pose pose = kneeling();
        // Gives the left leg the mirror image of the right one, so that both legs kneel alike.
        pose.leftFoot = pose.mirrored().leftFoot;
        pose.hips = {0.006f * shiver, 0.42f, -0.15f};
        pose.chestAngles = {34, 0, 1.5f * shiver};
        pose.headAngles = {26, 12 * swing(share), 0};
        raiseBoth(pose, {0.25f, 1.62f, 0.08f});
        return pose;
    });
}

Clip flee() {
    return bake("flee", 0.6f, true, [](float share) {
        Pose pose = running(share);
        pose.chestAngles.x = 4;
        pose.headAngles.x = -8;
        raiseBoth(pose, {0.5f, 1.72f, 0.14f}, 0.1f * swing(share));
        return pose;
    });
}

Clip cheer() {
    return bake("cheer", 0.7f, true, [](float share) {
        // Above zero the feet leave the ground by as much as the hips rise. Below zero they stay
        // down while the hips sink, which bends the knees: a bounce of -1 lowers the hips by 0.1
        // and the feet by nothing.
        const float bounce = swing(share), hop = 0.1f * std::max(bounce, 0.f);
        Pose pose;
        pose.hips.y += 0.1f * bounce;
        pose.leftFoot.at.y += hop;
        pose.rightFoot.at.y += hop;
        pose.headAngles.x = -8;
        raiseBoth(pose, {0.5f, 1.65f + 0.14f * bounce, 0.16f});
        return pose;
    });
}

Clip wave() {
    return bake("wave", 1.4f, true, [](float share) {
        Pose pose;
        pose.chestAngles.z = 4 + 2 * swing(share, 2);
        pose.headAngles.z = 5;
        pose.rightHand = raised(pose, {0.57f + 0.11f * swing(share, 2), 1.68f, 0.12f});
        pose.leftHand = onHip(pose);
        return breathing(pose, swing(share));
    });
}

Clip raiseHand() {
    return bake("raise hand", 0.8f, true, [](float share) {
        Pose pose = standing(Grip::Empty);
        pose.chestAngles.z = 6;
        pose.headAngles.x = -6;
        pose.rightHand = raised(pose, {0.48f, 1.66f + 0.14f * swing(share), 0.2f});
        return breathing(pose, 2 * swing(share));
    });
}

Clip talk() {
    return bake("talk", 3, true, [](float share) {
        Pose pose;
        pose.chestAngles.y = 6 * swing(share);
        pose.headAngles = {5 * swing(share, 4), 8 * swing(share), 3 * swing(share, 2)};
        pose.rightHand = raised(pose, {0.32f + 0.1f * swing(share, 2), 1.12f + 0.06f * swing(share, 4), 0.34f});
        pose.leftHand = onHip(pose);
        return breathing(pose, swing(share));
    });
}

Clip sit(Grip grip) {
    return bake("sit", 4, true, [=](float share) {
        Pose pose;
        pose.hips.y = 0.55f;
        pose.chestAngles.x = 8;
        pose.headAngles = {8, 12 * swing(share), 0};
        pose.leftFoot.at.z = pose.rightFoot.at.z = 0.36f;
        pose.leftFoot.bend.y = pose.rightFoot.bend.y = 1;
        carry(pose, grip, 0, 1);
        // Has to follow carry, since it replaces the hands set there: empty hands rest in front of
        // the body.
        if (grip == Grip::Empty)
            raiseBoth(pose, {0.16f, 1.16f, 0.4f});
        return breathing(pose, swing(share, 2));
    });
}

} // namespace dustmark::kit::clips
