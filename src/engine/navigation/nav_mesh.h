#pragma once

#include "engine/navigation/navigation.h"
#include "engine/physics/volume.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace dustmark {

/// The walkable polygons of a set of volumes, and the searches on them. A `NavSurface` owns it.
class NavMesh {
public:
    NavMesh(const NavSurface& settings, std::vector<Volume> scenery);
    ~NavMesh();

    /// The latest one baked; null when its surface is gone.
    static std::weak_ptr<const NavMesh>& current();

    NavPath findPath(Vec3 from, Vec3 to) const;
    std::optional<Vec3> nearestPoint(Vec3 point, Vec3 reach) const;
    /// The polygons are only roughly as high as the ground; this puts a point near them on the real thing.
    Vec3 onGround(Vec3 point) const;

private:
    struct Spot {
        std::uint32_t polygon;
        Vec3 point;
    };

    std::optional<Spot> nearestSpot(Vec3 point, Vec3 reach) const;
    bool seesAlongGround(Vec3 from, Vec3 to) const;
    void cutCorners(std::vector<Vec3>& corners) const;

    std::vector<Volume> _scenery;
    /// Those of `_scenery`, side by side, so that looking for the ground under a point reads few cache lines.
    std::vector<Bounds> _sceneryBounds;
    float _stepHeight;
    std::unique_ptr<dtNavMesh> _polygons;
    /// Null when nothing is walkable.
    std::unique_ptr<dtNavMeshQuery> _query;
};

} // namespace dustmark
