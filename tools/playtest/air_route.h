#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

#include <unordered_map>
#include <vector>

namespace dustmark {

class Object;

/// Finds ways through the air of a level, round and over whatever would stop a curve bullet. It remembers what it has
/// seen, so it serves one level.
class AirRoutes {
public:
    /// Points about a metre apart, the last of them `goal`; only that one when there is no way.
    std::vector<Vec3> find(Ray flight, Vec3 goal, const Object& prey);

    /// Whether a ball of that radius gets there touching nothing but bandits, their things and the prey.
    static bool isClear(Vec3 from, Vec3 to, float radius, const Object& prey);

private:
    using Cell = glm::ivec3;
    struct CellHash {
        std::size_t operator()(Cell cell) const { return (cell.x * 1024L + cell.y) * 1024 + cell.z; }
    };

    /// The price of a metre there: more near a wall, and infinite in one.
    float costOf(Cell cell);

    std::unordered_map<Cell, float, CellHash> _costs;
};

} // namespace dustmark
