/*
 * Makes the figure's motions by posing it in code and baking the poses into clips. Steady motions
 * give `bake` a length and a function from `share`, 0 to 1 through the loop, to a pose; actions
 * give it keyframes at times in seconds. Poses start from a shared stance, then trunk and head are
 * set, and `carry` or `onChest` places the hands to suit. That order matters, because hands
 * already placed do not follow a later change of the trunk. Actions return to the pose they began
 * with, so that they join the loop around them.
 */
#include "content/kit/figures/stances.h"

namespace dustmark::kit::clips {

using namespace stances;

namespace {

constexpr float runCycle = 0.6f;

Pose walking(float share) {
    constexpr float stride = 0.29f;
    // At phase 0 the foot is 0.29 in front with its toes tilted by -14 degrees; at 0.5 it is as
    // far behind, raised by 0.05 and tilted by 26. The other foot runs half a cycle later.
    const auto step = [](Reach& foot, float side, float phase) {
        const float lift = std::max(-swing(phase), 0.f), z = std::cos(phase * 2 * pi);
        foot = {{side * 0.125f, 0.1f + 0.1f * lift + 0.05f * std::max(-z, 0.f), z * stride},
                {z > 0 ? -14 * z : -26 * z, side * 6, 0},
                axis::forward};
    };
    const float twist = std::cos(share * 2 * pi);
    Pose pose;
    // The height goes round twice per cycle, once for each step: lowest, 0.779, when the feet are
    // furthest apart, and highest, 0.831, as they pass.
    pose.hips = {-0.018f * swing(share), 0.805f - 0.026f * std::cos(share * 4 * pi), 0};
    pose.hipsAngles.y = 6 * twist;
    // The chest turns against the hips, 7 degrees to their 6, so the shoulders counter the legs.
    pose.chestAngles = {3, -7 * twist, 1.5f * swing(share)};
    step(pose.leftFoot, -1, share);
    step(pose.rightFoot, 1, share + 0.5f);
    return pose;
}

/// Turns the head to one side and then to the other, resting in between.
float glance(float share) {
    // The cube flattens small values and keeps the sign: a swing of 0.5 gives only 0.225. Beyond
    // about 0.82 the clamp holds the head fully turned.
    return std::clamp(1.8f * std::pow(swing(share), 3.f), -1.f, 1.f);
}

/// The left hand feeds rounds into a gun that the right holds close.
std::vector<Keyframe<Pose>> loading(const Pose& from, Grip grip) {
    Pose open = from;
    open.chestAngles.x += 8;
    open.headAngles = {24, from.chestAngles.y, 0};
    open.rightHand.at = open.onChest({0.15f, 1.08f, 0.32f});
    open.rightHand.angles = {grip == Grip::Rifle ? -38 : -55, from.chestAngles.y - 35, 0};
    Pose fetch = open, feed = open;
    // With a shield the left hand stays where it was, so `fetch` and `feed` are the same pose and
    // only the gun is brought in.
    if (grip != Grip::Shield) {
        fetch.leftHand.at = open.onChest({-0.24f, 0.95f, 0.17f});
        // The offset is turned with the gun hand, so the left hand meets the same spot on the gun
        // at either tilt.
        feed.leftHand.at = open.rightHand.at + euler(open.rightHand.angles) * Vec3{-0.07f, 0.1f, 0.12f};
    }
    // Two rounds go in, at 0.45 and 0.85. The last pose is held until 1 before the gun comes back
    // up.
    return {{0, from}, {0.25f, fetch}, {0.45f, feed}, {0.65f, fetch}, {0.85f, feed}, {1, feed}, {1.3f, from}};
}

// Works on a copy, so the caller's steady pose stays as it was; the member pointer says which hand
// jumps up and back.
Pose kicked(Pose pose, Reach Pose::*hand) {
    pose.chestAngles.x -= 5;
    pose.headAngles.x -= 4;
    (pose.*hand).at += Vec3{0, 0.1f, -0.12f};
    (pose.*hand).angles.x -= 38;
    return pose;
}

Pose woundUp() {
    // Only the hips and feet of this stance remain, as chest, head and both hands are replaced
    // below.
    Pose pose = aiming(Grip::Rifle, Stance::Standing);
    pose.chestAngles = {-8, 38, 0};
    pose.headAngles = {-6, 0, 0};
    pose.rightHand = {{0.46f, 1.5f, -0.3f}, {-25, 0, 0}, {1, -1, 0}};
    pose.leftHand = {{-0.22f, 1.25f, 0.55f}, {}, {-1, -1, 0}};
    return pose;
}

/// Both hands on the handle of a tool, with the trunk bent and twisted by `chest`.
Pose wielding(Vec3 chest, Vec3 grip, Vec3 angles) {
    Pose pose = aiming(Grip::Rifle, Stance::Standing);
    // Bending forwards lowers the hips, 0.096 for 32 degrees; leaning back leaves them alone.
    pose.hips.y -= std::max(chest.x, 0.f) * 0.003f;
    pose.hipsAngles.y = chest.y * 0.4f;
    pose.chestAngles = chest;
    pose.headAngles = {8 + chest.x * 0.3f, chest.y * 0.2f, 0};
    pose.rightHand = {grip, angles, {1, -0.7f, -0.3f}};
    // 0.13 down the handle from the right hand, turned by the same angles, so both hands stay on
    // one line however the tool is held.
    pose.leftHand = {grip - euler(angles) * axis::up * 0.13f, angles, {-1, -0.7f, 0}};
    return pose;
}

// Gives axe and pick the same timing. `passing` bends the way from `raised` to `landed` into an
// arc, and at 0.6 the tool has sprung back a little from the hit. `strikeMoment` has to stay
// between 0.44 and 0.6 to keep the keys in order.
Clip blow(std::string name, const Pose& raised, const Pose& passing, const Pose& landed) {
    const Pose ready = wielding({6, 15, 0}, {0.14f, 1.05f, 0.36f}, {15, 0, -20});
    return bake(std::move(name), false,
                {{0, ready},
                 {0.34f, raised, Ease::OutQuad},
                 {0.44f, passing, Ease::InQuad},
                 {strikeMoment, landed, Ease::Linear},
                 {0.6f, between(landed, passing, 0.12f)},
                 {0.85f, ready}});
}

Pose inCover() {
    Pose pose = kneeling();
    pose.chestAngles.x = 4;
    holdRifle(pose, pose.onChest({0.17f, 1.02f, 0.3f}), {-58, -62, 0});
    return pose;
}

/// The hero kneels side-on to his cover, so that the camera behind him sees his face.
constexpr float coverYaw = 120;

Pose atEase() {
    Pose pose;
    pose.hips.x = 0.025f;
    pose.hipsAngles.z = 3;
    pose.chestAngles = {-3, 0, -2};
    pose.leftFoot = {{-0.2f, 0.1f, 0.07f}, {0, -22, 0}, {-0.4f, 0, 1}};
    carry(pose, Grip::Rifle);
    return pose;
}

} // namespace

// As in every looping clip, the pose at share 1 must equal the one at 0, or the figure jumps when
// it comes round.
Clip idle(Grip grip) {
    return bake("idle", 5, true, [=](float share) {
        Pose pose;
        pose.hips.x = 0.015f * swing(share);
        pose.chestAngles.y = 4 * glance(share);
        pose.headAngles.y = 22 * glance(share);
        carry(pose, grip);
        return breathing(pose, swing(share, 2));
    });
}

Clip walk(Grip grip) {
    // A foot on the ground goes back 2 x 0.29 = 0.58 in half of 0.95 seconds, about 1.22 a second,
    // which is what `walkSpeed` states. Change the stride or this length and the speed has to
    // follow.
    return bake("walk", 0.95f, true, [=](float share) {
        Pose pose = walking(share);
        carry(pose, grip, std::cos(share * 2 * pi));
        return pose;
    });
}

Clip run(Grip grip) {
    return bake("run", runCycle, true, [=](float share) {
        Pose pose = running(share);
        carry(pose, grip, std::cos(share * 2 * pi), 1);
        return pose;
    });
}

Clip runBackwards(Grip grip) {
    return bake("run backwards", runCycle, true, [=](float share) {
        // Plays the steps in reverse. The cosine for `carry` needs no such change, as it has the
        // same value at `share` and `1 - share`.
        Pose pose = running(1 - share);
        pose.chestAngles.x = 0;
        carry(pose, grip, std::cos(share * 2 * pi), 1);
        return pose;
    });
}

Clip crouch(Grip grip) {
    return bake("crouch", 4, true, [=](float share) {
        Pose pose = kneeling();
        pose.headAngles = {-4, 25 * glance(share), 0};
        carry(pose, grip, 0.5f, 1);
        // Comes after `carry` so as to replace the right hand that it placed.
        if (grip == Grip::Revolver)
            pose.rightHand = {pose.onChest({0.33f, 1.3f, 0.27f}), {-70, 0, 0}, {0.5f, -1, 0}};
        return breathing(pose, swing(share, 2));
    });
}

Clip aim(Grip grip, Stance stance) {
    const Pose pose = aiming(grip, stance);
    // The lambda refers to the local `pose`, so it can be used only during this call.
    return bake("aim", 2.4f, true, [&](float share) { return breathing(pose, 0.6f * swing(share)); });
}

Clip readyToThrow() {
    // Mirrored to swap the sides of the stance; the hands are then placed anew for a throw with
    // the right.
    Pose low = aiming(Grip::Revolver, Stance::Standing).mirrored();
    carry(low, Grip::Empty, 0, 0.3f);
    low.rightHand = {{0.42f, 1.3f, 0.15f}, {0, 0, -12}, {0.5f, -1, -0.3f}};
    Pose high = breathing(low, 1.5f);
    high.rightHand.at.y += 0.12f;
    return bake("ready to throw", true, {{0, low}, {0.35f, high}, {0.7f, low}});
}

Clip shot(Grip grip, Stance stance) {
    const Pose steady = aiming(grip, stance);
    Pose kick = kicked(steady, &Pose::rightHand);
    if (grip == Grip::Rifle) {
        kick.chestAngles += Vec3{-5, 7, 0};
        // Places the rifle anew from the steady hand, not from the one `kicked` has already moved,
        // so the two recoils do not add up.
        holdRifle(kick, steady.rightHand.at + Vec3{0, 0.02f, -0.11f}, {-13, 0, 0});
    }
    // Steady until `shotMoment`, so a bullet fired by an event at that time leaves just as the
    // kick begins.
    return bake("shot", false,
                {{0, steady}, {shotMoment, steady}, {shotMoment + 0.066f, kick, Ease::OutQuad}, {0.6f, steady}});
}

Clip reload(Grip grip, Stance stance) {
    return bake("reload", false, loading(aiming(grip, stance), grip));
}

// Only the right hand's kick is posed; the left one is its mirror image, with the chest turned the
// other way.
Clip twinShot(Side side) {
    const Pose steady = aiming(Grip::TwinRevolvers, Stance::Standing);
    Pose kick = kicked(steady, &Pose::rightHand);
    kick.chestAngles.y += 8;
    return bake("twin shot", false,
                {{0, steady}, {0.066f, side == Side::Left ? kick.mirrored() : kick, Ease::OutQuad}, {0.3f, steady}});
}

Clip throwOverarm() {
    const Pose back = woundUp();
    // Each pose starts as a copy of the one before, so the feet stay planted through the whole
    // throw.
    Pose release = back;
    release.hips.z = 0.06f;
    release.hipsAngles.y = -5;
    release.chestAngles = {12, -20, 0};
    release.rightHand = {{0.36f, 1.62f, 0.45f}, {40, 0, 0}, {1, -0.5f, 0}};
    release.leftHand.at = {-0.38f, 0.95f, 0};
    Pose through = release;
    through.chestAngles = {26, -35, 0};
    through.rightHand = {{0, 0.92f, 0.6f}, {100, 0, 0}, {1, 0, 0}};
    const Pose rest = standing(Grip::Empty);
    return bake(
        "throw", false,
        {{0, rest}, {0.35f, back}, {throwMoment, release, Ease::InQuad}, {0.66f, through, Ease::OutQuad}, {1, rest}});
}

Clip flinch(Grip grip) {
    Pose hit;
    hit.hips += Vec3{0, -0.04f, -0.06f};
    hit.chestAngles = {-16, 12, 4};
    hit.headAngles = {-22, 0, 8};
    carry(hit, grip, 0.3f, 0.6f);
    return bake("flinch", false, {{0, standing(grip)}, {0.1f, hit, Ease::OutQuad}, {0.45f, standing(grip)}});
}

// The chest unwinds from 65 to -22 degrees while the handle tips over from -55 to -90, so the
// blade arrives level.
Clip chop() {
    return blow("chop", wielding({0, 65, 0}, {0.42f, 1.25f, 0.02f}, {0, 60, -55}),
                wielding({8, 20, 0}, {0.3f, 1.05f, 0.35f}, {0, 0, -80}),
                wielding({14, -22, 0}, {0.02f, 0.95f, 0.5f}, {0, -80, -90}));
}

// The handle swings from -55 over to 95 degrees as the hands drop from 1.6 to 0.78, and the chest
// bends from -12 to 32 behind it.
Clip mine() {
    return blow("mine", wielding({-12, 30, 0}, {0.3f, 1.6f, 0.14f}, {-55, 0, -10}),
                wielding({8, 12, 0}, {0.14f, 1.36f, 0.5f}, {25, 0, 0}),
                wielding({32, 0, 0}, {0.03f, 0.78f, 0.52f}, {95, 0, 0}));
}

Clip heroCover() {
    return bake("hero cover", 6, true, [](float share) {
        Pose pose = inCover();
        // Keeps one half of the glance, so he looks out to one side only and rests for the other
        // half. At full peek the head goes from 18 to -77 degrees.
        const float peek = std::max(-glance(share), 0.f);
        pose.headAngles.y = 18 - 95 * peek;
        pose.chestAngles.y = -14 * peek;
        return breathing(pose, swing(share, 2)).turned(coverYaw);
    });
}

Clip heroReload() {
    std::vector<Keyframe<Pose>> keys = loading(inCover(), Grip::Rifle);
    // Turned only now, because `loading` places the hands for a figure that faces forwards.
    for (Keyframe<Pose>& key : keys)
        key.value = key.value.turned(coverYaw);
    return bake("hero reload", false, keys);
}

Clip heroStand() {
    return bake("hero stand", 3, true, [](float share) { return breathing(atEase(), swing(share)); });
}

Clip heroShowOff() {
    Pose dip = atEase();
    dip.hips.y -= 0.08f;
    dip.chestAngles.x = 8;
    // Carried again, because `atEase` placed the hands for a trunk that had not yet dipped.
    carry(dip, Grip::Rifle);
    Pose proud = atEase();
    proud.chestAngles = {-6, 12, 0};
    proud.headAngles = {6, -10, 5};
    proud.rightHand = {{0.42f, 1.15f, 0.2f}, {-78, 20, 0}, {0.6f, -1, -0.4f}};
    proud.leftHand = {{-0.24f, 1.66f, 0.27f}, {}, {-1, -0.6f, 0}};
    // The same pose at 0.4 and 0.75 holds the show for a moment.
    return bake("hero show off", false, {{0, atEase()}, {0.14f, dip}, {0.4f, proud}, {0.75f, proud}, {1.1f, atEase()}});
}

Clip heroRejoice() {
    Pose dip = atEase();
    dip.hips.y -= 0.18f;
    dip.chestAngles.x = 18;
    carry(dip, Grip::Rifle);
    // Starts from a plain pose, not from `atEase`, so the leap has none of its leaning hip and
    // turned foot.
    Pose leap;
    leap.hips.y += 0.22f;
    leap.headAngles.x = -14;
    leap.leftFoot.at += Vec3{-0.05f, 0.38f, -0.1f};
    leap.rightFoot.at += Vec3{0.05f, 0.28f, 0};
    leap.rightHand = {{0.55f, 1.95f, 0.15f}, {-70, 30, 0}, {1, -1, 0}};
    leap.leftHand = {{-0.52f, 1.9f, 0.15f}, {}, {-1, -1, 0}};
    // `dip` serves twice, as the crouch before the leap and as the landing at 0.72.
    return bake("hero rejoice", false,
                {{0, atEase()}, {0.18f, dip}, {0.45f, leap, Ease::OutQuad}, {0.72f, dip, Ease::InQuad}, {1, atEase()}});
}

} // namespace dustmark::kit::clips
