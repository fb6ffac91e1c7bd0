/*
 * Merges the listed static meshes at the start so that fewer objects have to be drawn. The box is
 * cut into cells, the renderers in each cell are grouped by look, and each group becomes one or
 * more new meshes while its sources are disabled. Renderers outside the cells stay as they are.
 */
#include "game/combat/rendering/runtime_static_batcher.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/my_debug.h"

namespace dustmark {
namespace {

/// What 16-bit indexes reach. A mesh that is larger by itself is merged alone.
constexpr std::size_t mostVertices = 65534;

bool drawAlike(const MeshRenderer& a, const MeshRenderer& b) {
    return a.castsShadow == b.castsShadow && a.materials == b.materials;
}

void addMerged(Mesh mesh, MeshRenderer& model) {
    auto& merged =
        createObject("Renderer").add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)), model.material());
    merged.castsShadow = model.castsShadow;
    merged.isStatic = true;
}

} // namespace

void RuntimeStaticBatcher::onStart() {
    if (meshRenderers.empty()) {
        MyDebug::Log("RuntimeStaticBatcher: no objects in index");
        return;
    }
    // A step of zero would never move the loops below forward.
    if (!glm::all(glm::greaterThan(stepSize, Vec3{})))
        fail("the batcher's cells need a size");

    const Vec3 size = std::get<BoxShape>(boundsCollider->shape()).size;
    const Vec3 from = object().position() + boundsCollider->center() - size / 2.f;
    const Vec3 to = from + size;
    // A box 25 long with steps of 10 gets cells at 0, 10 and 20, the last reaching past its end.
    for (float x = from.x; x < to.x; x += stepSize.x)
        for (float y = from.y; y < to.y; y += stepSize.y)
            for (float z = from.z; z < to.z; z += stepSize.z)
                combineCell({{x, y, z}, Vec3{x, y, z} + stepSize});
}

void RuntimeStaticBatcher::combineCell(const Bounds& cell) const {
    std::vector<MeshRenderer*> left;
    // The object's position decides the cell, even if its mesh reaches into others.
    for (const Ref<MeshRenderer>& renderer : meshRenderers)
        if (cell.contains(renderer->object().position()))
            left.push_back(renderer.get());

    while (!left.empty()) {
        const MeshRenderer& first = *left.front();
        // The first renderer always matches itself, so each round removes at least one and the
        // loop ends.
        const auto others = std::stable_partition(left.begin(), left.end(),
                                                  [&](const MeshRenderer* one) { return drawAlike(*one, first); });
        mergeAlike(std::span{left}.first(static_cast<std::size_t>(others - left.begin())));
        left.erase(left.begin(), others);
    }
}

void RuntimeStaticBatcher::mergeAlike(std::span<MeshRenderer* const> alike) {
    Mesh run;
    for (MeshRenderer* renderer : alike) {
        // With 40000 vertices in the run, a mesh of 30000 would pass the limit, so the run is
        // closed and a new one begins.
        if (!run.vertices.empty() && run.vertices.size() + renderer->mesh->vertices.size() > mostVertices)
            addMerged(std::exchange(run, {}), *renderer);
        // The world transform goes into the vertices, because the merged object is not given a
        // place of its own.
        run.append(*renderer->mesh, renderer->object().toWorld());
        renderer->setEnabled(false);
    }
    // The last mesh is always in the run, so this one is never empty.
    addMerged(std::move(run), *alike.front());
}

} // namespace dustmark
