/*
 * Follows bandits through their waves, then looks at how corpses are cleared and when a health bar
 * shows. The wave tests build the same four figures, kill them by index and compare one string of
 * state letters, so each check covers those who should have stayed as they were as well as those
 * who should have changed. The timing between kills matters: some groups enter in the tick after a
 * kill, others wait for a timer.
 */
#include "game/combat/indicators/health_bar2.h"
#include "game/combat/wave_manager.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

/// Four bandits, "a" to "d".
class Waves : public LevelTest {
protected:
    // Takes the wave objects without their enclosing list. Index 2 becomes id "c", starting at [0,
    // 31] and running to [0, 24].
    void startWith(const std::string& waves, std::string_view kind = "bandit") {
        std::string figures;
        for (int index = 0; index < 4; ++index)
            figures += fmt::format(R"({}{{"kind": "{}", "id": "{:c}", "at": [{}, 31], "run": [[{}, 24]]}})",
                                   index > 0 ? "," : "", kind, 'a' + index, index - 2, index - 2);
        start(figures, R"("waves": [)" + waves + "],");
        // A test may start more than one scene, and references from the previous one must not stay
        // in front of the new ones.
        bandits.clear();
        for (int index = 0; index < 4; ++index)
            bandits.emplace_back(human(index));
    }
    /// A letter for each: hidden, passive, alarmed or dead.
    std::string states() const {
        std::string letters;
        // The order of the questions counts: a figure that is gone must be caught before it is
        // dereferenced, and a dead one reads 'd' whatever its other flags say.
        for (const Ref<Human>& one : bandits)
            letters += !one || one->IsDead ? 'd' : !one->running() ? 'h' : one->IsAttempt ? 'a' : 'p';
        return letters;
    }
    std::string afterKilling(int index) {
        bandits[index]->addDamageExplosuv(false);
        // One tick lets the wave manager answer the death, so the result shows the kill and its
        // consequence together.
        game.tick();
        return states();
    }

    Refs<Human> bandits;
};

TEST_F(Waves, GroupsEnterInTurnAndHandOverToTheNextWave) {
    startWith(R"({"groups": [["a", "b"], ["c"]], "showFirst": true, "timer": 1},
                 {"groups": [["d"]], "follows": true, "timer": 2})");
    EXPECT_EQ(states(), "pphh");
    fireIntoTheAir();
    game.run(3);
    EXPECT_EQ(states(), "aahh");
    // One death does not finish a group; "c" enters when both "a" and "b" are dead.
    EXPECT_EQ(afterKilling(1), "adhh");
    EXPECT_EQ(afterKilling(0), "ddah");
    game.run(3);
    EXPECT_LT(bandits[2]->object().position().z, 25);
    // The next wave has a timer of 2, so "d" is still hidden here and awake 2.1 seconds later.
    EXPECT_EQ(afterKilling(2), "dddh");
    game.run(2.1f);
    EXPECT_EQ(states(), "ddda");
}

TEST_F(Waves, ThoseWhoWaitInViewWakeInTheirTurnAndTheDeadAreSkipped) {
    // Four groups of one and a single group taken one by one must behave alike. "b" dies before
    // his turn, so the death of "a" has to pass over him and wake "c".
    for (const char* groups : {R"([["a"], ["b"], ["c"], ["d"]])", R"([["a", "b", "c"], ["d"]], "oneByOne": true)"}) {
        startWith(fmt::format(R"({{"groups": {}, "hidden": false, "timer": 1}})", groups), "gunman");
        fireIntoTheAir();
        EXPECT_EQ(states(), "pppp");
        game.run(1.1f);
        EXPECT_EQ(afterKilling(1), "adpp");
        EXPECT_EQ(afterKilling(0), "ddap");
    }
}

