/*
 * Checks single rules of the shooter's combat, each in an open lane built for it: who attacks and
 * when, who is aimed at, what a hit costs and what the dead leave behind. enterLane places the
 * enemies and fills foes in the order of the entries, with the hero at (0, 3). Fighting begins
 * when he first moves, so a test calls stir() or walk() before it expects attacks, and
 * disarmHero() first where his own shots would spoil the result.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/core/layers.h"
#include "game/shooter/bullets.h"
#include "game/shooter/emitters.h"
#include "game/shooter/gates.h"
#include "game/shooter/particle_manager.h"
#include "game/shooter/thrown.h"
#include "shooter_fixture.h"
#include "support/two_fingers.h"

namespace dustmark {

namespace {

using State = Enemy::EnemyStates;
using FightTest = ShooterTest;

TEST_F(FightTest, TheStickKeepsToTheFingerThatTookIt) {
    enterLane("");
    expectTheStickKeepsToItsFinger(game, [] { return hero().object().position(); });
}

TEST_F(FightTest, NobodyAttacksBeforeTheHeroMoves) {
    enterLane(R"({"kind": "pistol", "at": [0, 7]}, {"kind": "axe", "at": [2, 9], "idleLogic": "Walk"})");
    game.run(6);
    // The pistol stands four units away and six seconds pass, so the peace comes from the hero not
    // having moved, not from distance or lack of time.
    EXPECT_EQ(healthLost(), 0);
    EXPECT_EQ(foes[0]->EnemyState(), State::Idle);
    EXPECT_EQ(foes[0]->health, 68);
    EXPECT_GT(distance(foes[1]->object().position(), Vec3{2, 0, 9}), 0.1f) << "he wanders meanwhile";
    EXPECT_TRUE(showsText("DRAG TO MOVE"));

    stir();
    EXPECT_FALSE(showsText("DRAG TO MOVE"));
    EXPECT_EQ(foes[1]->EnemyState(), State::FollowHero);
}

TEST_F(FightTest, TheHeroShootsTheNearestEnemyWithAlternateHandsUntilHeFalls) {
    enterLane(R"({"kind": "pistol", "at": [3, 9], "damage": 0}, {"kind": "pistol", "at": [-2, 7], "health": 51})");
    // Without critical hits each shot takes 17, so 51 falls to 34, 17 and 0 and the exact
    // comparisons below hold.
    hero().critRate = 0;
    stir();
    // The second entry is the nearer one, about 4.5 units away against 6.7. The reference turns
    // false once his body is removed.
    const Ref<Enemy> near = foes[1];
    std::vector<float> leftHand;
    for (const float health : {34.f, 17.f}) {
        ASSERT_TRUE(game.runUntil([&] { return near->health == health; }));
        EXPECT_EQ(near->object().child(0).layer, layers::HitLightLayer);
        EXPECT_LT(distance(getObject("Target ring").position(), near->object().position()), 0.2f);
        leftHand.push_back(hero().object().get<Animator>().layerWeight("Pistol Shoot LH"));
    }
    // The left hand's layer has full weight at the first hit and none at the second, so the hands
    // take turns.
    EXPECT_THAT(leftHand, testing::ElementsAre(1, 0));

    ASSERT_TRUE(game.runUntil([&] { return near->EnemyState() == State::Dead; }));
    // One emission for each of the three hits that it took to kill him.
    EXPECT_EQ(ParticleManager::instance->CountAllEmmitedPrticles(), 3);
    game.run(1.4f);
    EXPECT_LT(near->object().descendant("head").position().y, 0.7f);
    EXPECT_EQ(near->object().child(0).layer, layers::DeadEnemy);
    game.run(1.2f);
    EXPECT_FALSE(near);
}

TEST_F(FightTest, EveryKindOfAttackHurtsAHeroWhoStandsStill) {
    const std::tuple<const char*, float, int> attacks[] = {
        // The kind, the damage of one hit, and the bullets in the air by then.
        {"pistol", 7, 1}, {"fan", 7, 3},     {"burst", 5, 3}, {"sniper", 22, 1},
        {"axe", 14, 0},   {"bomber", 24, 0}, {"stone", 10, 0}};
    // Each kind gets a lane of its own, so the first loss of health is one hit of that kind alone.
    for (const auto& [kind, damage, bullets] : attacks) {
        SCOPED_TRACE(kind);
        enterLane(fmt::format(R"({{"kind": "{}", "at": [1, 11]}})", kind));
        disarmHero();
        stir();
        ASSERT_TRUE(game.runUntil([] { return healthLost() > 0; }));
        EXPECT_EQ(healthLost(), damage);
        EXPECT_EQ(std::ssize(findAll<EnemyBullet>()), bullets);
        // Four hits' worth, such as 28 for the pistol, proves that the attack repeats.
        EXPECT_TRUE(game.runUntil([least = 4 * damage] { return healthLost() >= least; }, 12)) << "he keeps at it";
    }
}

TEST_F(FightTest, ASniperFiresAtWhereTheHeroStoodWhenTheLineAppeared) {
    enterLane(R"({"kind": "sniper", "at": [0, 13]})");
    disarmHero();
    stir();
    ASSERT_TRUE(game.runUntil([&] { return foes[0]->EnemyState() == State::AimSniper; }));
    // He steps aside after the aiming has begun. A shot that followed him would hit; the extra
    // second lets the bullet pass.
    walk(axis::right, 0.5f);
    ASSERT_TRUE(game.runUntil([] { return findFirst<EnemyBullet>(); }));
    game.run(1);
    EXPECT_EQ(healthLost(), 0);
}

TEST_F(FightTest, ATrapHurtsOncePerRechargeWhileTheHeroStandsInIt) {
    enterLane(R"({"kind": "pistol", "at": [0, 28]})", R"("traps": [[0, 5]],)");
    walk(axis::forward, 0.4f);
    EXPECT_EQ(healthLost(), 12);
    game.run(2.3f);
    // One hit on entering and two more in 2.3 seconds make 3 * 12 = 36. Damage on each tick would
    // be far more.
    EXPECT_EQ(healthLost(), 36);
}

TEST_F(FightTest, AnEnemyNoticesThroughAWallAndFindsHisWayRoundIt) {
    enterLane(R"({"kind": "axe", "at": [0, 9]})",
              R"("pieces": [{"kind": "crate", "at": [-1, 6], "size": [8, 1, 1]}],)");
    stir();
    game.run(0.5f);
    // The crate lies between the two, so the hero finds no target. He is then disarmed, and the
    // enemy has to walk round to reach him.
    EXPECT_FALSE(hero().Target()) << "a new target must be in sight";
    disarmHero();
    EXPECT_TRUE(game.runUntil([] { return healthLost() > 0; }));
}

TEST_F(FightTest, AlertsReachThePackAndThoseWhoHearButNotThoseWhoLookAway) {
    enterLane(R"({"kind": "pistol", "at": [0, 9], "yaw": 0}, {"kind": "pistol", "at": [0, 20], "packNumber": 1},
                 {"kind": "pistol", "at": [3, 28], "packNumber": 1}, {"kind": "pistol", "at": [-3, 21]},
                 {"kind": "pistol", "at": [-4, 28]})");
    disarmHero();
    stir();
    // One character for each foe in the order of the entries: a dash while he is idle, an
    // exclamation mark once he is roused.
    const auto roused = [&] {
        std::string flags;
        for (const Ref<Enemy>& foe : foes)
            flags += foe->EnemyState() == State::Idle ? '-' : '!';
        return flags;
    };
    game.run(0.5f);
    EXPECT_EQ(roused(), "-----");
    foes[1]->SetDamage(1, axis::forward);
    // The wounded foe and his pack mate react at once, although the mate stands more than 8 units
    // away.
    EXPECT_EQ(roused(), "-!!--");
    game.run(0.3f);
    // The foe at (-3, 21), about 3 units from the wounded one, follows a moment later; the one at
    // (-4, 28) does not.
    EXPECT_EQ(roused(), "-!!!-");
    // The sound of a shot rouses the first foe, who has his back to the hero and had noticed
    // nothing.
    TargetController::Instance->HeroShoot();
    game.run(0.6f);
    EXPECT_EQ(roused(), "!!!!-");
}

TEST_F(FightTest, ABulletThatIsBornInsideItsVictimDoesItsFullDamage) {
    enterLane(R"({"kind": "pistol", "at": [0, 12]})");
    // Starts just past the enemy's centre and flies away from him, so the hit must be found at the
    // point of birth. The critical multiplier makes it 17 * 2 = 34.
    auto& shot = StraightBullet::fire<HeroBullet>(shooter::heroBullet(), {0, 1, 12.3f}, axis::forward);
    shot.Damage = 17;
    shot.CritMultiplier = 2;
    StraightBullet::fire<EnemyBullet>(shooter::enemyBullet(), {0, 1, 2.8f}, -axis::forward).Damage = 9;
    game.run(0.3f);
    EXPECT_EQ(foes[0]->health, 68 - 34);
    EXPECT_TRUE(findObject("Critical"));
    EXPECT_EQ(healthLost(), 9);
}

TEST_F(FightTest, DynamiteThrownFromRightAboveTheHeroStillLands) {
    enterLane(R"({"kind": "bomber", "at": [0, 9]})");
    disarmHero();
    stir();
    ASSERT_TRUE(game.runUntil([&] { return foes[0]->EnemyState() == State::Shoot; }));
    // The hand is put straight above the hero, which leaves no horizontal distance for the throw
    // to cover. It must still come down and do the bomber's usual 24.
    foes[0]->enemyParts.shootPoint->child(0).setPosition(hero().object().position() + axis::up * 2.f);
    foes[0]->effectShotPlay();
    game.run(0.3f);
    EXPECT_EQ(healthLost(), 24);
}

TEST_F(FightTest, OneBlastKillsTheLastTwoAndTheGatesWaitForEveryChestAndCoin) {
    // Both enemies have 5 health and stand 1.5 units to either side of the hero; a bomb of damage
    // 5 at his feet kills them together.
    enterLane(R"({"kind": "pistol", "at": [1.5, 3], "health": 5, "damage": 0, "sensRadius": 0},
                 {"kind": "pistol", "at": [-1.5, 3], "health": 5, "damage": 0, "sensRadius": 0})",
              R"("chests": [{"at": [0, 12], "coins": 4}],)");
    auto& bomb = instantiate(shooter::dynamite(2), hero().object().position(), {}).get<EnemyBomb>();
    bomb.Damage = 5;
    bomb.Throw({}, 0.5f);
    game.run(0.6f);
    ASSERT_TRUE(TargetController::Instance->EnemyList().empty());
    game.run(4);
    EXPECT_EQ(manager().MoneyLoot(), 60);
    // The two enemies' 60 is collected, but the chest is unopened, so the arrow stays off.
    EXPECT_FALSE(Gates::Instance->arrowHint->active());

    walk(axis::forward, 1.7f);
    game.run(1);
    EXPECT_FALSE(Gates::Instance->arrowHint->active()) << "the chest's coins still lie about";
    ASSERT_TRUE(game.runUntil([] { return Gates::Instance->arrowHint->active(); }));
    // The chest's four coins add 40 to the 60.
    EXPECT_EQ(manager().MoneyLoot(), 100);
    EXPECT_TRUE(showsText("100"));
}

TEST_F(FightTest, CoinsThatAnAnimationDropsFlyToTheTownsHeroAndPayNothing) {
    enterLane(R"({"kind": "pistol", "at": [0, 12]})");
    const Ref<EmitParticleSystem> emitter = findFirst<EmitParticleSystem>();
    const ParticleSystem& coins = emitter->object().get<ParticleSystem>();
    foes[0]->EmitMoney();
    game.run(1);
    const int dropped = coins.particleCount();
    // The number of coins varies from run to run, so it is kept and compared with the sounds
    // later.
    ASSERT_THAT(dropped, testing::AnyOf(1, 2));
    EXPECT_LT(distance(coins.particles()[0].position, foes[0]->object().position()), 1);

    Object& townsman = hero().object().addChild("Townsman");
    // Made inactive before the controller is added; the shared instance is then set by hand, since
    // the coins fly to whoever it names.
    townsman.setActive(false);
    HeroControllerArcade::instance = townsman.add<HeroControllerArcade>();
    emitter->startRoutine(emitter->CollectAll());
    EXPECT_TRUE(game.runUntil([&] { return coins.particleCount() == 0; }, 3));
    EXPECT_EQ(heard("Get_coins"), dropped);
    // Each coin is heard arriving, yet none is added to the contract's loot.
    EXPECT_EQ(manager().MoneyLoot(), 0);

    destroyNow(emitter->object());
    // A destroyed emitter must take itself off the shared list, or later users would meet a dead
    // entry.
    EXPECT_TRUE(EmitParticleSystem::emitParticleSystems().empty());
}

TEST_F(FightTest, AKillingBlowPunchesTheFigureAndThrowsItBackInOnePiece) {
    enterLane(R"({"kind": "pistol", "at": [0, 12]})");
    const Object& figure = foes[0]->object().child(1);
    foes[0]->SetDamage(1000, axis::forward);
    // The punch is brief, so it is caught within 0.2 seconds; afterwards the scale must be back at
    // 1.
    EXPECT_TRUE(game.runUntil([&] { return figure.localScale().x < 0.95f; }, 0.2f));
    game.run(1.2f);
    const Vec3 head = figure.descendant("head").position(), hips = figure.child(0).position();
    EXPECT_NEAR(figure.localScale().x, 1, 0.001f);
    // He stood at z = 12, so the hips must have been thrown back by more than half a unit, but not
    // out of the lane. The head staying within 0.9 of them shows that the body held together.
    EXPECT_THAT(hips.z, testing::AllOf(testing::Gt(12.5f), testing::Lt(20)));
    EXPECT_LT(distance(head, hips), 0.9f);
}

} // namespace

} // namespace dustmark
