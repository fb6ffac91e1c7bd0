/*
 * Lights a bare floor with one lamp and looks at the divided mesh, then counts the lamps that a
 * post brings in each climate.
 */
#include "content/kit/scenery/lamplight.h"

#include "content/kit/scenery/carpentry.h"

#include <gtest/gtest.h>

namespace dustmark::kit {
namespace {

TEST(Lamplight, MakesAPoolInTheMiddleOfOneLargeFaceAndKeepsTheFaceWhole) {
    Model m;
    patch(m, {}, {20, 20}, palette::adobe);
    // The lamp hangs 2 above the floor and reaches 4, so it lights a circle of radius sqrt(16 -
    // 4), about 3.5. Glow belongs to vertices, so a face must be divided to show it.
    const Lamp lamp{{3, 2, -1}, 4};
    const MeshPtr floor = withLamplight(m.finish(), {&lamp, 1});

    int brightest = 0;
    for (const Vertex& vertex : floor->vertices) {
        brightest = std::max<int>(brightest, vertex.glow);
        EXPECT_TRUE(vertex.glow == 0 || distance(vertex.position, lamp.position) < lamp.reach);
    }
    EXPECT_GT(brightest, 150);

    float areaFacingUp = 0;
    for (std::size_t first = 0; first < floor->indices.size(); first += 3) {
        const auto corner = [&](std::size_t at) { return floor->vertices[floor->indices[first + at]].position; };
        // Half the cross product's y is the signed area seen from above: gaps and flipped
        // triangles lower the sum, overlaps raise it. The whole must stay 20 * 20 = 400.
        areaFacingUp += cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    EXPECT_NEAR(areaFacingUp, 400, 0.01);
    EXPECT_LT(floor->indices.size() / 3, 300u) << "only what the lamp reaches is divided";
}

TEST(Lamplight, LanternsShineOnlyByNight) {
    for (const Climate& climate : climates()) {
        Site site(climate);
        site.add({.kind = "lampPost"});
        EXPECT_EQ(site.lamps.size(), climate.name == "mission" ? 1u : 0u) << climate.name;
    }
}

} // namespace
} // namespace dustmark::kit
