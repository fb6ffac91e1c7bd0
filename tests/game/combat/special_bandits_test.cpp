/*
 * Checks the bandits with habits of their own: gunman, grenadier, sniper, horseman and shield
 * bearer. Each test describes its figures in JSON, rouses them with a shot and then watches where
 * and when they act. The index given to human, figure, partOf and hitOn follows the order of that
 * description. Reading heard also uses up the sounds it reports, so a count covers the time since
 * the last reading.
 */
#include "game/combat/human_v2.h"
#include "game/combat/traps/grenade_logic.h"
#include "playtest/bot.h"
#include "support/level_fixture.h"

namespace dustmark {
namespace {

class SpecialBandits : public LevelTest {
protected:
    /// Where the first figure stands at each of its shots in that time.
    std::vector<int> xOfShots(float seconds) {
        std::vector<int> places;
        for (float spent = 0; spent < seconds; spent += tickSeconds) {
            game.tick();
            // Asked after each single tick, so the position read is the one at the moment of the
            // shot. Two shots within one tick would add one place.
            if (heard("Enemy_revolver") > 0)
                places.push_back(roundToInt(figure(0).position().x));
        }
        return places;
    }
    bool waitForGrenade() {
        // Returns false if no grenade flies before runUntil gives up.
        return game.runUntil([] { return std::ranges::any_of(findAll<GrenadeLogic>(), &GrenadeLogic::isFlying); });
    }
    bool isHeroUnhurt() const { return hero().health() == hero().GetHealth(); }
};

TEST_F(SpecialBandits, AGunmanFiresAsOftenAsEachPointSays) {
    start(R"({"kind": "gunman", "at": [-3, 22], "run": [{"at": [-2, 25], "name": "s3"}, {"at": [0, 22], "name": "shed"},
          {"at": [1, 25], "name": "s1"}, [2, 22]]})");
    fireIntoTheAir();
    std::vector<int> places = xOfShots(14);
    // Must stop the test here, because resize would fill a shorter list with zeros.
    ASSERT_GT(places.size(), 6u);
    places.resize(7);
    // The names set the number of shots: s3 gives three at -2, shed none at 0 and s1 one at 1. The
    // last point has no name, and there he fires on, so the list is cut to seven.
    EXPECT_THAT(places, testing::ElementsAre(-2, -2, -2, 1, 2, 2, 2));
}

TEST_F(SpecialBandits, AGunmanWaitsForADeathAndThenForHisDelay) {
    start(R"({"kind": "bandit", "id": "first", "at": [2, 25], "holdsFire": true},
          {"kind": "gunman", "at": [-2, 25], "after": "first", "delay": 2, "plain": true})");
    const Ref<Human> gunman = human(1);
    fireIntoTheAir();
    game.run(3);
    human(0).addDamageExplosuv(false);
    game.run(1.9f);
    // He is still idle 1.9 seconds after the death, just short of his delay of 2.
    EXPECT_FALSE(gunman->IsAttempt);
    game.run(5);
    EXPECT_GT(heard("Enemy_revolver"), 2);
}

TEST_F(SpecialBandits, AContinueFreezesNobodyWheneverItComes) {
    start(R"({"kind": "gunman", "at": [-3, 22], "delay": 1, "loop": true,
          "run": [{"at": [-2, 25], "name": "s2"}, {"at": [2, 25], "name": "s2"}]},
          {"kind": "grenadier", "at": [0, 28], "run": [[1, 31]]},
          {"kind": "horseman", "at": [0, 18], "shotWait": 999, "ride": [{"at": [-2, 18], "wait": 1}, [2, 18]]})");
    fireIntoTheAir();
    // The continues fall 0.2, 1.5, 2.6 and 4.3 seconds in, to catch the figures in different
    // phases of waiting, running and attacking.
    for (const float moment : {0.2f, 1.3f, 1.1f, 1.7f}) {
        game.run(moment);
        human(0).addDamage(hitOn(0, "Spine"), {}, 2);
        for (int index = 0; index < 3; ++index)
            human(index).continueShot();
    }
    // A body hit of 2 costs 1, and there were four; the continues give nothing back.
    EXPECT_EQ(human(0).CurrHP, human(0).MaxHP - 4);
    // A gunman frozen at one point would be missing from the other, so shots from both are
    // required.
    EXPECT_THAT(xOfShots(9), testing::IsSupersetOf({-2, 2}));
    EXPECT_TRUE(waitForGrenade());
    EXPECT_TRUE(game.runUntil([] { return figure(2).position().x > 1; }));
}

TEST_F(SpecialBandits, AfterAContinueOneWhoHadEscapedAtThePathsEndFightsOn) {
    start(R"({"kind": "gunman", "at": [-2, 23], "run": [[-2, 25]]})");
    fireIntoTheAir();
    game.run(3);
    human(0).setLoseEscape();
    human(0).continueShot();
    // The continue has to clear the escape, and he then shoots from the end of his path, as he has
    // no further point to run to.
    EXPECT_FALSE(human(0).TargetInEscape());
    heard("");
    EXPECT_THAT(xOfShots(4), testing::AllOf(testing::SizeIs(testing::Gt(1u)), testing::Each(-2)));
}

