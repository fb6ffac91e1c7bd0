/*
 * Checks the modelling tool by numbers: the volume of each solid, the order of indices by slot,
 * and the identity of cached meshes.
 */
#include "content/kit/modelling/model.h"

#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dustmark::kit {
namespace {

/// Right only for a closed mesh whose faces all look outwards.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    // Adds up signed tetrahedra between the origin and each triangle. For the corners (1,0,0),
    // (0,1,0) and (0,0,1) the cross product is (1,1,1), which gives 1/6. Parts outside the solid
    // cancel out, wherever it stands.
    for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
        const auto corner = [&](int number) { return mesh.vertices[mesh.indices[at + number]]; };
        const Vec3 a = corner(0).position, area = cross(corner(1).position - a, corner(2).position - a);
        EXPECT_GE(dot(area, corner(0).normal), 0);
        volume += dot(a, area) / 6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    const Outline notched{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The volumes are those of four-sided solids, not round ones: the cone of radius 1 has a
    // square base of area 2, so 2 * 3 / 3 = 2. The notched outline covers 3 * 2 - 1 = 5 and, 2
    // deep, gives 10.
    const std::pair<std::function<void(Model&)>, float> cases[] = {
        {[](Model& m) {
             m.box({}, {1, 2, 3}, {}, {10, 20, 30});
         },
         6},
        {[](Model& m) {
             m.bevelBox({}, {2, 2, 2}, 0.1f, {});
         },
         7.89f},
        {[](Model& m) {
             m.gable({}, {2, 1, 3}, {});
         },
         3},
        {[](Model& m) { m.cone({}, 1, 3, {}, 4); }, 2},
        {[](Model& m) { m.ring({}, 2, 1, 1, {}, 4); }, 6},
        {[](Model& m) {
             m.rod({}, {0, -2, 0}, 1, {}, 4);
         },
         4},
        {[](Model& m) { m.rock({}, Vec3{1}, {}, 0); }, 2.54f},
        {[&](Model& m) { m.extrude({}, notched, 2, {}); }, 10},
        {[&](Model& m) {
             m.profile({}, {notched.rbegin(), notched.rend()}, 2, {});
         },
         10},
    };
    for (const auto& [build, volume] : cases) {
        Model model;
        // Both copies count, hence twice the volume. A mirrored copy with its winding left
        // unturned would subtract its volume instead.
        model.mirrored([&, build = build] {
            const auto placed = model.at({3, 1, 2});
            build(model);
        });
        EXPECT_NEAR(volumeOf(model.mesh()), 2 * volume, 0.02f);
    }
}

TEST(Model, FacesAreGatheredBySlotAndAScopeRestoresThePen) {
    Model model;
    {
        // The glow lasts as long as this object lives. The closing brace ends it and puts the slot
        // back too.
        const auto lamp = model.glowing();
        model.pen.slot = 1;
        model.picture({}, {1, 1});
    }
    model.box({}, Vec3{1}, {});
    const Mesh mesh = model.mesh();
    // The box is drawn second but comes first, since it has slot 0: 6 faces * 2 triangles * 3 = 36
    // indices. Slot 1 starts right after them with the glowing picture.
    EXPECT_EQ(mesh.slotStarts, std::vector<std::uint32_t>{36});
    EXPECT_EQ(mesh.vertices[mesh.indices[35]].glow, 0);
    EXPECT_EQ(mesh.vertices[mesh.indices[36]].glow, 255);
}

MeshPtr namedCube() {
    return cachedMesh("Test cube", [](Model& m) { m.box({}, Vec3{1}, {}); });
}

TEST(Model, ACachedMeshIsBuiltOnceAndItsNameBelongsToOnePlaceInTheCode) {
    // Both calls reach the same line inside namedCube, so they share one mesh. The lambda below
    // uses the name from another place.
    EXPECT_EQ(namedCube(), namedCube());
    EXPECT_THAT([] { cachedMesh("Test cube", [](Model& m) { m.box({}, Vec3{2}, {}); }); },
                testing::ThrowsMessage<EngineError>(testing::HasSubstr("\"Test cube\" is made both at")));
}

} // namespace
} // namespace dustmark::kit
