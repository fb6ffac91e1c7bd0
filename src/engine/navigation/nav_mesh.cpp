/*
 * Holds a baked mesh and answers searches on it. The volumes are kept beside the polygons, because
 * onGround() casts rays at them to correct the polygons' rough heights. A path search first snaps
 * both ends to the mesh with nearestSpot(), lets Detour find the polygons and corners, drops
 * needless corners with cutCorners(), and puts the rest on the ground.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/base/launch.h"
#include "engine/navigation/bake.h"

#include <recastnavigation/DetourNavMeshQuery.h>

namespace dustmark {
namespace {

constexpr int mostSearchNodes = 4096;
// Limits both polygons and corners. A longer way is cut off before the goal's polygon, and so
// comes out as partial.
constexpr int longestPath = 512;
// How far from the mesh a path may begin, and how far from it a target still gives a partial path.
constexpr Vec3 startReach{1.5f, 1.5f, 1.5f};
constexpr Vec3 goalReach{6.f, 6.f, 6.f};
// A target counts as on the mesh when it is no farther beside it, or above or below it, than this.
constexpr float besideMesh = 0.25f;
constexpr float aboveMesh = 1.5f;

const dtQueryFilter anyPolygon;

} // namespace

// The bake reads the member `_scenery`, as the parameter has been moved from by then; `_scenery`
// must stay declared before `_polygons`.
NavMesh::NavMesh(const NavSurface& settings, std::vector<Volume> scenery)
    : _scenery(std::move(scenery)), _stepHeight(settings.maxClimb), _polygons(bakePolygons(settings, _scenery)) {
    std::ranges::transform(_scenery, std::back_inserter(_sceneryBounds), &Volume::bounds);
    if (!_polygons)
        return;
    // The query points into `_polygons`, so it is declared after them and destroyed first.
    _query = std::make_unique<dtNavMeshQuery>();
    _query->init(_polygons.get(), mostSearchNodes);
}

// Defined here because the header only declares the Detour types, which the owning pointers must
// see whole to delete.
NavMesh::~NavMesh() = default;

std::weak_ptr<const NavMesh>& NavMesh::current() {
    return perLaunch<std::weak_ptr<const NavMesh>>();
}

std::optional<NavMesh::Spot> NavMesh::nearestSpot(Vec3 point, Vec3 reach) const {
    // Polygon 0 means none, which also covers a mesh without a query.
    Spot spot{};
    if (_query)
        _query->findNearestPoly(&point.x, &reach.x, &anyPolygon, &spot.polygon, &spot.point.x);
    // Detour picks polygons by their bounding boxes, so its nearest point may lie outside the
    // reach and has to be checked.
    if (spot.polygon == 0 || glm::any(glm::greaterThan(glm::abs(spot.point - point), reach + _stepHeight)))
        return {};
    return spot;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, Vec3 reach) const {
    const auto spot = nearestSpot(point, reach + axis::up * _stepHeight);
    return spot ? std::optional{onGround(spot->point)} : std::nullopt;
}

Vec3 NavMesh::onGround(Vec3 point) const {
    // With a step of 0.45, the ray runs from 0.55 above the point to 0.8 below it.
    const Ray down{point + axis::up * (_stepHeight + 0.1f), -axis::up};
    const float reach = 3 * _stepHeight;
    const Bounds column{down.at(reach), down.origin};
    std::optional<float> nearest;
    // Each hit shortens the ray for the volumes that follow, so the last one kept is the highest
    // ground.
    for (std::size_t at = 0; at < _scenery.size(); ++at)
        if (touch(column, _sceneryBounds[at]))
            if (const auto hit = _scenery[at].cast(down, 0, nearest.value_or(reach)))
                nearest = hit->distance;
    return nearest ? down.at(*nearest) : point;
}

NavPath NavMesh::findPath(Vec3 from, Vec3 to) const {
    const auto start = nearestSpot(from, startReach);
    auto goal = nearestSpot(to, startReach);
    if (!goal)
        goal = nearestSpot(to, goalReach);
    if (!start || !goal)
        return {};

    std::array<dtPolyRef, longestPath> polygons;
    int polygonCount = 0, cornerCount = 0;
    // The status is not read: a search that fails leaves the count at 0.
    _query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &anyPolygon, polygons.data(),
                     &polygonCount, longestPath);
    if (polygonCount == 0)
        return {};
    std::array<Vec3, longestPath> corners;
    _query->findStraightPath(&start->point.x, &goal->point.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                             nullptr, &cornerCount, longestPath);

    // Detour also returns a way that ends short of the goal, so the last polygon is compared. A
    // target 2 units beside the mesh gets a path, but a partial one.
    const bool arrives = polygons[polygonCount - 1] == goal->polygon && length(flat(goal->point - to)) <= besideMesh &&
                         std::abs(goal->point.y - to.y) <= aboveMesh;
    NavPath path{arrives ? NavPath::Status::Complete : NavPath::Status::Partial,
                 {corners.begin(), corners.begin() + cornerCount}};
    cutCorners(path.corners);
    for (Vec3& corner : path.corners)
        corner = onGround(corner);
    return path;
}

bool NavMesh::seesAlongGround(Vec3 from, Vec3 to) const {
    // A corner lies on the rim of several polygons; a little way on there is only one.
    constexpr float nudge = 0.05f;
    const Vec3 end = moveTowards(to, from, nudge), reach{nudge, _stepHeight, nudge};
    const auto start = nearestSpot(moveTowards(from, to, nudge), reach), goal = nearestSpot(end, reach);
    if (!start || !goal)
        return false;
    std::array<dtPolyRef, longestPath> crossed;
    int count = 0;
    float share = 0;
    Vec3 wallNormal;
    _query->raycast(start->polygon, &start->point.x, &end.x, &anyPolygon, &share, &wallNormal.x, crossed.data(), &count,
                    longestPath);
    // The ray ignores height and could end on another storey, hence the comparison with the goal's
    // polygon.
    return share >= 1 && count > 0 && crossed[count - 1] == goal->polygon;
}

// The search goes by the middles of the polygons' edges, and so may bend the way on open ground.
void NavMesh::cutCorners(std::vector<Vec3>& corners) const {
    for (std::size_t from = 0; from + 2 < corners.size(); ++from)
        for (std::size_t to = corners.size() - 1; to > from + 1; --to)
            if (seesAlongGround(corners[from], corners[to])) {
                // If A sees D in A B C D E, then B and C go, and the search continues from D.
                corners.erase(corners.begin() + from + 1, corners.begin() + to);
                break;
            }
}

} // namespace dustmark
