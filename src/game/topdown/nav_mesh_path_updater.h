#pragma once

#include "engine/navigation/navigation.h"

namespace dustmark {

/// Keeps a path from its object to a target, finds it anew only when needed, and walks a cursor along its corners.
class NavMeshPathUpdater : public Component {
public:
    void Init();
    /// For every physics step.
    void CalculatePath(Vec3 target);

    const NavPath& Path() const { return _path; }
    Vec3 GetNextWaypoint() const { return nextWaypoint; }
    static bool SamplePosition(Vec3 pos, float maxDist) { return navigation::samplePosition(pos, maxDist).has_value(); }

private:
    void onUpdate() override;
    bool isStale(Vec3 target) const;

    NavPath _path;
    Vec3 prevTargetPoint;
    double lastUpdateTime = -1;
    Vec3 nextWaypoint;
    std::size_t nextWaypointId = 0;
};

} // namespace dustmark
