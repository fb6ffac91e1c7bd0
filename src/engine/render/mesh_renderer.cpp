/*
 * Works out where a mesh and its joints stand in the world, and lays and removes the points of a
 * trail. `bounds` builds on `placements`, so both follow the same joints.
 */
#include "engine/render/mesh_renderer.h"

namespace dustmark {

// `slotStarts` omits the first slot, hence the + 1. `shown` has been moved from by then, so the
// count comes from `mesh`.
MeshRenderer::MeshRenderer(MeshPtr shown, Material material)
    : mesh(std::move(shown)), materials(mesh ? mesh->slotStarts.size() + 1 : 1, material) {}

std::vector<Mat4> MeshRenderer::placements() const {
    if (!isSkinned())
        return {object().toWorld()};
    // Joints without an object keep the pose of the renderer's own object.
    std::vector<Mat4> all(mesh->restToJoint.size(), object().toWorld());
    for (std::size_t at = 0; at < std::min(all.size(), joints.size()); ++at)
        if (const Object* joint = joints[at].get())
            all[at] = joint->toWorld() * mesh->restToJoint[at];
    return all;
}

Bounds MeshRenderer::bounds() const {
    if (!mesh)
        return {};
    const std::vector<Mat4> places = placements();
    if (_measured != mesh || _jointBounds.size() != places.size()) {
        _measured = mesh;
        _jointBounds.assign(places.size(), {});
        // A joint number beyond the list counts as the last; without a skin, everything falls into
        // the single box.
        for (const Vertex& vertex : mesh->vertices)
            _jointBounds[std::min<std::size_t>(vertex.joint, places.size() - 1)].include(vertex.position);
    }
    Bounds whole;
    for (std::size_t at = 0; at < places.size(); ++at) {
        if (_jointBounds[at].empty())
            continue;
        const Bounds part = _jointBounds[at].transformed(places[at]);
        whole.include(part.min);
        whole.include(part.max);
    }
    return whole;
}

void Trail::clear() {
    points.clear();
    _times.clear();
}

void Trail::onLateUpdate() {
    // Keeps both lists equally long when `points` was changed from outside; added points count as
    // laid now.
    _times.resize(points.size(), time().now);
    if (points.empty() || points.front() != object().position()) {
        points.insert(points.begin(), object().position());
        _times.insert(_times.begin(), time().now);
    }
    // The oldest point is last, so the loop can stop at the first one still young enough.
    while (!_times.empty() && time().now - _times.back() > lifetime) {
        points.pop_back();
        _times.pop_back();
    }
}

} // namespace dustmark
