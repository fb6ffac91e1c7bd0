/*
 * Gives a figure's bones, its hats and loose objects the colliders and bodies they need to fall.
 * All bodies start kinematic, so adding them doesn't yet make anything drop; that takes clearing
 * the flag. Joints with angle limits hold the limbs together from the hips outwards.
 */
#include "content/kit/figures/figure.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace dustmark::kit {
namespace {

struct Segment {
    Bone bone;
    Shape shape;
    Vec3 center;
    /// Nearly even, unlike a real body's: a shot gives its whole push to the one limb that it hits.
    float mass;
    Vec3 lowerLimits, upperLimits;
};

const CapsuleShape upperArm{0.1f, 0.4f}, forearm{0.085f, 0.44f}, thigh{0.115f, 0.48f}, shin{0.105f, 0.5f};

// A parent must come before its children, because a joint looks up the body already added to its
// parent. Elbows bend only to negative x and knees only to positive. Left and right swap and
// negate their z limits: -100 to 60 becomes -60 to 100.
const Segment segments[] = {
    {Bone::Hips, BoxShape{{0.42f, 0.22f, 0.3f}}, {}, 14},
    {Bone::Spine, BoxShape{{0.48f, 0.48f, 0.34f}}, {0, 0.25f, 0}, 16, {-25, -50, -20}, {55, 50, 20}},
    {Bone::Head, BoxShape{{0.36f, 0.36f, 0.34f}}, {0, 0.17f, 0}, 11, {-40, -60, -25}, {40, 60, 25}},
    {Bone::LeftArm, upperArm, {0, -0.11f, 0}, 7, {-160, -75, -100}, {60, 75, 60}},
    {Bone::LeftForearm, forearm, {0, -0.17f, 0}, 7, {-145, 0, 0}, {}},
    {Bone::RightArm, upperArm, {0, -0.11f, 0}, 7, {-160, -75, -60}, {60, 75, 100}},
    {Bone::RightForearm, forearm, {0, -0.17f, 0}, 7, {-145, 0, 0}, {}},
    {Bone::LeftThigh, thigh, {0, -0.17f, 0}, 9, {-105, -35, -45}, {30, 35, 15}},
    {Bone::LeftShin, shin, {0, -0.2f, 0}, 8, {}, {140, 0, 0}},
    {Bone::RightThigh, thigh, {0, -0.17f, 0}, 9, {-105, -35, -15}, {30, 35, 45}},
    {Bone::RightShin, shin, {0, -0.2f, 0}, 8, {}, {140, 0, 0}},
};

Body& addKinematicBody(Object& object, float mass) {
    auto& body = object.add<Body>();
    body.mass = mass;
    body.kinematic = true;
    body.drag = 0.2f;
    body.angularDrag = 1.5f;
    return body;
}

void makeHatDroppable(Object& hat) {
    constexpr float mass = 0.3f;
    // One size for all, since a bandit's hat changes its mesh.
    hat.add<Collider>(BoxShape{{0.5f, 0.2f, 0.5f}}, Vec3{0, 0.1f, 0});
    addKinematicBody(hat, mass);
    hat.tag = "human";
}

} // namespace

void addRagdoll(const Figure& figure, const std::string& tag, int layer) {
    for (const Segment& segment : segments) {
        Object& bone = figure.bone(segment.bone);
        bone.tag = tag;
        bone.layer = layer;
        bone.add<Collider>(segment.shape, segment.center);
        addKinematicBody(bone, segment.mass);
        // The hips are the root of the chain, with no segment above them to be joined to.
        if (segment.bone == Bone::Hips)
            continue;
        auto& joint = bone.add<Joint>();
        joint.connectedTo = bone.parent()->get<Body>();
        joint.lowerLimits = segment.lowerLimits;
        joint.upperLimits = segment.upperLimits;
    }
}

void makeDroppable(Object& object, float mass) {
    // The box is taken from the mesh, so the object needs its renderer and mesh first.
    const Bounds box = object.get<MeshRenderer>().mesh->bounds();
    object.add<Collider>(BoxShape{box.size()}, box.center());
    addKinematicBody(object, mass);
}

void makeHatsDroppable(const Figure& figure) {
    // A figure with a rack wears several hats, one as the first child of each peg, and each gets a
    // body of its own. Without a rack there is just the figure's hat.
    const Object* rack = figure.bone(Bone::Head).findChild("Targets_hats");
    if (!rack)
        return makeHatDroppable(figure.hat);
    for (Object* peg : rack->childrenView()) {
        peg->tag = "human";
        makeHatDroppable(peg->child(0));
    }
}

} // namespace dustmark::kit
