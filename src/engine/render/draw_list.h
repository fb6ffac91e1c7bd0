#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <functional>
#include <optional>
#include <span>

namespace dustmark {

class Camera;

/// Unlit, alpha-blended, two-sided triangles that are drawn in the order in which they were added: what an interface
/// comes down to.
struct DrawList {
    struct Point {
        Vec3 position;
        Vec2 uv; // (0, 0) is a picture's lower left corner
        Color color;
    };
    /// In pixels of the screen, y up.
    struct Scissor {
        Vec2 min, max;
        bool operator==(const Scissor&) const = default;
    };
    struct Batch {
        /// Null draws the plain colour.
        TexturePtr texture;
        std::optional<Scissor> scissor;
        std::size_t firstPoint = 0, pointCount = 0;
    };

    /// False: positions are pixels of the screen, y up, drawn over every camera. True: positions are in the world, and
    /// each camera that sees `layer` draws them after its other objects.
    bool inWorld = false;
    int layer = 0;
    /// In the world: when set, no other camera draws the list.
    Ref<Camera> onlyCamera;
    /// In the world: not hidden by what stands in front.
    bool onTop = false;
    /// In the world, in place of `onTop`: hidden only by what stands more than this much nearer to the camera, along
    /// its line of sight; it keeps its place and size on the screen. So a badge over a figure shows over the awning
    /// above his head, but never over what stands well in front of him.
    float clearance = 0;

    /// Three for each triangle.
    std::vector<Point> points;
    std::vector<Batch> batches;

    /// Adds a convex polygon, such as a quad, by its corners in order. It joins the last batch if it can.
    void add(std::span<const Point> corners, const TexturePtr& texture = {},
             const std::optional<Scissor>& scissor = {});
};

/// Appends its lists, the hindmost first. It runs only when a picture is drawn, so it must not change the game.
using DrawListSource = std::function<void(std::vector<DrawList>&)>;

/// For the rest of the launch.
void addDrawListSource(DrawListSource source);
std::vector<DrawList> collectDrawLists();

} // namespace dustmark
