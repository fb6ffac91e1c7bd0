/*
 * Turns a table of bones into object paths, a tree of joints and the matrices that bind a mesh to
 * them, all by the bones' order.
 */
#include "content/kit/figures/skeleton.h"

#include "engine/render/mesh_renderer.h"

namespace dustmark::kit {

std::string pathOf(Bone bone) {
    return "Armature/" + pathIn(skeleton, indexOf(bone));
}

std::string pathIn(std::span<const BonePlan> bones, int index) {
    const BonePlan& bone = bones[index];
    return bone.parent < 0 ? bone.name : pathIn(bones, bone.parent) + "/" + bone.name;
}

// `skin.joints` must start empty and parents must come first, since `bone.parent` indexes the
// joints made so far.
void addJoints(MeshRenderer& skin, Object& parent, std::span<const BonePlan> bones) {
    for (const BonePlan& bone : bones) {
        const bool isRoot = bone.parent < 0;
        Object& above = isRoot ? parent : *skin.joints[bone.parent];
        // Rests are measured from the figure's origin, so a child takes the difference: Spine at
        // 0.94 below Hips at 0.84 is placed 0.1 up.
        skin.joints.emplace_back(above.addChild(bone.name, isRoot ? bone.rest : bone.rest - bones[bone.parent].rest));
    }
}

MeshPtr skinned(Mesh mesh, std::span<const BonePlan> bones) {
    for (const BonePlan& bone : bones)
        mesh.restToJoint.push_back(compose(-bone.rest));
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace dustmark::kit
