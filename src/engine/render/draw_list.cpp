/*
 * Turns polygons into batched triangles, and gathers the lists of all sources registered in this
 * launch, in order of registration.
 */
#include "engine/render/draw_list.h"

#include "engine/base/launch.h"

namespace dustmark {
namespace {

struct Sources {
    std::vector<DrawListSource> all;
};

} // namespace

void DrawList::add(std::span<const Point> corners, const TexturePtr& texture, const std::optional<Scissor>& scissor) {
    // Only the last batch may be joined: an earlier one would change the drawing order.
    if (batches.empty() || batches.back().texture != texture || batches.back().scissor != scissor)
        batches.push_back({texture, scissor, points.size()});
    // A fan: corners 0 to 3 give (0, 1, 2) and (0, 2, 3).
    for (std::size_t at = 2; at < corners.size(); ++at)
        points.insert(points.end(), {corners[0], corners[at - 1], corners[at]});
    batches.back().pointCount = points.size() - batches.back().firstPoint;
}

void addDrawListSource(DrawListSource source) {
    perLaunch<Sources>().all.push_back(std::move(source));
}

std::vector<DrawList> collectDrawLists() {
    std::vector<DrawList> lists;
    for (const DrawListSource& source : perLaunch<Sources>().all)
        source(lists);
    return lists;
}

} // namespace dustmark
