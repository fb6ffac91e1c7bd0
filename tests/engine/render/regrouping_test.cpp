/*
 * Checks that regrouping a draw list merges batches of one texture only where the merge cannot be
 * seen.
 */
#include "engine/render/regrouping.h"

#include <gtest/gtest.h>

namespace dustmark {
namespace {

TEST(Regrouping, JoinsBatchesOnlyWhereThePictureStaysTheSame) {
    const TexturePtr plate = makeTexture(1, 1, {0, 0, 0, 255}), icon = makeTexture(1, 1, {255, 255, 255, 255});
    DrawList list;
    const auto add = [&](const TexturePtr& texture, float x) {
        const DrawList::Point corners[] = {{{x, 0, 0}}, {{x + 0.2f, 0, 0}}, {{x, 0.2f, 0}}};
        list.add(corners, texture);
    };
    add(plate, -0.5f);
    add(icon, -0.5f);
    add(plate, 0.5f);
    add(icon, 0.5f);
    // Its triangle spans x from 0.6 to 0.8 and meets the icon's 0.5 to 0.7, so it has to stay
    // after that icon in the list and cannot join the first plate batch.
    add(plate, 0.6f); // over the second icon
    add(icon, 1.5f);  // out of sight

    const DrawList result = regrouped(list, Mat4{1.f});
    std::vector<std::pair<TexturePtr, std::size_t>> triangles;
    for (const DrawList::Batch& batch : result.batches)
        triangles.emplace_back(batch.texture, batch.pointCount / 3);
    EXPECT_EQ(triangles, (decltype(triangles){{plate, 2}, {icon, 2}, {plate, 1}}));
    EXPECT_EQ(result.points.back().position.x, 0.6f);
}

} // namespace
} // namespace dustmark
