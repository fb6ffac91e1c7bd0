/*
 * Checks how a clip stores its keys and finds the values between them. Tracks with equal key times
 * share one timeline, so a wrong offset would hand a track the value of its neighbour.
 */
#include "engine/animation/clip.h"

#include <gtest/gtest.h>

namespace dustmark {
namespace {

/// Two tracks that share their key times and one that has its own, so that their values lie side by side.
Clip threeTracks() {
    Clip clip;
    clip.position("A", {{0, {0, 0, 0}}, {1, {2, 0, 0}, Ease::Linear}})
        .position("B", {{0, {10, 0, 0}}, {1, {30, 0, 0}, Ease::Linear}})
        .alpha("C", {{0, 5}, {0.5f, 6, Ease::Linear}, {2, 8, Ease::Linear}});
    return clip;
}

TEST(ClipTest, EachTrackKeepsItsOwnKeysAmongOthers) {
    const Clip clip = threeTracks();
    ASSERT_EQ(clip.timelines.size(), 2u);
    struct Case {
        float time, a, b, c;
    };
    // Before the first key and after the last, a track holds that key's value. At 1.25, A and B
    // are past their end, while C is halfway between 6 at 0.5 and 8 at 2, which is 7.
    for (const auto [time, a, b, c] :
         {Case{-1, 0, 10, 5}, Case{0.5f, 1, 20, 6}, Case{1.25f, 2, 30, 7}, Case{3, 2, 30, 8}})
        for (std::size_t track = 0; track < clip.tracks.size(); ++track)
            EXPECT_FLOAT_EQ(clip.valueAt(clip.tracks[track], time).x, (std::array{a, b, c}[track])) << time;
}

TEST(ClipTest, AMomentIsFoundWhereverTheSearchBegins) {
    const Clip clip = threeTracks();
    // The timeline of C, with keys at 0, 0.5 and 2. The next key is the number of keys at or
    // before the time: 2 at 0.5, and 3, past the end, from 2 on.
    const Clip::Timeline& timeline = clip.timelines.back();
    struct Case {
        float time;
        std::size_t nextKey;
    };
    // The guess only says where to begin and may lie beyond the last key; it mustn't change the
    // result.
    for (const auto [time, nextKey] : {Case{-1, 0}, Case{0, 1}, Case{0.5f, 2}, Case{1, 2}, Case{2, 3}, Case{9, 3}})
        for (std::size_t guess = 0; guess <= timeline.keys.size() + 1; ++guess)
            EXPECT_EQ(timeline.momentAt(time, guess).nextKey, nextKey) << time << " from " << guess;
}

} // namespace
} // namespace dustmark
