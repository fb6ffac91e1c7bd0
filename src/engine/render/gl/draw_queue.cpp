/*
 * Sorts a pass's work into draws, held in the order in which to draw them. A slot of a model gets
 * a draw of its own, while loose triangles are measured on the picture, dropped if they miss it,
 * and appended to the earliest draw of equal look that they can reach by overtaking the later
 * ones. Overtaking is judged from the patches kept with a draw, so whatever is added must leave
 * its patch there.
 */
#include "engine/render/gl/draw_queue.h"

namespace dustmark::gl {
namespace {

constexpr Bounds wholePicture{Vec3{-1.f}, Vec3{1.f}};

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The depth buffer puts it in its place.
bool isSolid(const Material& material) {
    return material.blend == Blend::Opaque && !material.onTop;
}

bool mayOvertake(const Material& material, const Bounds& patch, const DrawQueue::Draw& earlier) {
    const Material& other = earlier.look.material;
    // Between solid things the depth test decides, and additive light sums to the same in either
    // order. Anything else must not touch an earlier patch.
    if ((isSolid(material) && isSolid(other)) || (material.blend == Blend::Additive && other.blend == Blend::Additive))
        return true;
    return std::ranges::none_of(earlier.patches, [&](const Bounds& taken) { return overlap(patch, taken); });
}

/// Lets things of different colours share a look. A vertex cannot hold a colour that is brighter than white.
void moveTintIntoVertices(Color& tint, std::span<Vertex> triangles) {
    if (tint == colors::white || std::max({tint.r, tint.g, tint.b, tint.a}) > 1)
        return;
    for (Vertex& vertex : triangles)
        vertex.color = vertex.color * tint;
    tint = colors::white;
}

} // namespace

void DrawQueue::add(const Look& look, const Stage::Model& model, std::size_t slot) {
    // Keeps only the model's address, so the model must live until it is drawn. Its outline is not
    // measured and counts as the whole picture.
    _draws.push_back({.look = look, .model = &model, .slot = slot, .patches = {wholePicture}});
}

void DrawQueue::add(Look look, std::vector<Vertex> triangles) {
    if (triangles.empty())
        return;
    const Bounds patch = isSolid(look.material) ? wholePicture : patchOf(triangles);
    if (!overlap(patch, wholePicture))
        return;
    moveTintIntoVertices(look.material.color, triangles);
    Draw& draw = drawToJoin(look, patch);
    draw.triangles.insert(draw.triangles.end(), triangles.begin(), triangles.end());
    draw.patches.push_back(patch);
}

Bounds DrawQueue::patchOf(std::span<const Vertex> triangles) const {
    Bounds patch;
    bool reachesBehindViewer = false;
    for (const Vertex& vertex : triangles) {
        if (const Vec4 clip = _worldToClip * Vec4{vertex.position, 1.f}; clip.w > 0)
            patch.include(Vec3{clip} / clip.w);
        else
            reachesBehindViewer = true;
    }
    // Dividing by w means nothing at or behind the viewer, so a shape partly there counts as the
    // whole picture. One wholly there stays empty.
    return reachesBehindViewer && !patch.empty() ? wholePicture : patch;
}

// The earliest that will do, which leaves the most draws for what is to cover it.
DrawQueue::Draw& DrawQueue::drawToJoin(const Look& look, const Bounds& patch) {
    Draw* earliest = nullptr;
    for (auto draw = _draws.rbegin(); draw != _draws.rend(); ++draw) {
        if (!draw->model && draw->look == look)
            earliest = &*draw;
        // Checked after the look, so a draw that may not be overtaken can still be joined, behind
        // its own triangles.
        if (!mayOvertake(look.material, patch, *draw))
            break;
    }
    return earliest ? *earliest : _draws.emplace_back(Draw{.look = look});
}

} // namespace dustmark::gl