TEST_F(Waves, OneByOneCrossesGroupsAndHandsOverOnlyAfterItsLast) {
    // The empty group in the middle must not stall the sequence: the death of "b" leads straight
    // to "c".
    startWith(R"({"groups": [["a", "b"], [], ["c"]], "oneByOne": true, "byKills": true},
                 {"groups": [["d"]], "follows": true})");
    fireIntoTheAir();
    EXPECT_EQ(states(), "phhh");
    EXPECT_EQ(afterKilling(0), "dahh");
    EXPECT_EQ(afterKilling(1), "ddah");
    afterKilling(2);
    game.tick(2);
    EXPECT_EQ(states(), "ddda");
}

TEST_F(Waves, TheDuplicateCheckNamesAFigureThatIsInTwo) {
    startWith(R"({"groups": [["a", "b"]]}, {"groups": [["b", "c"]]})");
    WaveManager::DuplicateCheck();
    EXPECT_THAT(game.takeLog(), testing::Contains(testing::HasSubstr("Duplicates found 1")));
}

TEST_F(Waves, ByKillsTheFirstGroupNeverWakes) {
    startWith(R"({"groups": [["a"], ["b", "c"]], "byKills": true})");
    fireIntoTheAir();
    game.run(1);
    // "d" belongs to no wave, so the shot alarms him directly, while "a" stays passive until he is
    // killed and thereby releases "b" and "c".
    EXPECT_EQ(states(), "phha");
    EXPECT_EQ(afterKilling(0), "daaa");
}

TEST_F(Waves, SkippingTheLevelReachesTheHidden) {
    startWith(R"({"groups": [["c"], ["b"], ["a"]]})");
    level().skipLevelRewards();
    game.tick();
    // A win needs the enemies dead, so the skip must also have killed those whom their wave still
    // held back.
    EXPECT_TRUE(level().LevelWIN);
}

using Corpses = LevelTest;

TEST_F(Corpses, AreClearedAwayButForTheLast) {
    for (const std::string way : {"sink", "shrink", "stay"}) {
        start(R"({"kind": "bandit", "at": [-2, 25]}, {"kind": "target", "at": [2, 25]})",
              R"("corpses": ")" + way + "\",");
        const Ref<Object> hips = figure(0).descendant("Hips"), hat = human(0).hatObj, last = figure(1);
        human(0).addDamageExplosuv(false);
        human(1).addDamageExplosuv(false);
        // At 1.85 the body has visibly sunk or shrunk but still exists, so the hips can be read; a
        // second later they must be gone.
        ASSERT_TRUE(game.runUntil([begun = time().now] { return time().now > begun + 1.85; }));
        EXPECT_EQ(hips->position().y < -1, way == "sink");
        EXPECT_EQ(hips->worldScale().x < 0.2f, way == "shrink");
        game.run(1);
        // Sinking and shrinking must remove both body and hat; either one left behind makes this
        // true and fails.
        EXPECT_EQ(hips || hat, way == "stay") << way;
        EXPECT_TRUE(last);
    }
}

using HealthBars = LevelTest;

TEST_F(HealthBars, ShowOnlyWhileTheirBanditCanBeSeen) {
    start(R"({"kind": "bandit", "at": [0, 25], "holdsFire": true})",
          R"("pieces": [{"kind": "crate", "at": [0, 23], "size": [2, 5, 1]},
             {"kind": "crate", "at": [-3, 23], "size": [2, 2.2, 1]}],)");
    const auto showsAt = [this](float x) {
        // The calls below depend on their order, since they move the same bandit, and being seen
        // once changes what later places give.
        figure(0).setPosition({x, 0, 25});
        game.run(0.5f);
        return human(0).GetHealthBar()->body->active();
    };
    EXPECT_FALSE(showsAt(0));
    EXPECT_FALSE(showsAt(-3.2f)); // the bar alone is not enough the first time
    EXPECT_TRUE(showsAt(3));
    // The same place gave false before. Now that he has been seen at x = 3, his bar above the 2.2
    // high crate is enough; the crate of height 5 still hides both.
    EXPECT_TRUE(showsAt(-3.2f));
    EXPECT_FALSE(showsAt(0));
}

} // namespace
} // namespace dustmark
