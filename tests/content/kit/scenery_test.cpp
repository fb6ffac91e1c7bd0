/*
 * Builds each kind of scenery piece and probes its named spots with rays, then feeds the reader
 * faulty lists and checks how the error begins.
 */
#include "content/kit/scenery/scenery.h"
#include "engine/physics/physics.h"
#include "support/world_fixture.h"

#include <nlohmann/json.hpp>

namespace dustmark {
namespace {

using Scenery = WorldTest;

TEST_F(Scenery, EverySpotOfEveryKindHasAFloorUnderIt) {
    for (const std::string& kind : kit::pieceKinds()) {
        Object& plot = createObject(kind);
        // Moved, turned and scaled, so a spot that misses one of these steps does not pass by
        // luck.
        const kit::Piece piece{.kind = kind, .at = {3, 0, 7}, .yaw = 40, .scale = 1.2f};
        for (const auto& [name, spot] : kit::buildPieces(plot, kit::climateNamed("snow"), {piece})) {
            // The ray starts 0.5 above the spot, so a floor at exactly that height is still met.
            const auto floor = physics::raycast({spot + axis::up * 0.5f, -axis::up});
            ASSERT_TRUE(floor) << name;
            EXPECT_NEAR(floor->point.y, spot.y, 0.05f) << name;
        }
        // All kinds stand on the same place; a floor left behind could answer for the next one.
        destroyNow(plot);
    }
}

TEST_F(Scenery, AMistakeNamesItsSourceAndEntry) {
    for (const char* entry : {R"({"kind": "castle", "at": [0, 0]})", R"({"kind": "barn", "at": [0]})",
                              R"({"kind": "barn", "at": [0, 0], "jaw": 3})", R"({"kind": "barn"})"}) {
        // A correct well comes first, so the faulty entry has index 1.
        const auto list = nlohmann::json::parse(fmt::format(R"([{{"kind": "well", "at": [1, 2]}}, {}])", entry));
        EXPECT_THAT([&] { kit::readPieces(list, "yard"); },
                    testing::ThrowsMessage<EngineError>(testing::StartsWith("yard[1]: ")));
    }
}

} // namespace
} // namespace dustmark
