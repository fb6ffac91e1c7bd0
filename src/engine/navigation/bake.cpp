/*
 * Turns scenery volumes into a Detour navigation mesh, or null if a stage fails or no polygon
 * results. A Baker serves a single bake: its constructor settles the area and the cell size, and
 * bake() then rasterizes, closes the insides of solid volumes, makes polygons and packs them. The
 * order is fixed, since each stage reads what the one before left in `_floors`, `_polygons` and
 * `_relief`. Heights and distances are in world units in the settings, but mostly in cells for
 * Recast, so watch the unit wherever a value crosses over.
 */
#include "engine/navigation/bake.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace dustmark {
namespace {

constexpr float cellHeight = 0.1f;
// A wider area is baked with larger cells, so that a ground that reaches the horizon cannot stall a scene's start.
constexpr float mostCells = 250'000;
constexpr float smallestIsland = 0.3f; // square units
constexpr float outlineError = 1.1f;   // cells
// Counted in cells, so its real size grows with them: 25 square units at a cell of 0.25, but 400
// at a cell of 1.
constexpr int mergedRegionCells = 400;
constexpr float longestEdge = 12;
constexpr float reliefSampleDistance = 2.5f;
constexpr float reliefError = 0.25f;

// Recast's objects come from its own allocators, so each is paired here with the matching free
// function instead of `delete`.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// One run of Recast's stages.
class Baker {
public:
    Baker(const NavSurface& settings, const std::vector<Volume>& scenery);

    std::unique_ptr<dtNavMesh> bake();

private:
    bool rasterize();
    void closeInsideOf(const Volume& volume);
    bool makePolygons();
    std::unique_ptr<dtNavMesh> pack() const;

    // Held by reference: both arguments must outlive the baker.
    const NavSurface& _settings;
    const std::vector<Volume>& _scenery;
    Bounds _area;
    float _cell;
    // Headroom is rounded up and climb down, so rounding never lets the agent through where it
    // does not fit: a height of 1.8 gives 18 cells, a climb of 0.45 gives 4.
    int _headroom, _climb; // in cells

