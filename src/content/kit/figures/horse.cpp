/*
 * Models a horse as one skinned mesh and makes the two looping clips that move it. The `joints`
 * table ties the parts together: the pen stamps its indices on the geometry, the skin and the
 * object tree are built from it, and the clips take their paths from it. A change in the order of
 * its rows must reach the part indices and the gallop's lags too.
 */
#include "content/kit/figures/horse.h"

#include "content/kit/figures/skeleton.h"
#include "content/kit/modelling/model.h"
#include "content/kit/modelling/palette.h"
#include "engine/render/mesh_renderer.h"

namespace dustmark::kit {
namespace {

// Indices into `joints`. A leg takes two rows, so leg n has its upper joint at FirstLeg + 2n and
// its lower one right after: the hind left, n = 2, has 7 and 8.
enum Part { Trunk, Neck, Tail, FirstLeg };

constexpr float foreLegs = 0.5f, hindLegs = -0.56f, kneeHeight = 0.5f;

/// After the tail come the legs, each an upper and a lower joint: fore left, fore right, hind left, hind right.
constexpr BonePlan joints[] = {
    {"Trunk", -1, {0, 1.1f, 0}},
    {"Neck", Trunk, {0, 1.22f, 0.55f}},
    {"Tail", Trunk, {0, 1.32f, -0.8f}},
    {"Fore_L", Trunk, {-0.18f, 1, foreLegs}},
    {"Cannon", 3, {-0.18f, kneeHeight, foreLegs}},
    {"Fore_R", Trunk, {0.18f, 1, foreLegs}},
    {"Cannon", 5, {0.18f, kneeHeight, foreLegs}},
    {"Hind_L", Trunk, {-0.19f, 1.05f, hindLegs}},
    {"Cannon", 7, {-0.19f, kneeHeight, hindLegs - 0.12f}},
    {"Hind_R", Trunk, {0.19f, 1.05f, hindLegs}},
    {"Cannon", 9, {0.19f, kneeHeight, hindLegs - 0.12f}},
};
constexpr int legCount = 4;

struct Markings {
    Color hide, mane, socks;
};

constexpr Markings markings[] = {{rgb(0x94522B), rgb(0x2B2024), palette::cream},
                                 {rgb(0x38333B), rgb(0x1D1A20), palette::cream},
                                 {rgb(0xDDAE66), palette::cream, palette::cream},
                                 {rgb(0xD9D8D6), rgb(0x6B6870), rgb(0x6B6870)}};

std::string jointPath(int joint) {
    return pathIn(joints, joint);
}

/// A hull whose slices follow one another along z; each one's shift is downwards.
void lyingHull(Model& m, Vec3 from, float pitch, const std::vector<Slice>& slices) {
    // A quarter turn about x lays the hull's y along z, and the pitch adds to that. The neck's -56
    // leaves it 34 degrees off upright, so its length of 0.84 climbs about 0.70 and runs 0.47
    // forward, ending close to the head's origin.
    const auto lying = m.at(from, {90 + pitch, 0, 0});
    m.hull({}, slices);
}

void trunk(Model& m, Color hide) {
    lyingHull(m, {0, 1.12f, 0}, 0,
              {{-0.86f, {0.3f, 0.32f}, hide, {0, -0.06f}},
               {-0.58f, {0.6f, 0.62f}, hide, {0, -0.02f}},
               {-0.1f, {0.54f, 0.54f}, hide, {0, 0.02f}},
               {0.5f, {0.58f, 0.68f}, hide},
               {0.78f, {0.34f, 0.4f}, hide}});
    // The blanket is 0.61 wide where the trunk is under 0.58, and its centre lies 0.1 higher, so
    // it clears back and flanks while its underside stays buried in the body.
    lyingHull(m, {0, 1.22f, 0}, 0,
              {{-0.36f, {0.61f, 0.44f}, palette::cream},
               {-0.3f, {0.61f, 0.44f}, palette::red},
               {0.26f, {0.61f, 0.46f}, palette::cream},
               {0.32f, {0.61f, 0.46f}, palette::cream}});
    m.profile({0, 1.4f, 0}, {{-0.3f, 0}, {0.29f, 0}, {0.27f, 0.17f}, {0.14f, 0.08f}, {-0.16f, 0.08f}, {-0.31f, 0.2f}},
              0.36f, palette::leather, 0.03f);
    m.mirrored([&] { m.box({0.3f, 1.17f, 0.06f}, {0.04f, 0.4f, 0.2f}, palette::leather); });
}

void neckAndHead(Model& m, const Markings& coat) {
    const Color hide = coat.hide, muzzle = lerp(hide, palette::coal, 0.45f);
    lyingHull(m, {0, 1.16f, 0.5f}, -56,
              {{0, {0.4f, 0.54f}, hide}, {0.45f, {0.28f, 0.38f}, hide}, {0.84f, {0.22f, 0.27f}, hide}});
    m.profile({},
              {{0.3f, 1.42f},
               {0.85f, 1.85f},
               {1.02f, 1.95f},
               {0.84f, 2.04f},
               {0.66f, 1.96f},
               {0.67f, 1.89f},
               {0.5f, 1.83f},
               {0.52f, 1.75f},
               {0.35f, 1.68f},
               {0.38f, 1.6f},
               {0.25f, 1.52f}},
              0.08f, coat.mane);
    // Holds for the rest of the function and tips the nose 36 degrees down. Neck and mane are
    // placed in the horse's own space, so they have to come before it.
    const auto head = m.at({0, 1.88f, 0.86f}, {36, 0, 0});
    lyingHull(m, {}, 0,
              {{-0.04f, {0.2f, 0.2f}, hide},
               {0.16f, {0.29f, 0.35f}, hide, {0, 0.02f}},
               {0.42f, {0.21f, 0.23f}, palette::darkLeather},
               {0.46f, {0.21f, 0.23f}, muzzle},
               {0.6f, {0.2f, 0.21f}, muzzle},
               {0.65f, {0.13f, 0.13f}, muzzle}});
    m.beam({0, 0.153f, 0.17f}, {0, 0.113f, 0.42f}, {0.07f, 0.012f}, palette::cream);
    m.mirrored([&] {
        m.limb({0.08f, 0.08f, 0.02f}, {0.12f, 0.27f, -0.1f}, 0.055f, 0, hide, 4);
        m.box({0.135f, 0.06f, 0.21f}, {0.025f, 0.05f, 0.055f}, palette::coal);
        m.tube({{0.11f, -0.05f, 0.45f}, {0.2f, -0.4f, 0.02f}, {0.1f, -0.42f, -0.3f}}, 0.012f, 0.012f,
               palette::darkLeather, 3);
    });
}

void leg(Model& m, int upper, const Markings& coat) {
    const Vec3 top = joints[upper].rest, knee = joints[upper + 1].rest, fetlock = withY(knee, 0.2f);
    const bool hind = top.z < 0;
    m.pen.joint = upper;
    m.tube(
        {top + axis::up * 0.12f, lerp(top, knee, 0.4f) + axis::forward * (hind ? 0.06f : 0.f), knee - axis::up * 0.04f},
        hind ? 0.19f : 0.15f, 0.07f, coat.hide);
    // The upper tube ends 0.04 below the knee and the lower limb starts 0.04 above it. This
    // overlap of 0.08 keeps a folded knee from opening a gap.
    m.pen.joint = upper + 1;
    m.limb(knee + axis::up * 0.04f, fetlock, 0.078f, 0.056f, coat.hide);
    m.limb(fetlock, withY(knee, 0.08f), 0.058f, 0.08f, coat.socks);
    m.lathe(withY(knee, 0), {{0.1f, 0}, {0.08f, 0.085f}}, palette::coal, 6);
}

MeshPtr modelHorse(Coat coat) {
    const Markings& colors = markings[static_cast<int>(coat)];
    Model m;
    m.pen.variation = 0.015f;
    trunk(m, colors.hide);
    m.pen.joint = Neck;
    neckAndHead(m, colors);
    m.pen.joint = Tail;
    m.profile(joints[Tail].rest,
              {{0.04f, 0.04f}, {-0.14f, 0.05f}, {-0.3f, -0.25f}, {-0.22f, -0.75f}, {-0.1f, -0.4f}, {-0.06f, -0.1f}},
              0.13f, colors.mane, 0.035f);
    for (int number = 0; number < legCount; ++number)
        leg(m, FirstLeg + 2 * number, colors);
    return skinned(m.mesh(), joints);
}

/// Keys for one pass of a loop, from a function of the phase in radians.
std::vector<Keyframe<Vec3>> cycle(const Clip& clip, const std::function<Vec3(float)>& valueAt) {
    // Both ends get a key, so 20 steps make 21 keys, 0.0275 seconds apart in the gallop. The first
    // and last phases are a full turn apart, so a function of whole multiples of the phase ends
    // where it began and the loop has no jump.
    constexpr int steps = 20;
    std::vector<Keyframe<Vec3>> keys;
    for (int step = 0; step <= steps; ++step)
        keys.push_back({clip.length * step / steps, valueAt(2 * pi * step / steps), Ease::Linear});
    return keys;
}

void pitch(Clip& clip, int joint, const std::function<float(float)>& degreesAt) {
    clip.angles(jointPath(joint), cycle(clip, [&](float phase) { return axis::right * degreesAt(phase); }));
}

} // namespace

// The first request for a coat builds its mesh; later horses share that pointer, so an edit would
// show on all of them.
MeshPtr horseMesh(Coat coat) {
    static std::array<MeshPtr, std::size(markings)> meshes;
    MeshPtr& mesh = meshes[static_cast<int>(coat)];
    if (!mesh)
        mesh = modelHorse(coat);
    return mesh;
}

Object& addHorse(Object& root, Coat coat) {
    auto& body = root.addChild("Hide").add<MeshRenderer>(horseMesh(coat));
    addJoints(body, root, joints);
    // From the trunk's 1.1 this comes to 0.75 above the ground. It is the place for a rider's
    // root, not for the seat, which is modelled at 1.4.
    return body.joints[Trunk]->addChild("Saddle", {0, -0.35f, -0.02f});
}

Clip horseGallop() {
    Clip clip{"gallop", gallopCycle, true};
    clip.position(jointPath(Trunk),
                  cycle(clip, [](float phase) { return axis::up * (1.1f + 0.07f * std::cos(phase - 2.6f)); }));
    pitch(clip, Trunk, [](float phase) { return 6 * std::sin(phase + 0.6f); });
    pitch(clip, Neck, [](float phase) { return 16 + 8 * std::sin(phase); });
    pitch(clip, Tail, [](float phase) { return 52 + 14 * std::sin(phase - 1); });
    // Radians by which each leg trails the phase, in the order of the joints. The hind left's 3.3
    // is a little over half a stride, about 0.29 seconds.
    constexpr float lags[legCount] = {0, 0.7f, 3.3f, 4};
    for (int number = 0; number < legCount; ++number) {
        // Negative pitch brings a leg forward. A fore leg is furthest forward when the phase
        // equals its lag, at -12 - 42 = -54 degrees, and furthest back half a stride later, at 30.
        // The lower joint uses the same lag, or it would fold while the hoof should be down.
        const float lag = lags[number];
        const bool hind = number >= 2;
        pitch(clip, FirstLeg + 2 * number, [=](float phase) { return (hind ? 2 : -12) - 42 * std::cos(phase - lag); });
        // A leg folds while it swings forward; a hock bends the other way from a knee.
        pitch(clip, FirstLeg + 2 * number + 1,
              [=](float phase) { return std::max(-std::sin(phase - lag), 0.f) * (hind ? -55 : 95); });
    }
    return clip;
}

Clip horseStand() {
    Clip clip{"stand", 4, true};
    clip.position(jointPath(Trunk), {{0, joints[Trunk].rest}});
    pitch(clip, Trunk, [](float) { return 0; });
    pitch(clip, Neck, [](float phase) { return 8 + 7 * std::sin(phase); });
    // A sideways swish turns about z, which `pitch` can't do. Doubling the phase gives two swishes
    // in each four-second loop.
    clip.angles(jointPath(Tail), cycle(clip, [](float phase) { return axis::forward * (14 * std::sin(2 * phase)); }));
    for (int joint = FirstLeg; joint < std::ssize(joints); ++joint)
        pitch(clip, joint, [](float) { return 0; });
    return clip;
}

} // namespace dustmark::kit
