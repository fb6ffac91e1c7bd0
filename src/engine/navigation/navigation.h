#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace dustmark {

class NavMesh;

struct NavPath {
    enum class Status { Complete, Partial, Invalid };

    Status status = Status::Invalid;
    /// Corner 0 is the start.
    std::vector<Vec3> corners;
};

/// The scene's walkable ground. It is gone when this component is.
class NavSurface : public Component {
public:
    float agentRadius = 0.35f;
    float agentHeight = 1.8f;
    float maxClimb = 0.45f;
    float maxSlope = 48;
    float cellSize = 0.25f;
    /// Solid colliders of these layers that have no body count as ground and walls.
    LayerMask layers = allLayers;
    /// In world space; when empty, all around those colliders.
    Bounds area;
    /// Bakes before the first frame, ahead of every behaviour's start.
    bool bakeOnStart = false;

    /// Synchronous; replaces the former mesh.
    void bake();

    int order() const override { return std::numeric_limits<int>::min(); }

private:
    void onStart() override;
    void onDestroy() override { _mesh->reset(); }

    Transient<std::shared_ptr<const NavMesh>> _mesh;
};

/// Before a bake, queries fail quietly.
namespace navigation {

/// A target off the mesh is never "complete".
NavPath findPath(Vec3 from, Vec3 to);
/// The nearest point of the mesh within `maxDistance`.
std::optional<Vec3> samplePosition(Vec3 point, float maxDistance);

} // namespace navigation

/// Walks its object along the mesh to a scene point, turning it the way it goes. Where the mesh does not
/// lead there, it walks as near as it gets; with no mesh under it, straight there.
class NavAgent : public Component {
public:
    Ref<Object> target;
    /// At 0 the agent stands and keeps its path.
    float maxSpeed = 1;
    float turnSpeed = 540;

    /// Finds the way to the target now. The agent also does so by itself when the target changes or moves.
    void searchPath();
    /// Along the path; infinite without one.
    float remainingDistance() const;
    Vec3 velocity() const { return _velocity; }

private:
    void onUpdate() override;
    void onDisable() override;
    bool pathIsCurrent() const;
    void walk(float way);

    /// The corners still to come, the next one last.
    std::vector<Vec3> _corners;
    bool _onMesh = false;
    // What the path was found for.
    Ref<Object> _searchedTarget;
    Vec3 _searchedGoal;
    double _searchTime = 0;
    /// Where the agent left its object; if it is elsewhere, someone has moved it.
    Vec3 _position;
    Vec3 _velocity;
};

} // namespace dustmark
