/*
 * Turns poses given in the figure's space into clips of joint rotations. `solve` finds the
 * rotation of each trunk and limb bone, bending arms and legs to their reaches, and `bake` samples
 * a pose function, solves each sample and makes the rotations local to their parents. Clips from
 * key poses go the same way, with `between` filling the gaps. Because reaches are blended before
 * solving, hands and feet move along straight lines between keys.
 */
#include "content/kit/figures/pose.h"

namespace dustmark::kit {
namespace {

constexpr float keysPerSecond = 30;
constexpr Reach Pose::*reaches[] = {&Pose::leftHand, &Pose::rightHand, &Pose::leftFoot, &Pose::rightFoot};
constexpr Vec3 Pose::*trunkAngles[] = {&Pose::hipsAngles, &Pose::chestAngles, &Pose::headAngles};

/// Of each bone, in the figure's space.
using Rotations = std::array<Quat, skeleton.size()>;

/// Turns two bones, the second on a hinge about x, so that the third comes as near to the target as it can.
/// `front` is 1 for a knee, which points along its bones' z, and -1 for an elbow.
void bendLimb(Rotations& rotations, Bone upper, Vec3 root, const Reach& reach, float front) {
    const Bone lower = below(upper), end = below(lower);
    const float first = distance(restOf(upper), restOf(lower)), second = distance(restOf(lower), restOf(end));
    // Kept 0.002 short of straight so that the joint always has a side to bend to, and away from
    // zero because the span is divided by below.
    const float span = std::clamp(distance(root, reach.at), 0.1f, first + second - 0.002f);
    // The bend must not run parallel to the limb, as nothing would be left of it to normalize.
    const Vec3 way = normalized(reach.at - root), side = normalized(projectOnPlane(reach.bend, way));
    // The law of cosines: how far along the way the middle joint lies. Two bones of 0.4 with a
    // span of 0.4 give 0.2 along and 0.35 to the side.
    const float along = (first * first - second * second + span * span) / (2 * span);
    const Vec3 middle = way * along + side * std::sqrt(first * first - along * along);

    const Vec3 hinge = cross(-way, side * front);
    // A limb bone at rest hangs along its -y, so y is set against the bone's direction, x to the
    // hinge, and z to their cross product.
    const auto hanging = [&](Vec3 down) { return glm::quat_cast(glm::mat3{hinge, -down, cross(hinge, -down)}); };
    rotations[indexOf(upper)] = hanging(normalized(middle));
    rotations[indexOf(lower)] = hanging(normalized(way * span - middle));
    rotations[indexOf(end)] = euler(reach.angles);
}

Rotations solve(const Pose& pose) {
    // Relies on hips, spine and head being the first three bones. Arms start from the moved chest
    // and thighs from the moved hips.
    Rotations rotations{euler(pose.hipsAngles), euler(pose.chestAngles), euler(pose.headAngles)};
    const auto onHips = [&](Bone bone) { return pose.hips + rotations[0] * (restOf(bone) - restOf(Bone::Hips)); };
    bendLimb(rotations, Bone::LeftArm, pose.onChest(restOf(Bone::LeftArm)), pose.leftHand, -1);
    bendLimb(rotations, Bone::RightArm, pose.onChest(restOf(Bone::RightArm)), pose.rightHand, -1);
    bendLimb(rotations, Bone::LeftThigh, onHips(Bone::LeftThigh), pose.leftFoot, 1);
    bendLimb(rotations, Bone::RightThigh, onHips(Bone::RightThigh), pose.rightFoot, 1);
    return rotations;
}

} // namespace

Vec3 Pose::onChest(Vec3 restPoint) const {
    const Vec3 waist = hips + euler(hipsAngles) * (restOf(Bone::Spine) - restOf(Bone::Hips));
    return waist + euler(chestAngles) * (restPoint - restOf(Bone::Spine));
}

Pose Pose::turned(float yaw) const {
    const Quat turn = euler(0, yaw, 0);
    Pose pose = *this;
    pose.hips = turn * hips;
    for (const auto angles : trunkAngles)
        (pose.*angles).y += yaw;
    for (const auto limb : reaches) {
        const Reach& reach = this->*limb;
        pose.*limb = {turn * reach.at, reach.angles + axis::up * yaw, turn * reach.bend};
    }
    return pose;
}

Pose Pose::mirrored() const {
    const Vec3 flip{-1, 1, 1};
    Pose pose = *this;
    pose.hips *= flip;
    // A mirror across x keeps pitch and reverses yaw and roll: the left foot's yaw of -12 becomes
    // 12. The limbs must then change sides, or each would reach across the body.
    for (const auto angles : trunkAngles)
        pose.*angles *= -flip;
    for (const auto limb : reaches) {
        const Reach& reach = this->*limb;
        pose.*limb = {reach.at * flip, reach.angles * -flip, reach.bend * flip};
    }
    std::swap(pose.leftHand, pose.rightHand);
    std::swap(pose.leftFoot, pose.rightFoot);
    return pose;
}

Pose between(const Pose& from, const Pose& to, float factor) {
    Pose pose;
    pose.hips = glm::mix(from.hips, to.hips, factor);
    // Angles mix as plain numbers, so going from 350 to 10 passes through 180.
    for (const auto angles : trunkAngles)
        pose.*angles = glm::mix(from.*angles, to.*angles, factor);
    for (const auto limb : reaches)
        for (const auto part : {&Reach::at, &Reach::angles, &Reach::bend})
            pose.*limb.*part = glm::mix(from.*limb.*part, to.*limb.*part, factor);
    return pose;
}

Clip bake(std::string name, float length, bool loop, const std::function<Pose(float)>& poseAt) {
    std::vector<Keyframe<Vec3>> hips;
    std::array<std::vector<Keyframe<Quat>>, skeleton.size()> turns;
    // Rounded up, so 0.55 seconds gives 17 steps and 18 keys. The length must be above zero, or
    // the share would divide by zero.
    const int steps = ceilToInt(length * keysPerSecond);
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        const Pose pose = poseAt(share);
        const Rotations rotations = solve(pose);
        hips.push_back({share * length, pose.hips, Ease::Linear});
        for (std::size_t bone = 0; bone < skeleton.size(); ++bone) {
            const int parent = skeleton[bone].parent;
            const Quat local = parent < 0 ? rotations[bone] : inverse(rotations[parent]) * rotations[bone];
            turns[bone].push_back({share * length, local, Ease::Linear});
        }
    }
    Clip clip{std::move(name), length, loop};
    clip.position(pathOf(Bone::Hips), hips);
    for (std::size_t bone = 0; bone < skeleton.size(); ++bone)
        clip.rotation(pathOf(static_cast<Bone>(bone)), turns[bone]);
    return clip;
}

Clip bake(std::string name, bool loop, const std::vector<Keyframe<Pose>>& keys) {
    const float length = keys.back().time;
    return bake(std::move(name), length, loop, [&](float share) {
        const float time = share * length;
        // Needs at least two keys, sorted by time. Leaving both ends out of the search guarantees
        // a key on either side: with keys at 0, 0.2 and 0.5, a time of 0.3 falls between the last
        // two, a third of the way before easing. The ease is that of the key being approached.
        const auto next = std::ranges::lower_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Keyframe<Pose>::time);
        const Keyframe<Pose>& last = *(next - 1);
        return between(last.value, next->value, eased(next->ease, inverseLerp(last.time, next->time, time)));
    });
}

} // namespace dustmark::kit
