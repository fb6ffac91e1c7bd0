/*
 * Stages explosive barrels, falling traps, breakable props and an escape zone on a small range and
 * checks whom they hurt and whom they spare. Each test hands start() its figures and props as
 * JSON, fires or lets the bot fire, runs the game for a while, then reads kill counts, bodies,
 * texts and sounds. Figures are fetched by their place in that JSON, counted from zero, so
 * reordering the entries changes whom a test looks at.
 */
#include "engine/particles/particle_system.h"
#include "game/combat/traps/escape_zone.h"
#include "game/combat/traps/traps.h"
#include "playtest/bot.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

using Traps = LevelTest;

// The fixed "standard" health keeps a dummy out of the share of bandits that a scene toughens.
// Doubled braces are literal ones to fmt: (3.5, 24) gives "at": [3.5, 24].
std::string dummyAt(float x, float z) {
    return fmt::format(R"({{"kind": "bandit", "at": [{}, {}], "holdsFire": true, "health": "standard"}})", x, z);
}

TEST_F(Traps, BarrelsChainAndSparePassersBy) {
    start(dummyAt(-3, 23) + "," + dummyAt(3.5f, 24) + R"(, {"kind": "passerBy", "at": [0.4, 23]})",
          R"("props": [{"kind": "barrel", "at": [-1, 22]}, {"kind": "barrel", "at": [1.8, 22]}],)");
    const Ref<Object> passerBy = figure(2);
    fireAt({-1, 0.6f, 22});
    // The kills come one by one because the second barrel is set off by the first. The passer-by
    // is about 1.7 from both barrels, nearer than either bandit (2.2 and 2.6), so distance is not
    // what spares him.
    game.run(0.3f);
    EXPECT_EQ(level().CountKillEnemy(), 1);
    EXPECT_TRUE(showsText("BLOWN UP!"));
    game.run(0.3f);
    EXPECT_EQ(level().CountKillEnemy(), 2);

    game.run(3.5f);
    EXPECT_EQ(heard("Explosions/"), 2);
    EXPECT_FALSE(findObject("Barrel"));
    // Hips that are still kinematic have not been handed to physics: he was not thrown down.
    EXPECT_TRUE(passerBy->descendant("Hips").get<Body>().kinematic);
}

TEST_F(Traps, ABossOutlivesABlastWithHisGunInHisHand) {
    start(R"({"kind": "boss", "at": [1, 23]})", R"("props": [{"kind": "barrel", "at": [-1, 22]}],)");
    fireAt({-1, 0.6f, 22});
    EXPECT_EQ(human(0).CurrHP, human(0).MaxHP - hero().GetDamagePower());
    // The muzzle effect hangs on the gun, whose body would no longer be kinematic if he had
    // dropped it.
    EXPECT_TRUE(human(0).effectShot->object().parent()->get<Body>().kinematic);
}

TEST_F(Traps, AShotTrapCrushesOnceAndIsHarmlessOnTheGround) {
    start(dummyAt(0, 24) + R"(, {"kind": "bandit", "at": [-4, 24], "runSpeed": 1, "run": [[3, 24]]},
          {"kind": "passerBy", "at": [0, 22.95]})",
          R"("props": [{"kind": "trap", "at": [0, 24]}],)");
    const Ref<Human> runner = human(1);
    fireAt(getObject("Rope").get<Collider>().bounds().center());
    EXPECT_TRUE(game.runUntil([] { return human(0).IsDead; }, 1));
    // A second activation, with the trap already down, must not arm it again for the runner, whose
    // way from x = -4 to 3 leads across it at x = 0.
    findFirst<TrapsActivation>()->activateTrap();
    EXPECT_TRUE(game.runUntil([&] { return runner->object().position().x > 2; }));
    EXPECT_FALSE(runner->IsDead);
}

TEST_F(Traps, ABlastStartsTrapsKillBoxesAndSafeAreas) {
    start(dummyAt(-1, 29) + R"(, {"kind": "bandit", "at": [3, 33], "run": [[2, 14]]},
          {"kind": "passerBy", "at": [-1, 27]}, {"kind": "passerBy", "at": [3.5, 24]})",
          R"("props": [{"kind": "barrel", "at": [0, 22]}, {"kind": "killBox", "at": [-1, 27], "width": 2, "depth": 6},
             {"kind": "safeArea", "at": [2.5, 24], "width": 3}, {"kind": "trap", "at": [-2, 21], "height": 1}],)");
    const Ref<Human> runner = human(1);
    // The dummy stands by the kill box from the start, so his presence alone must not set it off.
    EXPECT_EQ(level().CountKillEnemy(), 0);
    fireAt({0, 0.6f, 22});
    game.run(6);
    EXPECT_EQ(level().CountKillEnemy(), 1);
    EXPECT_FALSE(findObject("killBoxExplosiv"));
    EXPECT_FALSE(findFirst<TrapsActivation>()->isArmed());
    // His run would end at z = 14; stopping near 25.8 shows that the safe area at z = 24 held him.
    // The dummy holds his fire, so the shots heard next are the runner's.
    EXPECT_NEAR(runner->object().position().z, 25.8f, 0.7f);
    EXPECT_GT(heard("Enemy_revolver"), 0);
}

