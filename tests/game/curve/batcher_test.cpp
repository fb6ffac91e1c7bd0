/*
 * Checks the merging of static meshes at run time: the picture stays the same with far fewer
 * draws, merged meshes keep to the limit of 16-bit indices, and only what belongs together is
 * joined. The tests place things, which collects their renderers, and then call batch, which hands
 * the list to a new batcher and ticks once to let it work. Whatever is to be merged must therefore
 * be placed before that call. The vertex counts come back in no fixed order, so the matchers
 * ignore it.
 */
#include "content/kit/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screenshot.h"
#include "game/combat/rendering/runtime_static_batcher.h"
#include "support/world_fixture.h"

#include <gmock/gmock.h>

namespace dustmark {
namespace {

using testing::UnorderedElementsAre;

class Batcher : public WorldTest {
protected:
    // Each thing is also turned, by 40 degrees per unit of x, so a merge that carried over only
    // the position would change the picture.
    MeshRenderer& place(MeshPtr mesh, Vec3 position) {
        Object& thing = createObject("Thing");
        thing.setPose(position, euler(0, position.x * 40, 0));
        _things.emplace_back(thing.add<MeshRenderer>(std::move(mesh)));
        return *_things.back();
    }

    MeshRenderer& placeVertices(std::size_t count, float x) {
        return place(std::make_shared<Mesh>(Mesh{.vertices = std::vector<Vertex>(count)}), {x, 0, 0});
    }

    /// In two cells that meet at x = 0; the second reaches out of the volume. Gives the merged meshes' vertex counts.
    std::vector<std::size_t> batch() {
        auto& batcher = createObject("Batcher").add<RuntimeStaticBatcher>();
        // In x the box runs from -10 to 5, 7.5 to each side of -2.5. Steps of 10 make the cells
        // -10 to 0 and 0 to 10.
        batcher.boundsCollider = batcher.object().add<Collider>(BoxShape{{15, 30, 30}}, Vec3{-2.5f, 0, 0});
        batcher.stepSize = {10, 30, 30};
        batcher.meshRenderers = _things;
        tick();
        std::vector<std::size_t> counts;
        for (const MeshRenderer* renderer : findAll<MeshRenderer>())
            if (renderer->name() == "Renderer")
                counts.push_back(renderer->mesh->vertices.size());
        return counts;
    }

private:
    Refs<MeshRenderer> _things;
};

TEST_F(Batcher, ThePictureStaysTheSameWithFarFewerDraws) {
    Object& eye = createObject("Camera");
    eye.setPose({0, 12, -22}, euler(28, 0, 0));
    eye.add<Camera>();
    // Too detailed for the renderer to merge by itself.
    const MeshPtr boulder = kit::cachedMesh("Batched boulder", [](kit::Model& m) {
        m.ball({}, {0.5f, 0.6f, 0.4f}, rgb(0xA8713F), 24);
    });
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 6; ++column)
            place(boulder, {column * 1.5f - 3.75f, 0, row * 1.5f - 7});
    tick();
    const Screenshot before = takeScreenshot();
    const int drawsBefore = drawUnseen().drawCalls;

    batch();
    const Screenshot after = takeScreenshot();
    EXPECT_LT(drawUnseen().drawCalls, drawsBefore / 10);
    std::size_t changed = 0;
    // Small differences in shading are allowed: a value counts as changed only if it is off by
    // more than 8, and fewer than one in a thousand may be.
    for (std::size_t at = 0; at < before.pixels.size(); ++at)
        changed += std::abs(before.pixels[at] - after.pixels[at]) > 8;
    EXPECT_LT(changed, before.pixels.size() / 1000);
}

TEST_F(Batcher, RunsStayWithinSixteenBitsAndAHugeMeshStandsAlone) {
    // A 16-bit index reaches 65,536 vertices. 21 of these meshes make 63,000 and one more would
    // make 66,000, so the other nine form a second run of 27,000.
    for (int number = 0; number < 30; ++number)
        placeVertices(3000, 1);
    placeVertices(70000, -1);
    EXPECT_THAT(batch(), UnorderedElementsAre(63000, 27000, 70000));
}

TEST_F(Batcher, GroupsByCellMaterialAndShadow) {
    // The counts are powers of two, so a sum tells which things are in it. The thing at x = 0 lies
    // on the border and goes into both cells. The one at 9 is beyond the volume but still in the
    // second cell, while the one at 11 is in neither and stays enabled.
    placeVertices(1, -5);
    placeVertices(2, 0);
    placeVertices(4, 9);
    placeVertices(8, 5).castsShadow = false;
    placeVertices(16, 5).material().lit = false;
    const MeshRenderer& outside = placeVertices(32, 11);
    EXPECT_THAT(batch(), UnorderedElementsAre(1 + 2, 2 + 4, 8, 16));
    EXPECT_TRUE(outside.enabled());
}

} // namespace
} // namespace dustmark
