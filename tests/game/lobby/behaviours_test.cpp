/*
 * Tries small interface and scene components one at a time in a bare world, without a running
 * level. A test builds its objects, sets the component's fields, lets ticks or seconds pass and
 * reads the result from the neighbouring components. The fields must be set before the first tick
 * that uses them, which is why many are filled in inside the spawn callback.
 */
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/services/ads_button_guards.h"
#include "game/ui/behaviours/button_aids.h"
#include "game/ui/behaviours/collect_resource_fx.h"
#include "game/ui/behaviours/entrances.h"
#include "game/ui/behaviours/lettering_aids.h"
#include "game/ui/behaviours/ornaments.h"
#include "game/ui/behaviours/screen_fitting.h"
#include "game/ui/footer/canvas_main_footer.h"
#include "support/world_fixture.h"

namespace dustmark {
namespace {

using BehavioursTest = WorldTest;

TEST(ElasticBlend, OvershootsAndSettlesAtTheEnd) {
    const auto at = [](float share) { return Vector2Extensions::ElasticLerp({0, 0}, {10, 0}, share, 1, 4).x; };
    // The plain blend gives 2.5 at a quarter of the way, and the swing adds 10/e = 3.679, which is
    // what a decay of 4 leaves after a quarter. At the end that decay would still leave about
    // 0.18, so the swing itself has to be at zero there.
    EXPECT_NEAR(at(0.25f), 2.5f + 3.679f, 0.001f);
    EXPECT_NEAR(at(1), 10, 0.001f);
}

TEST_F(BehavioursTest, ATweenerHoldsItsButtonsBackUntilItHasFadedIn) {
    // The guard sits on an inactive object and is never ticked; the tweener writes the block into
    // it directly.
    Object& advert = createObject("Advert");
    advert.setActive(false);
    auto& guard = advert.add<AdsCheckerOnButton>();
    Object& button = spawn("NoThanks", [&](Object& root) {
        root.add<ui::Group>();
        root.add<ui::Button>();
        root.add<Tweener>()._forBlock = guard;
    });
    // After 2.2 seconds the fade is still under way, and the guard holds the name of the object
    // that blocks. Time is then stopped, so the last 0.3 seconds show that the fade runs on real
    // time and also finishes in a paused game.
    runFor(2.2f);
    EXPECT_FALSE(button.get<ui::Button>().interactable);
    EXPECT_EQ(guard.BlockOtherScript, "NoThanks");
    time().scale = 0;
    runFor(0.3f);
    EXPECT_TRUE(button.get<ui::Button>().interactable);
    EXPECT_EQ(button.get<ui::Group>().alpha, 1);
    EXPECT_EQ(guard.BlockOtherScript, "");
}

TEST_F(BehavioursTest, ANewPressKeepsAHeldHintShown) {
    Object& button = spawn("Perk", [](Object& root) {
        auto& holding = root.add<ButtonHoldAndShowInfo>();
        holding.targetButton = root.add<ui::Button>();
        holding._info = root.addChild("Hint");
        holding._infoOther = root.addChild("Stats").add<ui::Group>().object();
    });
    tick();
    EXPECT_FALSE(button.child("Hint").active());
    // The test adds no trigger itself, so the components it did add must bring one along.
    auto& finger = button.get<ui::PointerTrigger>();
    finger.down();
    finger.up();
    // The first release has started a countdown of about two seconds to hiding. The second press
    // comes 1.5 seconds into it and has to cancel it, or the hint would vanish under the finger
    // half a second later.
    runFor(1.5f);
    finger.down();
    runFor(3);
    EXPECT_TRUE(button.child("Hint").active());
    finger.up();
    // The two parts leave one after the other: at 2.1 seconds the hint is gone and the other part
    // is still there, and by 2.3 both are.
    runFor(2.1f);
    EXPECT_FALSE(button.child("Hint").active());
    EXPECT_TRUE(button.child("Stats").active());
    runFor(0.2f);
    EXPECT_FALSE(button.child("Stats").active());
}

TEST_F(BehavioursTest, AnElementMovesOnlyOnScreensBeyondItsRatio) {
    using Case = PosAdjustFromScreenRatio::EnableCase;
    // A ratio of 500 / 1000 = 0.5, against which the key ratios below are chosen.
    setScreenSize({500, 1000});
    const std::tuple<Case, float, float> cases[]{
        {Case::Greater, 0.5f, 0}, {Case::Greater, 0.4f, 30}, {Case::Less, 0.6f, 30}, {Case::Never, 0.4f, 0}};
    for (const auto& [when, ratio, height] : cases) {
        Object& element = spawn("Element", [](Object& root) { root.add<ui::Rect>(); });
        auto& adjustment = element.add<PosAdjustFromScreenRatio>();
        adjustment.enableCase = when;
        adjustment.keyRatio = ratio;
        adjustment.offset = {0, 30};
        tick();
        EXPECT_EQ(element.get<ui::Rect>().anchoredPosition().y, height) << ratio;
    }
}

TEST_F(BehavioursTest, TheFontCacheKnowsEveryPrintableCharacterOnce) {
    const std::string_view all = FontCache::kPrecacheFontGlyphsString;
    // Space to tilde is codes 32 to 126, which makes 95. As the string has that length and the
    // loop finds each of them, none can occur twice.
    EXPECT_EQ(all.size(), 95u);
    for (char character = ' '; character <= '~'; ++character)
        EXPECT_NE(all.find(character), all.npos) << character;
}

TEST_F(BehavioursTest, AColourOfItsOwnLeavesACopyOfTheMeshAlone) {
    Object& plain = createObject("Plain");
    plain.add<MeshRenderer>().materials = {Material{}};
    // Cloned before the colour is added, so both start from the same white material. Painting a
    // shared material would turn the plain one red too, and its green would drop to 0.
    Object& painted = clone(plain);
    painted.add<GPUInstColor>().color = {1, 0, 0, 1};
    tick();
    EXPECT_EQ(painted.get<MeshRenderer>().materials.at(0).color.g, 0);
    EXPECT_EQ(plain.get<MeshRenderer>().materials.at(0).color.g, 1);
}

TEST_F(BehavioursTest, WorldFlightsCountTheirArrivalsAndEndWithTheirGoal) {
    Object& effect = spawn("Flights", [](Object& root) {
        auto& sparks = root.addChild("Sparks").add<ParticleSystem>();
        // The template must stay idle, as the flights are to be drawn by something other than the
        // template itself.
        sparks.playOnEnable = false;
        sparks.lifetime = 30;
        auto& flights = root.add<CollectResourceFx>();
        flights.originalPs = sparks;
        flights.speedMult = 10;
    });
    auto& flights = effect.get<CollectResourceFx>();
    Object &mine = createObject("Mine"), &bank = createObject("Bank");
    bank.setPosition({8, 0, 0});
    std::vector<std::string> arrivals;
    // Swap passes a running count, Blast2 also the name of the source. The order of arrival is
    // left open below because both flights are in the air together.
    const auto note = [&](int count, const std::string& from) {
        arrivals.push_back(fmt::format("{} {}", from, count));
    };
    flights.SpawnParticlesSwap(2, mine, bank, [&](int count) { note(count, "swap"); });
    flights.SpawnParticlesBlast2(1, mine, bank, note);
    EXPECT_EQ(effect.childCount(), 2);
    runFor(3);
    EXPECT_THAT(arrivals, testing::UnorderedElementsAre("swap 1", "swap 2", "Mine 1"));

    flights.SpawnParticlesBlast2(5, mine, bank, note);
    // The goal disappears in mid-flight. The five sparks must be dropped without reporting an
    // arrival, so the list stays at three and no extra child is left behind.
    destroy(bank);
    runFor(0.2f);
    EXPECT_EQ(effect.childCount(), 2);
    EXPECT_EQ(flights.originalPs->particleCount(), 0);
    EXPECT_EQ(arrivals.size(), 3u);
}

} // namespace
} // namespace dustmark
