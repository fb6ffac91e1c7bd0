/*
 * Runs the effects by their number in the enum and counts living particles. The ranges rest on the
 * order of the enum: 0 to Heal happen once, FuseSparks to Snowfall go on.
 */
#include "content/kit/effects/effects.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using Effects = WorldTest;
using kit::Effect;

int particlesOf(const Object& effect) {
    int count = 0;
    for (const ParticleSystem* system : effect.allInChildren<ParticleSystem>())
        count += system->particleCount();
    return count;
}

TEST_F(Effects, ThoseThatHappenOnceWaitToBePlayedOrPlayAndRemoveThemselves) {
    for (int number = 0; number <= static_cast<int>(Effect::Heal); ++number) {
        SCOPED_TRACE(number);
        const auto kind = static_cast<Effect>(number);
        const Object& waiting = kit::effect(createObject("waiting"), kind).object();
        // The reference turns false once the object is gone, which is how the wait below sees that
        // the effect has removed itself.
        const Ref<Object> passing = spawn("passing", [kind](Object& root) { kit::oneShotEffect(root, kind); });
        tick(2);
        EXPECT_EQ(particlesOf(waiting), 0);
        EXPECT_GT(particlesOf(*passing), 0);
        EXPECT_TRUE(runUntil([&] { return !passing; }, 3));
    }
}

TEST_F(Effects, TheEndlessOnesRunByThemselves) {
    for (int number = static_cast<int>(Effect::FuseSparks); number <= static_cast<int>(Effect::Snowfall); ++number) {
        Object& carrier = kit::effect(createObject("endless"), static_cast<Effect>(number)).object();
        // Over 600 frames the carrier moves 600 * 0.05 = 30 along x, so particles must still be
        // appearing long after the start.
        for (int frame = 0; frame < 600; ++frame) {
            carrier.translate({0.05f, 0, 0});
            tick();
        }
        EXPECT_GT(carrier.get<ParticleSystem>().particleCount(), 0) << number;
        destroyNow(carrier);
    }
}

} // namespace
} // namespace dustmark
