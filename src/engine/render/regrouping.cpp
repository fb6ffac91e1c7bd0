/*
 * Merges the batches of a draw list without changing what ends up over what. Each batch is
 * measured in clip space, dropped if it is out of view, and otherwise handed to `groupFor`, which
 * finds an earlier group or opens a new one. Groups are then written out in the order in which
 * they were opened, each as one batch. Until then they only point into the source list, which must
 * stay unchanged meanwhile.
 */
#include "engine/render/regrouping.h"

#include <algorithm>

namespace dustmark {
namespace {

/// A rectangle in clip space.
struct Extent {
    // Starts inside out, so an extent without points overlaps nothing and an empty batch is
    // dropped.
    Vec2 min{infinity}, max{-infinity};

    bool overlaps(const Extent& other) const {
        // Strict comparisons: rectangles that merely share an edge do not overlap.
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

constexpr Extent wholeView{Vec2{-1.f}, Vec2{1.f}};

struct Piece {
    std::span<const DrawList::Point> points;
    Extent extent;
};

struct Group {
    const DrawList::Batch* look;
    std::vector<Piece> pieces;
};

Extent extentOf(std::span<const DrawList::Point> points, const Mat4& toClip) {
    Extent extent;
    for (const DrawList::Point& point : points) {
        const Vec4 clip = toClip * Vec4{point.position, 1.f};
        if (clip.w <= 0) // what reaches behind the eye may be anywhere
            return wholeView;
        extent = {glm::min(extent.min, Vec2{clip} / clip.w), glm::max(extent.max, Vec2{clip} / clip.w)};
    }
    return extent;
}

Group& groupFor(std::vector<Group>& groups, const DrawList::Batch& batch, const Extent& extent) {
    // Goes from the newest group back. With A, B, A, the second A may join the first only if it
    // overlaps no piece of B, since it would then be drawn before B.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        // Tested before the overlap, because pieces within one group keep their order and may
        // cover each other.
        if (group->look->texture == batch.texture && group->look->scissor == batch.scissor)
            return *group;
        if (std::ranges::any_of(group->pieces, [&](const Piece& piece) { return piece.extent.overlaps(extent); }))
            break;
    }
    return groups.emplace_back(Group{&batch, {}});
}

} // namespace

DrawList regrouped(const DrawList& list, const Mat4& toClip) {
    std::vector<Group> groups;
    for (const DrawList::Batch& batch : list.batches) {
        const auto points = std::span{list.points}.subspan(batch.firstPoint, batch.pointCount);
        if (const Extent extent = extentOf(points, toClip); extent.overlaps(wholeView))
            groupFor(groups, batch, extent).pieces.push_back({points, extent});
    }

    DrawList result{.inWorld = list.inWorld, .layer = list.layer, .onlyCamera = list.onlyCamera, .onTop = list.onTop};
    for (const Group& group : groups) {
        // Points are copied group by group, so each batch gets a new start in the result.
        const std::size_t first = result.points.size();
        for (const Piece& piece : group.pieces)
            result.points.insert(result.points.end(), piece.points.begin(), piece.points.end());
        result.batches.push_back({group.look->texture, group.look->scissor, first, result.points.size() - first});
    }
    return result;
}

} // namespace dustmark