TEST_F(Traps, BottlesAndLoosePropsStopTheBullet) {
    start(dummyAt(0, 25), R"("props": [{"kind": "bottle", "at": [0, 1.6, 22]}, {"kind": "loose", "at": [2, 22]}],)");
    fireAt({0, 1.9f, 22});
    game.run(3.1f);
    EXPECT_FALSE(findObject("bottle"));
    // The dummy stands in line behind the bottle, so full health means that the bullet went no
    // farther.
    EXPECT_EQ(human(0).CurrHP, human(0).MaxHP);
    fireAt({2, 0.5f, 22});
    game.run(1);
    EXPECT_GT(getObject("props_crate").position().z, 23);
}

const std::string runaway = R"({"kind": "target", "at": [0, 20], "runSpeed": 2})";
const std::string getaway = R"("props": [{"kind": "escape", "at": [0, 30]}],)";

TEST_F(Traps, AnEscapeLosesTheLevelAndAContinueLetsItBeWon) {
    start(runaway + R"(, {"kind": "passerBy", "at": [0.5, 30]})", getaway);
    const Vec3 post = getObject("Operator").position();
    fireIntoTheAir();
    ASSERT_TRUE(game.runUntil([] { return human(0).TargetInEscape(); }));
    // The loss falls between 1.9 and 3.9 seconds after the target arrives, not at the moment he
    // does.
    game.run(1.9f);
    EXPECT_FALSE(level().LoseEscape);
    game.run(2);
    EXPECT_TRUE(canvas().loseWindowsEscape->active());
    EXPECT_LT(distance(getObject("Operator").position(), getObject("pointToGo").position()), 2.1f);

    game.tapWhenReady("CONTINUE_AD_Button");
    watchAdvert();
    game.run(1);
    EXPECT_LT(distance(getObject("Operator").position(), post), 0.01f);
    EXPECT_EQ(play(game, 30), Outcome::Win);
}

TEST_F(Traps, AForcedEscapeLosesAtOnce) {
    start(runaway, getaway);
    findFirst<EscapeZone>()->DevEscapeLose();
    game.tick(3);
    EXPECT_TRUE(level().LoseEscape);
    EXPECT_LT(length(flat(figure(0).position() - getObject("pointToGo").position())), 0.1f);
}

TEST_F(Traps, TheBotStopsTheRunawayFirst) {
    start(runaway + "," + dummyAt(0.5f, 27), getaway);
    EXPECT_TRUE(findFirst<PitBossArrowBeh>());
    const auto bot = botForScene();
    // Ending on LevelEnd() too lets a lost level fail the checks below instead of looping forever.
    while (!level().TargetDead && !level().LevelEnd())
        bot->act(game);
    game.run(0.2f);
    EXPECT_EQ(level().CountKillEnemy(), 0);
    EXPECT_TRUE(showsText("NO ESCAPE!"));
    EXPECT_FALSE(findFirst<PitBossArrowBeh>());
}

TEST_F(Traps, TheBotUsesOnlyTheBarrelsThatSpareCivilians) {
    // The barrel at (2.2, 18) is 2.1 from the civilian, and the one at (0, 20) could reach him by
    // a chain through it. The barrel at (-1, 31) stands 2 from a dummy and far from him, which
    // leaves one explosion to be heard.
    start(R"({"kind": "target", "at": "saloon.roofLeft"}, {"kind": "civilian", "at": [4, 17]},)" + dummyAt(-1, 21) +
              "," + dummyAt(-3, 31),
          R"("props": [{"kind": "barrel", "at": [0, 20]}, {"kind": "barrel", "at": [2.2, 18]},
             {"kind": "barrel", "at": [-1, 31]}],)");
    EXPECT_EQ(play(game, 60), Outcome::Win);
    EXPECT_EQ(heard("Explosions/"), 1);
}

} // namespace
} // namespace dustmark
