/*
 * Pins down the conventions other code builds on: the sense and order of rotations, rounding,
 * number texts, clamped interpolation and seeded random draws.
 */
#include "engine/base/random.h"
#include "engine/base/text.h"

#include <gtest/gtest.h>

#include <set>

namespace dustmark {
namespace {

TEST(Space, PositivePitchLooksDownAndPositiveYawRight) {
    EXPECT_LT((euler(30, 0, 0) * axis::forward).y, 0);
    EXPECT_GT((euler(0, 30, 0) * axis::forward).x, 0);
    EXPECT_NEAR(signedAngle(axis::forward, axis::right), 90, 1e-4f);
    EXPECT_LT(angleBetween(lookRotation({1, -1, 0}), euler(45, 90, 0)), 1e-3f);
    EXPECT_LT(distance(euler(0, 0, 90) * axis::right, axis::up), 1e-5f);
    // Roll takes right to up and pitch then tips up onto forward. Pitching first would leave right
    // alone and end at up.
    EXPECT_LT(distance(euler(90, 0, 90) * axis::right, axis::forward), 1e-5f); // roll, then pitch, then yaw
}

TEST(Space, AnglesReadBackBetween0And360) {
    EXPECT_LT(distance(eulerAngles(euler(-10, -32, 5)), Vec3{350, 328, 5}), 1e-3f);
    // At a pitch of 90 or beyond, different angles can describe one rotation, so the rotations are
    // compared and not the numbers.
    for (const Vec3& angles : {Vec3{90, 40, 0}, Vec3{-90, 10, 20}, Vec3{120, 200, -70}})
        EXPECT_LT(angleBetween(euler(eulerAngles(euler(angles))), euler(angles)), 0.1f);
}

TEST(Numbers, HalvesRoundToEvenAndFloatsPrintSevenDigits) {
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    // A value no int can hold gives the nearest limit.
    EXPECT_EQ(roundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(toText(0.1f), "0.1");
    EXPECT_EQ(toText(3.f), "3");
    EXPECT_EQ(toText(1.f / 3), "0.3333333");
    EXPECT_EQ(lerp(2.f, 4.f, 1.5f), 4);
    EXPECT_EQ(lerp(2.f, 4.f, -1.f), 2);
}

TEST(Numbers, IntegerDrawsExcludeTheTop) {
    Random random(5);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(random.range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    // An empty range gives its bottom.
    EXPECT_EQ(random.range(4, 4), 4);
}

TEST(Numbers, ASeededScopeLeavesTheGamesGeneratorAsItWas) {
    // A copy, so drawing from it later does not advance the game's generator.
    Random expected = rng();
    {
        const SeededScope scope(238);
        EXPECT_EQ(rng().bits(), Random{238}.bits());
    }
    EXPECT_EQ(rng().bits(), expected.bits());
}

} // namespace
} // namespace dustmark
