#include "engine/navigation/nav_mesh.h"

namespace dustmark {
namespace {

// A target that moves is looked for again when it has gone this far, but not more often than this.
constexpr float goalDrift = 0.1f;
constexpr float searchPeriod = 0.25f;
// Moved farther than this by someone else, the agent needs a new path.
constexpr float longestShove = 0.5f;
// How far above or below the mesh a figure still stands on it, and not on something that was not baked.
constexpr float footReach = 0.6f;

} // namespace

void NavAgent::searchPath() {
    _corners.clear();
    _searchedTarget = target;
    if (!target)
        return;
    _position = object().position();
    _searchedGoal = target->position();
    _searchTime = time().now;
    const NavPath path = navigation::findPath(_position, _searchedGoal);
    _onMesh = !path.corners.empty() && std::abs(path.corners[0].y - _position.y) < footReach;
    if (_onMesh)
        _corners.assign(path.corners.rbegin(), path.corners.rend() - (path.corners.size() > 1 ? 1 : 0));
    else
        _corners = {_searchedGoal};
}

float NavAgent::remainingDistance() const {
    if (_corners.empty() || !(_searchedTarget == target))
        return infinity;
    float total = 0;
    Vec3 from = object().position();
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); from = *corner++)
        total += length(flat(*corner - from));
    return total;
}

bool NavAgent::pathIsCurrent() const {
    if (_corners.empty() || !(_searchedTarget == target) || distance(object().position(), _position) > longestShove)
        return false;
    return time().now - _searchTime < searchPeriod || distance(target->position(), _searchedGoal) < goalDrift;
}

void NavAgent::onUpdate() {
    _velocity = {};
    if (!target || !pathIsCurrent())
        searchPath();
    if (const float way = maxSpeed * time().delta; way > 0 && !_corners.empty())
        walk(way);
}

void NavAgent::walk(float way) {
    const Vec3 start = object().position();
    Vec3 position = start;
    for (;; _corners.pop_back()) {
        const float toCorner = length(flat(_corners.back() - position));
        position = toCorner > way ? lerp(position, _corners.back(), way / toCorner) : _corners.back();
        way -= toCorner;
        if (way <= 0 || _corners.size() == 1)
            break;
    }
    const Vec3 heading = normalized(flat(position - start));
    if (heading == Vec3{})
        return;
    if (const auto mesh = NavMesh::current().lock(); mesh && _onMesh)
        position = mesh->onGround(withY(position, start.y));
    object().setPose(position, rotateTowards(object().rotation(), lookRotation(heading), turnSpeed * time().delta));
    _position = position;
    _velocity = (position - start) / time().delta;
}

void NavAgent::onDisable() {
    _corners.clear();
    _velocity = {};
}

} // namespace dustmark