    rcContext _context{false};
    Owned<rcCompactHeightfield> _floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _relief{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

Baker::Baker(const NavSurface& settings, const std::vector<Volume>& scenery)
    : _settings(settings), _scenery(scenery), _headroom(ceilToInt(settings.agentHeight / cellHeight)),
      _climb(floorToInt(settings.maxClimb / cellHeight)) {
    for (const Volume& volume : scenery)
        _area = joined(_area, volume.bounds());
    // A flat ground has no height of its own, and bake() would reject its area as empty without
    // this.
    _area.max.y += settings.agentHeight;
    if (!settings.area.empty())
        _area = {glm::max(_area.min, settings.area.min), glm::min(_area.max, settings.area.max)};
    // With a cell size of 0.25, areas up to 15,625 square units keep it; 500 by 500 gets cells of
    // 1. The abs() keeps the root valid when clipping has turned the area inside out, which bake()
    // then rejects.
    _cell = std::max(settings.cellSize, std::sqrt(std::abs(_area.size().x * _area.size().z) / mostCells));
}

std::unique_ptr<dtNavMesh> Baker::bake() {
    if (!glm::all(glm::lessThan(_area.min, _area.max)) || !rasterize())
        return nullptr;
    // Must come before makePolygons(), whose erosion then also keeps the agent's radius away from
    // the parts closed here.
    for (const Volume& volume : _scenery)
        if (!volume.isMesh())
            closeInsideOf(volume);
    return makePolygons() ? pack() : nullptr;
}

bool Baker::rasterize() {
    int width = 0, depth = 0;
    rcCalcGridSize(&_area.min.x, &_area.max.x, _cell, &width, &depth);
    const Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    if (!rcCreateHeightfield(&_context, *field, width, depth, &_area.min.x, &_area.max.x, _cell, cellHeight))
        return false;

    // A normal's y is the cosine of its slope, so a larger one means flatter ground; 48 degrees
    // gives about 0.67.
    const float leastUprightness = std::cos(radians(_settings.maxSlope));
    for (const Volume& volume : _scenery) {
        if (!touch(volume.bounds(), _area))
            continue;
        const std::vector<Vec3> corners = volume.triangles();
        for (std::size_t at = 0; at < corners.size(); at += 3) {
            const Vec3 &a = corners[at], &b = corners[at + 1], &c = corners[at + 2];
            // Relies on the winding of the corners: a floor wound the other way would count as an
            // underside and not be walkable.
            const Vec3 normal = normalized(cross(b - a, c - a));
            // The underside of the ground itself would cost as much as its top, and hinders nobody.
            if (normal.y < 0 && std::max({a.y, b.y, c.y}) < _area.min.y + cellHeight)
                continue;
            // Steep and downward faces are still drawn, as unwalkable, because they block the way
            // and limit the headroom below them.
            rcRasterizeTriangle(&_context, &a.x, &b.x, &c.x,
                                normal.y > leastUprightness ? RC_WALKABLE_AREA : RC_NULL_AREA, *field, _climb);
        }
    }
    // Ledges need no filter of their own: the agent's radius keeps it away from them.
    rcFilterLowHangingWalkableObstacles(&_context, _climb, *field);
    // Runs after the filter for low obstacles, which can make spans walkable again; this one then
    // takes back those with too little room above.
    rcFilterWalkableLowHeightSpans(&_context, _headroom, *field);
    return rcBuildCompactHeightfield(&_context, _headroom, _climb, *field, *_floors);
}

// Recast sees only surfaces, and would take the inside of a house-sized box for a room.
void Baker::closeInsideOf(const Volume& volume) {
    // In cells from the area's corner, rounded outwards and clamped to the grid below. With cells
    // of 0.25, a volume from 2.0 to 3.1 covers columns 8 to 12.
    const Vec3 low = (volume.bounds().min - _area.min) / _cell, high = (volume.bounds().max - _area.min) / _cell;
    for (int z = std::max(floorToInt(low.z), 0); z < std::min(ceilToInt(high.z), _floors->height); ++z)
        for (int x = std::max(floorToInt(low.x), 0), end = std::min(ceilToInt(high.x), _floors->width); x < end; ++x) {
            const rcCompactCell& cell = _floors->cells[x + z * _floors->width];
            for (int floor = cell.index; floor < cell.index + cell.count; ++floor) {
                // Tested one climb above the floor, in the middle of the column. For a box 2 high
                // on the ground, the floor inside it is closed while its top stays open; a box 0.3
                // high closes nothing, as the agent can step onto it.
                const float knee = _area.min.y + _floors->spans[floor].y * cellHeight + _settings.maxClimb;
                if (knee < volume.bounds().max.y &&
                    volume.contains({_area.min.x + (x + 0.5f) * _cell, knee, _area.min.z + (z + 0.5f) * _cell}))
                    _floors->areas[floor] = RC_NULL_AREA;
            }
        }
}

bool Baker::makePolygons() {
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    const int islandCells = ceilToInt(smallestIsland / (_cell * _cell));
    // The chain stops at the first failure, and each call needs the results of those before it.
    // The erosion is at least one cell, since nothing else keeps the agent off ledges; a radius of
    // 0.35 with cells of 0.25 is 1.4, so one cell.
    return rcErodeWalkableArea(&_context, std::max(roundToInt(_settings.agentRadius / _cell), 1), *_floors) &&
           rcBuildDistanceField(&_context, *_floors) &&
           rcBuildRegions(&_context, *_floors, 0, islandCells, mergedRegionCells) &&
           rcBuildContours(&_context, *_floors, outlineError, ceilToInt(longestEdge / _cell), *outlines) &&
           rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons) && _polygons->npolys > 0 &&
           rcBuildPolyMeshDetail(&_context, *_polygons, *_floors, reliefSampleDistance, reliefError, *_relief);
}

std::unique_ptr<dtNavMesh> Baker::pack() const {
    // Detour's default filter passes only polygons that have some flag set; left at 0, none would
    // ever be found.
    std::fill_n(_polygons->flags, _polygons->npolys, 1);
    dtNavMeshCreateParams recipe{};
    recipe.verts = _polygons->verts;
    recipe.vertCount = _polygons->nverts;
    recipe.polys = _polygons->polys;
    recipe.polyAreas = _polygons->areas;
    recipe.polyFlags = _polygons->flags;
    recipe.polyCount = _polygons->npolys;
    recipe.nvp = _polygons->nvp;
    recipe.detailMeshes = _relief->meshes;
    recipe.detailVerts = _relief->verts;
    recipe.detailVertsCount = _relief->nverts;
    recipe.detailTris = _relief->tris;
    recipe.detailTriCount = _relief->ntris;
    // World units here, unlike the cell counts given to Recast.
    recipe.walkableHeight = _settings.agentHeight;
    recipe.walkableRadius = _settings.agentRadius;
    recipe.walkableClimb = _settings.maxClimb;
    std::copy_n(_polygons->bmin, 3, recipe.bmin);
    std::copy_n(_polygons->bmax, 3, recipe.bmax);
    recipe.cs = _cell;
    recipe.ch = cellHeight;
    recipe.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&recipe, &data, &size))
        return nullptr;
    auto mesh = std::make_unique<dtNavMesh>();
    // On success the mesh owns the buffer and frees it, because of DT_TILE_FREE_DATA; on failure
    // it is still ours to free.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)))
        return mesh;
    dtFree(data);
    return nullptr;
}

} // namespace

std::unique_ptr<dtNavMesh> bakePolygons(const NavSurface& settings, const std::vector<Volume>& scenery) {
    return Baker{settings, scenery}.bake();
}

} // namespace dustmark
