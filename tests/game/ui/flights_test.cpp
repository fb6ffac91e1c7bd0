/*
 * Sends icons from one label to another and checks that every flight counts its icons, moves both
 * labels and ends once. SpawnParticles() returns a condition that turns true when the flight is
 * over, which the tests hand to runUntil(). The callbacks made in sixIcons() write to `arrivals`
 * and `ends`, so these tell what landed and how many flights finished.
 */
#include "content/kit/widgets/flights.h"
#include "content/kit/widgets/widgets.h"
#include "game/ui/ui_image_based_particle_system.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using namespace testing;
using Style = UIResourceParticlesFx::EffectType;

class Flights : public LevelTest {
protected:
    Flights() {
        game.load("1");
        Object& screen = kit::canvas(createObject("Test"), "Screen");
        source = kit::readout(screen, "Source", "", kit::TextStyle::Label, kit::at(0, -600));
        target = kit::readout(screen, "Target", "", kit::TextStyle::Label, kit::at(300, 600));
        effect = kit::flights(screen);
    }

    // Six icons carry 100 between a label that starts at 500 and one that starts at 20.
    UIResourceParticlesFx::SpawnData sixIcons() {
        return {.particlesCount = 6,
                .type = CurrencyType::Gold,
                .from = source->object(),
                .to = target->object(),
                .onDestination = [this](int count) { arrivals.push_back(count); },
                .onEnd = [this] { ++ends; },
                .fromLabel = source,
                .fromLabelStartValue = 500,
                .toLabel = target,
                .toLabelStartValue = 20,
                .resourceCount = 100,
                .scaleOnDest = target->object()};
    }

    Ref<ui::Text> source, target;
    Ref<UIResourceParticlesFx> effect;
    std::vector<int> arrivals;
    int ends = 0;
};

TEST_F(Flights, EveryStyleCountsEachIconOnceAndTheLabelsRunOn) {
    const std::tuple<Style, const char*, const char*> labelsAfter[] = {
        {Style::Swap, "400", "120"}, {Style::SwapFade, "300", "220"}, {Style::Blast, "300", "320"}};
    // One effect flies all three styles, and the labels go on from the last flight instead of the
    // start values: the target reads 20, 120, 220, 320. Blast adds to the target but leaves the
    // source at 300.
    for (const auto& [style, left, gained] : labelsAfter) {
        arrivals.clear();
        ASSERT_TRUE(game.runUntil(effect->SpawnParticles(style, sixIcons()), 4));
        game.run(0.5f);
        EXPECT_THAT(arrivals, ElementsAre(1, 2, 3, 4, 5, 6));
        EXPECT_EQ(source->text, left);
        EXPECT_EQ(target->text, gained);
        EXPECT_EQ(target->object().localScale(), Vec3{1.f});
    }
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(effect->object().childCount(), 1);
    EXPECT_FALSE(findFirst<UiImageBasedParticle>());
}

TEST_F(Flights, IconsThatNeverArriveExpireAndStillCount) {
    // At speed 0 the icons stay where they are, and their target is destroyed as well. What ends
    // the flight is their age, somewhere between 4.9 and 5.9 seconds.
    effect->speedMult = 0;
    const auto landed = effect->SpawnParticles(Style::Swap, sixIcons());
    destroy(target->object());
    EXPECT_FALSE(game.runUntil(landed, 4.9f));
    EXPECT_TRUE(game.runUntil(landed, 1));
    EXPECT_THAT(arrivals, SizeIs(6));
}

TEST_F(Flights, ASystemThatIsEmptyBetweenTwoIconsIsNotGivenToAnotherFlight) {
    auto onTheSpot = sixIcons();
    // Icons that start on their target land at once, so their system can be empty while the flight
    // still has icons to send. Both flights must keep their own count: 20 + 100 + 100 = 220, with
    // two ends.
    onTheSpot.from = onTheSpot.to;
    const auto first = effect->SpawnParticles(Style::Swap, onTheSpot);
    const auto second = effect->SpawnParticles(Style::Swap, sixIcons());
    EXPECT_TRUE(game.runUntil([&] { return first() && second(); }, 3));
    EXPECT_EQ(target->text, "220");
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace dustmark
