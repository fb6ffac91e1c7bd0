/*
 * Lets the bot play each curve level to a win, after checking that the enemies stand on the floor.
 */
#include "curve_fixture.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"

namespace dustmark {
namespace {

class CurveLevels : public CurveTest, public testing::WithParamInterface<int> {};

TEST_P(CurveLevels, TheBotWinsWithItsFourBullets) {
    enterChallenge(fmt::format("level_curve_{}", GetParam()));
    EXPECT_EQ(activeScene().index, 76 + GetParam());
    for (const Ref<Human>& human : level().allEnemy()) {
        const Vec3 feet = human->object().position();
        // The ray runs from half a metre above the feet to half a metre below them.
        const auto floor = physics::raycast({feet + axis::up * 0.5f, -axis::up}, 1, layerBit(layers::Default));
        ASSERT_TRUE(floor) << human->object().siblingIndex();
        EXPECT_NEAR(floor->point.y, feet.y, 0.06f) << human->object().siblingIndex();
    }
    EXPECT_EQ(play(game, 120), Outcome::Win);
    RecordProperty("bulletsLeft", flight()._bulletCount);
}

// The end is exclusive: levels 1 to 11, scenes 77 to 87.
INSTANTIATE_TEST_SUITE_P(All, CurveLevels, testing::Range(1, 12));

} // namespace
} // namespace dustmark
