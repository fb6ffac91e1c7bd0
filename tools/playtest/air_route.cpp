/*
 * Searches a grid of one-metre cells for a cheap way from the flight's origin to the goal, in the
 * manner of A*. The price of a cell comes from a physics query on first need and is kept for later
 * searches, while the record of visits lasts for one search only. A straight flight from the last
 * cell to the goal ends the route.
 */
#include "playtest/air_route.h"

#include "game/combat/human.h"
#include "game/combat/shot_filter.h"

#include <queue>

namespace dustmark {
namespace {

/// Cells are a metre wide, so no wall fits between two that are this far from everything.
constexpr float leastRoom = 0.72f;
constexpr float comfortableRoom = 1.4f;
// A metre costs 1 where a ball of 1.4 fits and 2.5 where only one of 0.72 does, so a detour
// through open air wins until it is two and a half times as long.
constexpr float crampedCost = 2.5f;
/// The last stretch is flown straight from no farther than this.
constexpr float finalApproach = 2.5f;
constexpr int mostCells = 20000;

bool stopsBullet(const Collider& collider) {
    const Object& thing = collider.object();
    return !shotIgnores(thing) && !thing.findInParents<Human>() &&
           !(thing.tag == "human" && !collider.body()->kinematic);
}

bool hasRoom(Vec3 point, float radius) {
    return std::ranges::none_of(physics::overlapSphere(point, radius, shotLayers),
                                [](const Ref<Collider>& collider) { return stopsBullet(*collider); });
}

// Of the 27 combinations, the three with neither x nor z fall away, which leaves 24 steps.
std::vector<glm::ivec3> steps() {
    std::vector<glm::ivec3> all;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (x != 0 || z != 0) // a bullet cannot fly straight up or down
                    all.emplace_back(x, y, z);
    return all;
}

} // namespace

bool AirRoutes::isClear(Vec3 from, Vec3 to, float radius, const Object& prey) {
    const auto hits = physics::sphereCastAll({from, normalized(to - from)}, radius, distance(from, to), shotLayers);
    return std::ranges::none_of(
        hits, [&](const RayHit& hit) { return !hit.object->isInside(prey) && stopsBullet(*hit.collider); });
}

float AirRoutes::costOf(Cell cell) {
    // Looks up and inserts at once, so physics is asked only the first time a cell comes up.
    const auto [entry, isNew] = _costs.try_emplace(cell);
    if (isNew)
        entry->second = hasRoom(cell, comfortableRoom) ? 1 : hasRoom(cell, leastRoom) ? crampedCost : infinity;
    return entry->second;
}

std::vector<Vec3> AirRoutes::find(Ray flight, Vec3 goal, const Object& prey) {
    struct Visit {
        float spent;
        Cell before;
    };
    using Waiting = std::pair<float, Cell>;
    // A priority queue keeps its greatest entry on top; the reversed comparison brings up the
    // lowest estimate instead.
    const auto later = [](const Waiting& a, const Waiting& b) { return a.first > b.first; };
    std::priority_queue<Waiting, std::vector<Waiting>, decltype(later)> open;
    static const std::vector<Cell> allSteps = steps();

    const Cell start = glm::round(flight.origin);
    std::unordered_map<Cell, Visit, CellHash> visits{{start, {0, start}}};
    for (open.push({0, start}); !open.empty() && std::ssize(visits) < mostCells;) {
        const Cell cell = open.top().second;
        open.pop();
        if (distance(Vec3{cell}, goal) < finalApproach && isClear(cell, goal, 0.1f, prey)) {
            // Gathered backwards from the goal and then reversed. The start is left out, since the
            // bullet is there already.
            std::vector<Vec3> route{goal};
            for (Cell at = cell; at != start; at = visits.at(at).before)
                route.emplace_back(at);
            return {route.rbegin(), route.rend()};
        }

        // Turning costs, so that the way begins as the bullet is flying and has no sharp corners.
        const Visit here = visits.at(cell);
        // The start is its own predecessor, so the difference would have no direction there.
        const Vec3 heading = cell == start ? flight.direction : normalized(Vec3{cell - here.before});
        for (const Cell& step : allSteps) {
            const float straightness = dot(heading, normalized(Vec3{step}));
            // Refuses turns sharper than 60 degrees. A flat turn of 45 has a straightness of about
            // 0.71 and adds about 0.59 to the price.
            if (straightness < 0.5f)
                continue;
            const float spent = here.spent + length(Vec3{step}) * costOf(cell + step) + 2 * (1 - straightness);
            const auto known = visits.find(cell + step);
            // The comparison is strict, so a cell in a wall, at infinite cost, never gets in.
            if (spent < (known == visits.end() ? infinity : known->second.spent)) {
                visits[cell + step] = {spent, cell};
                // Weighting the distance by 1.3 draws the search towards the goal sooner, at the
                // price that the route need not be the very cheapest.
                open.push({spent + 1.3f * distance(Vec3{cell + step}, goal), cell + step});
            }
        }
    }
    return {goal};
}

} // namespace dustmark
