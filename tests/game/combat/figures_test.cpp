/*
 * Sets bandits, a boss, civilians and passers-by on the range from JSON and checks how they walk,
 * run, fire, flee and fall. The index given to figure and human follows the order in the JSON.
 * Until the alarm they follow their walk path, and the first shot, mostly fired into the air,
 * sends them along their run path if they have one. The tests follow them by position, animator
 * state and the sounds of their guns.
 */
#include "engine/animation/animator.h"
#include "game/combat/civil_base.h"
#include "support/range_fixture.h"

namespace dustmark {
namespace {

class Figures : public RangeTest {
protected:
    // The second part of place is the depth z, on the ground at height 0. The last argument is a
    // time limit in seconds, not a distance: with 0.1 the figure has to be there already. Within
    // 0.9 counts as arrived.
    bool comesTo(int index, Vec2 place, float limit = 10) {
        return game.runUntil(
            [=] {
                return distance(figure(index).position(), Vec3{place.x, 0, place.y}) < 0.9f;
            },
            limit);
    }
    static std::string stateOf(int index) { return std::string{figure(index).get<Animator>().stateName()}; }
    int shotsUntil(const std::function<bool()>& condition) {
        // Counting also forgets what was heard, so this call empties the list and the one at the
        // end covers only the wait. If the condition never comes, the test is marked as failed but
        // the count is still returned.
        heard("");
        EXPECT_TRUE(game.runUntil(condition, 30));
        return heard("sound/Enemy_");
    }
};

TEST_F(Figures, StrollInALoopAndFreezeWhileTheLevelIsPaused) {
    start(R"({"kind": "bandit", "at": [0, 22], "walk": [[0, 26], [0, 22]], "rest": 1})");
    level().pause = true;
    game.tick(2);
    const Vec3 frozen = figure(0).position();
    game.run(1);
    EXPECT_EQ(figure(0).position(), frozen);
    level().pause = false;

    ASSERT_TRUE(game.runUntil([] { return stateOf(0) == "idle"; }));
    // He stops about 0.7 short of the point at 26, which is why comesTo accepts a distance of up
    // to 0.9.
    EXPECT_NEAR(figure(0).position().z, 25.3f, 0.2f);
    EXPECT_TRUE(comesTo(0, {0, 22}));
    EXPECT_TRUE(comesTo(0, {0, 26}));
}

TEST_F(Figures, RunToTheirPostAndFireFromThereInEitherPose) {
    start(R"({"kind": "bandit", "at": [-1, 22], "run": [{"at": [-1, 26], "name": "Post_H"}, [-1, 31]]},
             {"kind": "bandit", "at": [1, 22], "gun": "rifle", "ducks": true, "run": [{"at": [1, 26], "name": "_h"}]})");
    fireIntoTheAir();
    game.run(4);
    // His path goes on to z 31, yet after four seconds he must be found at 26: the named point is
    // the post where he stops.
    EXPECT_TRUE(comesTo(0, {-1, 26}, 0.1f));
    EXPECT_GT(heard("Enemy_revolver"), 0);
    game.run(4);
    // The check for the revolver has cleared the sounds, so these rifle shots belong to the last
    // four seconds alone.
    EXPECT_GT(heard("Enemy_rifle"), 0);
    EXPECT_LT(angleBetween(figure(1).forward(), hero().object().position() - figure(1).position()), 1);
}

TEST_F(Figures, ARiflemanReloadsAfterFiveShotsAndThenAfterFour) {
    start(R"({"kind": "bandit", "at": [0, 25], "gun": "rifle"})");
    fireIntoTheAir();
    EXPECT_EQ(shotsUntil([] { return stateOf(0) == "reload"; }), 5);
    // The reload has to be waited out, or the next condition would hold at once and count no
    // shots. Nobody fires during it.
    EXPECT_EQ(shotsUntil([] { return stateOf(0) != "reload"; }), 0);
    EXPECT_EQ(shotsUntil([] { return stateOf(0) == "reload"; }), 4);
}

TEST_F(Figures, TheBossFiresThreeShotsAtEachSpot) {
    start(R"({"kind": "boss", "at": [0, 22], "run": [[-2, 25], [2, 25]]})");
    fireIntoTheAir();
    ASSERT_TRUE(comesTo(0, {-2, 25}));
    // His spots lie at x -2 and 2. Passing x 0 shows that he has left the first one, and falling
    // below -0.5 that he is on his way back from the second, so each count covers one stay.
    EXPECT_EQ(shotsUntil([] { return figure(0).position().x > 0; }), 3);
    EXPECT_EQ(shotsUntil([] { return figure(0).position().x < -0.5f; }), 3);
}

TEST_F(Figures, WithoutAnAlarmPathTheBossFiresOnAndOthersStay) {
    start(R"({"kind": "boss", "at": [2, 25]}, {"kind": "civilian", "at": [-1, 20], "walk": [[-1, 30], [-1, 20]]})");
    fireIntoTheAir();
    // The place is taken after the alarm. The civilian has a walk path but no run path, so he must
    // stand still from here on.
    const Vec3 place = figure(1).position();
    game.run(9);
    EXPECT_GT(heard("Enemy_rifle"), 5);
    EXPECT_LT(distance(figure(1).position(), place), 0.1f);
}

TEST_F(Figures, TheFirstShotJudgesRunningByWhatAFigureDidBeforeTheAlarm) {
    start(R"({"kind": "bandit", "at": [-2, 20], "walk": [[-2, 30], [-2, 20]]},
             {"kind": "civilian", "at": [0, 20], "walk": [[0, 30], [0, 20]]},
             {"kind": "bandit", "at": [2, 20], "run": [[2, 30]]})");
    const auto running = [] { return std::array{human(0).IsRun(), human(1).IsRun(), human(2).IsRun()}; };
    // The alarm is raised directly, so the state can be read before a tick has passed. The two who
    // were walking count as running, and the one who stood does not.
    level().AttamptEnemy();
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(running(), (std::array{true, true, false}));
    game.run(0.4f);
    // After 0.4 seconds it is the other way round: the walkers have no run path and have stopped,
    // while the third is on his way.
    EXPECT_EQ(running(), (std::array{false, false, true}));
}

TEST_F(Figures, APasserByWhoIsBlownUpFallsAndCostsNothing) {
    start(R"({"kind": "passerBy", "at": [1, 22]}, {"kind": "bandit", "at": [-2, 25]})");
    figure(0).get<CivilBase>().addDamageExplosuv();
    game.run(1);
    EXPECT_TRUE(figure(0).get<CivilBase>().isDead());
    // Hips that are no longer kinematic show that physics has taken over his body. The level must
    // go on in spite of his death.
    EXPECT_FALSE(figure(0).descendant("Hips").get<Body>().kinematic);
    EXPECT_FALSE(level().LevelEnd());
}

TEST_F(Figures, ThePeacefulNeverFireNotEvenAfterAContinue) {
    start(R"({"kind": "bandit", "at": [2, 25], "holdsFire": true},
             {"kind": "civilian", "at": [-1, 22], "run": [{"at": [-1, 26], "name": "_h"}]})");
    fireIntoTheAir();
    game.run(4);
    // Both are told directly to go on shooting, as after a continue. Neither the bandit who holds
    // his fire nor the civilian at his post may do so.
    human(0).continueShot();
    human(1).continueShot();
    game.run(4);
    EXPECT_EQ(heard("sound/Enemy_"), 0);
}

TEST_F(Figures, PassersByRestBetweenRoundsAndFleeOrCowerAtTheAlarm) {
    start(R"({"kind": "passerBy", "at": [1, 22], "pose": "talk"},
             {"kind": "passerBy", "at": [-1, 22], "walk": [[-1, 24]], "rest": 4, "run": [[-1, 27], [2, 32]]})");
    EXPECT_EQ(stateOf(0), "Talk");
    EXPECT_EQ(stateOf(1), "Walk");
    // The alarm has to catch the walker in his rest of four seconds, so the test waits for the
    // idle state first. He must flee at once and cower at the path's end, while the talker, who
    // has no path, cowers where he is.
    ASSERT_TRUE(game.runUntil([] { return stateOf(1) == "idle"; }));
    fireIntoTheAir();
    EXPECT_TRUE(comesTo(1, {2, 32}));
    game.run(5);
    EXPECT_EQ(stateOf(0), "fear");
    EXPECT_EQ(stateOf(1), "fear");
}

} // namespace
} // namespace dustmark
