/*
 * Steers the hero across the town a tick at a time, along a way found by probing the colliders
 * with rays and spheres. `step` keeps its path between ticks, plans it again when the goal
 * changes, when no path is left or when the plan grows old, and pushes the stick towards the
 * path's front. `walk` repeats `step` until it arrives. The search spreads over a grid and probes
 * a cell only when it first reaches it.
 */
#include "playtest/town_walker.h"

#include "engine/physics/physics.h"
#include "game/arcade/hero_controller_arcade.h"
#include "playtest/thumb.h"

#include <map>
#include <queue>

namespace dustmark {
namespace {

constexpr float cellSize = 0.5f;
constexpr float highestStep = 0.4f;
/// A ball of this radius must fit at hip height.
constexpr float elbowRoom = 0.55f, hipHeight = 0.9f;
// Rays start at this height and go down, so whatever lies wholly above it is never seen as ground.
constexpr float aboveAllGround = 4;
constexpr float atWaypoint = 0.6f;
/// Buildings appear, and the hero may have been pushed aside.
constexpr double planLifetime = 3;

using Cell = std::pair<int, int>;

Vec3 heroPosition() {
    return HeroControllerArcade::instance->object().position();
}

/// Where the hero would stand in the cell, if he can.
std::optional<Vec3> footingAt(Cell cell) {
    const Vec3 above{cell.first * cellSize, aboveAllGround, cell.second * cellSize};
    for (const RayHit& hit : physics::raycastAll({above, -axis::up}, infinity, allLayers, Triggers::Ignore)) {
        if (hit.collider->body())
            continue;
        // The ball's lowest point is 0.9 - 0.55 = 0.35 above the footing, so level ground does not
        // count as an obstacle. The first hit without a body decides the cell: if the ball does
        // not fit there, no further hit is tried.
        const auto around =
            physics::overlapSphere(hit.point + axis::up * hipHeight, elbowRoom, allLayers, Triggers::Ignore);
        const bool free =
            std::ranges::all_of(around, [](const Ref<Collider>& other) { return other->body() != nullptr; });
        return free ? std::optional{hit.point} : std::nullopt;
    }
    return {};
}

/// A* over the cells. Empty when there is no way.
std::deque<Vec3> findWay(Vec3 from, Vec3 goal, float near) {
    struct Visit {
        std::optional<Vec3> footing;
        float cost = infinity;
        Cell previous;
    };
    const Cell start{roundToInt(from.x / cellSize), roundToInt(from.z / cellSize)};
    // The start's footing is the hero's own position, unprobed, so the search can begin even where
    // he stands too close to a wall.
    std::map<Cell, Visit> visits{{start, {from, 0}}};
    // The queue yields its greatest entry first, hence the negated estimates.
    std::priority_queue<std::pair<float, Cell>> open;
    for (open.emplace(0, start); !open.empty();) {
        const Cell cell = open.top().second;
        open.pop();
        const Visit here = visits[cell];
        if (distance(*here.footing, goal) <= near) {
            std::deque<Vec3> way{*here.footing};
            // Each turn adds the footing before `back`, so the way begins with the start's own.
            for (Cell back = cell; back != start; back = visits[back].previous)
                way.push_front(*visits[back].footing);
            return way;
        }
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const Cell next{cell.first + neighbour % 3 - 1, cell.second + neighbour / 3 - 1};
            // A cell without footing stays in the map too, and is not probed again.
            const auto [entry, isNew] = visits.try_emplace(next);
            Visit& there = entry->second;
            if (isNew)
                there.footing = footingAt(next);
            if (!there.footing || std::abs(there.footing->y - here.footing->y) > highestStep)
                continue;
            const float cost = here.cost + distance(*here.footing, *there.footing);
            // This also drops neighbour 4, the cell itself, which costs nothing more to reach.
            if (cost >= there.cost)
                continue;
            there.cost = cost;
            there.previous = cell;
            open.emplace(-cost - distance(*there.footing, goal), next);
        }
    }
    return {};
}

} // namespace

TownWalker::Progress TownWalker::step(Driver& driver, Vec3 goal, float near) {
    const Vec3 here = heroPosition();
    if (distance(here, goal) <= near) {
        pushStick(driver, {});
        return Progress::Arrived;
    }
    if (goal != _goal || _path.empty() || driver.seconds() > _plannedAt + planLifetime) {
        _path = findWay(here, goal, near);
        _goal = goal;
        _plannedAt = driver.seconds();
    }
    if (_path.empty()) {
        pushStick(driver, {});
        return Progress::NoWay;
    }
    while (_path.size() > 1 && distance(here, _path.front()) < atWaypoint)
        _path.pop_front();
    // The last footing is only within `near` of the goal, so being close to it may not be enough;
    // from there he heads for the goal itself.
    const bool lastStretch = distance(here, _path.front()) < atWaypoint;
    pushStick(driver, flat((lastStretch ? goal : _path.front()) - here));
    return Progress::Walking;
}

void TownWalker::walk(Driver& driver, Vec3 goal, float near) {
    constexpr double patience = 60;
    const double end = driver.seconds() + patience;
    for (Progress progress = Progress::Walking; progress != Progress::Arrived; progress = step(driver, goal, near))
        if (progress == Progress::NoWay || driver.seconds() > end)
            throw Refusal{"found no way to ({}, {}, {})", goal.x, goal.y, goal.z};
    driver.run(0.1f);
}

} // namespace dustmark