TEST_F(SpecialBandits, AGrenadeHurtsOnlyOutOfCover) {
    start(R"({"kind": "grenadier", "at": [0, 22]})");
    fireIntoTheAir();
    game.run(1);
    EXPECT_TRUE(figure(0).child("FuseBar").active());
    ASSERT_TRUE(waitForGrenade());
    EXPECT_FALSE(figure(0).child("FuseBar").active());
    // Long enough for the grenade to land and go off while the hero is in cover.
    game.run(3);
    EXPECT_TRUE(isHeroUnhurt());

    ASSERT_TRUE(waitForGrenade());
    const Ref<GrenadeLogic> grenade = findAll<GrenadeLogic>().back();
    leaveCover();
    // Holding a Ref to this very grenade keeps a later throw from being mistaken for it.
    ASSERT_TRUE(game.runUntil([&] { return !grenade->isFlying(); }));
    EXPECT_FALSE(grenade->object().get<Collider>().running()); // it lies in the line of fire
    EXPECT_FALSE(isHeroUnhurt());
}

TEST_F(SpecialBandits, TheBotShootsAGrenadeDown) {
    // The long throwWait keeps a second grenade out of the test, so the one found below is the one
    // shot down.
    start(R"({"kind": "grenadier", "at": [0, 28], "throwWait": 99})");
    fireAt({3, 0, 25});
    ASSERT_TRUE(waitForGrenade());
    const Ref<GrenadeLogic> grenade = findFirst<GrenadeLogic>();
    botForScene()->act(game);
    EXPECT_FALSE(grenade->isFlying());
    EXPECT_GT(grenade->object().position().z, 6);
    game.run(4);
    EXPECT_FALSE(grenade);
    EXPECT_TRUE(isHeroUnhurt());
}

TEST_F(SpecialBandits, OnlyTheSnipersAimedShotHurtsAndDuckingIsTooLate) {
    start(R"({"kind": "sniper", "at": "saloon.balcony"})");
    fireIntoTheAir();
    game.run(9);
    // He fires at a hero in cover too, but those shots do no harm.
    EXPECT_EQ(heard("Enemy_rifle"), 2);
    EXPECT_TRUE(isHeroUnhurt());

    leaveCover();
    ASSERT_TRUE(game.runUntil([this] { return heard("Enemy_rifle") > 0; }, 2.5f));
    // Presses the exit button with a second finger while the first still holds the aim, so the
    // hero ducks right after the shot is heard.
    game.down(*findTapTarget("EXIT_btn").point, 1);
    game.up(1);
    game.up();
    EXPECT_FALSE(hero().OpenForAttackSniper());
    EXPECT_TRUE(isHeroUnhurt());
    game.run(0.4f);
    // The damage follows the sound after a short delay and lands although he is back in cover by
    // then.
    EXPECT_FALSE(isHeroUnhurt());
}

TEST_F(SpecialBandits, AHorsemanFiresInBurstsAndHisHorseLeavesWithoutHim) {
    start(R"({"kind": "horseman", "at": [6, 25], "enter": [[3, 25]], "ride": [{"at": [0, 25], "wait": 99}],
          "burst": 2, "shotWait": 0.5, "burstWait": 3, "leave": [[-30, 25]], "health": "standard"})");
    // Taken before the shot, because rider and horse disappear at different times and each Ref
    // must tell of its own.
    const Ref<Object> horse = figure(0), rider = figure(0).descendant("Rider");
    fireIntoTheAir();
    // Both shots of the burst come from x = 0, where he halts, and none while he rides in from 6.
    EXPECT_THAT(xOfShots(9), testing::ElementsAre(0, 0));

    fireAt(partOf(0, "head"));
    EXPECT_EQ(level().CountKillEnemy(), 1);
    game.run(2.2f);
    EXPECT_FALSE(rider);
    // The horse gallops off towards -30 without its rider, stays on the ground and is then
    // removed.
    EXPECT_LT(horse->position().x, -10);
    EXPECT_NEAR(horse->position().y, 0, 0.01f);
    EXPECT_TRUE(game.runUntil([&] { return !horse; }, 3));
}

TEST_F(SpecialBandits, AHorsemanWithoutALoopStands) {
    start(R"({"kind": "horseman", "at": [3, 25], "enter": [[0, 25]]})");
    fireIntoTheAir();
    game.run(4);
    EXPECT_NEAR(figure(0).position().x, 0, 0.5f);
}

TEST_F(SpecialBandits, AShieldStopsTheBulletAndFliesOff) {
    start(R"({"kind": "shieldBearer", "at": [0, 24], "holdsFire": true},
          {"kind": "bandit", "at": [0, 25], "holdsFire": true})");
    const Ref<Object> shield = figure(0).descendant("Shield_brake");
    fireAt(partOf(0, "Shield_brake"));
    // The shield hit halves his health and then takes half the power, rounded up; the man right
    // behind him loses nothing.
    EXPECT_EQ(human(0).CurrHP, human(0).MaxHP / 2 - ceilToInt(hero().GetDamagePower() / 2.f));
    EXPECT_EQ(human(1).CurrHP, human(1).MaxHP);
    game.run(2.2f);
    EXPECT_FALSE(shield);
    fireAt(partOf(0, "head"));
    EXPECT_EQ(level().HeadShotCount(), 1);
}

} // namespace
} // namespace dustmark
