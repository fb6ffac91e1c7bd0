#pragma once

#include "engine/render/gl/stage.h"

#include <deque>

namespace dustmark::gl {

/// All that triangles must have in common to go in one draw.
struct Look {
    Material material;
    /// How far the flash of a hit washes it, from 0 to 1.
    float flash = 0;
    /// Of a drawing: see `rasterStep`.
    int rasterStep = 0;
    bool repeats = false;
    std::optional<DrawList::Scissor> scissor;

    bool operator==(const Look&) const = default;
};

/// Gathers what a pass draws into as few draws as give the same picture: loose triangles join earlier ones of their
/// look, unless that would take them behind something that they have to cover.
class DrawQueue {
public:
    /// A slot of a model, or else three vertices in world space for each triangle.
    struct Draw {
        Look look;
        const Stage::Model* model = nullptr;
        std::size_t slot = 0;
        std::vector<Vertex> triangles;
        /// The parts of the picture that it touches, in clip space.
        std::vector<Bounds> patches;
    };

    explicit DrawQueue(const Mat4& worldToClip = Mat4{1.f}) : _worldToClip(worldToClip) {}

    void add(const Look& look, const Stage::Model& model, std::size_t slot);
    void add(Look look, std::vector<Vertex> triangles);
    /// In the order in which to draw them.
    std::deque<Draw> take() { return std::exchange(_draws, {}); }

private:
    Bounds patchOf(std::span<const Vertex> triangles) const;
    Draw& drawToJoin(const Look& look, const Bounds& patch);

    Mat4 _worldToClip;
    std::deque<Draw> _draws;
};

} // namespace dustmark::gl
