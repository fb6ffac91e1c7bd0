#pragma once

#include "game/arcade/quest_controller.h"

#include <map>

namespace dustmark::arcade {

/// assets/town/plan.json: where things stand, what they cost and what they give. docs/town.md explains it.
struct TownPlan {
    struct Spot {
        Vec3 at;
        std::vector<ResursData> costs;
    };
    struct Plot : Spot {
        std::string name, site, building;
        bool open = false;
    };
    struct Cart {
        Vec3 at;
        FreeAdsBtnDataSave offer;
    };
    struct Works {
        FreeAdsBtnDataSave offer;
        std::vector<ResursData> upgrades;
    };
    /// An invisible wall, standing on `at`.
    struct Wall {
        Vec3 at, size;
    };

    Vec3 spawn, wagon, range, trader;
    ResursData axePrice, pickPrice;
    std::vector<Plot> plots;
    Spot gate, stairs;
    std::vector<Cart> carts;
    std::vector<Vec3> trees, rocks;
    std::vector<Wall> walls;
    /// By the building's template.
    std::map<std::string, Works> works;
};

/// A mistake in the file is an engine error that names it.
const TownPlan& townPlan();

/// assets/town/quests.json. Each quest gets a marker under `markers`, by the object of `scene` that it names.
std::vector<QuestDataSetting> readQuests(const Object& scene, Object& markers);

} // namespace dustmark::arcade
