/*
 * Feeds a mover with waypoints: `CalculatePath` renews a stale path, and the frame update moves
 * the cursor on at each corner and switches the component off at the last one, until a new path
 * switches it on.
 */
#include "game/topdown/nav_mesh_path_updater.h"

#include "engine/scene/scene.h"

namespace dustmark {

namespace {

constexpr float samePoint = 0.25f;

} // namespace

void NavMeshPathUpdater::Init() {
    _path = {};
    prevTargetPoint = nextWaypoint = object().position();
    lastUpdateTime = -1;
}

// The nearer the target, the sooner a path is out of date.
bool NavMeshPathUpdater::isStale(Vec3 target) const {
    // A target 10 units away allows 0.5 seconds; below 4 units it stays at 0.2, beyond 20 at 1.
    const float longestAge = std::clamp(distance(object().position(), target) / 20, 0.2f, 1.f);
    return distance(target, prevTargetPoint) > samePoint || time().now - lastUpdateTime > longestAge ||
           _path.status != NavPath::Status::Complete;
}

void NavMeshPathUpdater::CalculatePath(Vec3 target) {
    if (!isStale(target))
        return;
    _path = navigation::findPath(object().position(), target);
    if (_path.corners.empty())
        return;
    prevTargetPoint = target;
    lastUpdateTime = time().now;
    // The path begins where the object stands, so the cursor starts at corner 1, or at 0 if there
    // is just one.
    nextWaypointId = std::min<std::size_t>(1, _path.corners.size() - 1);
    nextWaypoint = _path.corners[nextWaypointId];
    setEnabled(true);
}

void NavMeshPathUpdater::onUpdate() {
    if (distance(object().position(), nextWaypoint) > samePoint)
        return;
    if (nextWaypointId + 1 < _path.corners.size())
        nextWaypoint = _path.corners[++nextWaypointId];
    else
        setEnabled(false);
}

} // namespace dustmark
