/*
 * Puts the special weapons on the firing range and checks how they are raised, fired, lowered and
 * reloaded. startWith chooses the weapon by level type and passes the lobby, raise holds the fire
 * button until the weapon can fire, and lifting the finger lowers it, or fires it in the cannon's
 * case. The results are read from sounds, figures' health, kill counts and the place of camera and
 * hero. takeSounds drops what was heard so far, so it stands right before the stretch whose shots
 * are counted.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "game/combat/indicators/aim_ui.h"
#include "game/combat/weapons/gatling_weapon.h"
#include "game/combat/weapons/pistols_weapon.h"
#include "game/ui/main_ui.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "support/range_fixture.h"

namespace dustmark {
namespace {

using State = IWeapon::GunStates;

std::string dummyAt(float x, float z) {
    // Doubled braces are how the formatter writes single ones, so dummyAt(0, 25) gives {"kind":
    // "bandit", "at": [0, 25], "holdsFire": true}.
    return fmt::format(R"({{"kind": "bandit", "at": [{}, {}], "holdsFire": true}})", x, z);
}

class BonusWeapons : public RangeTest {
protected:
    // levelType must be set before start, which builds the level from it. moreKeys is pasted in as
    // raw JSON members and needs its closing comma, as in "enemyHealth": 9000, with the comma
    // included.
    void startWith(const char* type, const std::string& figures = dummyAt(0, 25), const std::string& moreKeys = {}) {
        levelType = type;
        start(figures, moreKeys);
        pressOnToLobby(game);
    }
    template <class Weapon = BonusWeapon>
    static Weapon& weapon() {
        // Looked up afresh on each call, because a test that starts several levels in a loop would
        // otherwise keep a weapon of the previous one.
        return *findFirst<Weapon>();
    }
    // Returns with the finger still down, so the caller has to lift it. A failed assertion here
    // leaves only this helper, and the test itself runs on.
    void raise() {
        leaveCover();
        ASSERT_TRUE(game.runUntil([] { return weapon().state() == State::Fire; }, 1));
    }
    static bool heroShows() { return hero().object().child(0).active(); }
    static float stripWidth() { return level().MainUI->mainAim->bulletsContainer->child(0).get<ui::Rect>().size().x; }
};

TEST_F(BonusWeapons, TheBotsWinEachWeaponsLevelByTouch) {
    const std::pair<const char*, GameTypes> levels[] = {{"4", GameTypes::Pistol},
                                                        {"8", GameTypes::Gatling},
                                                        {"12", GameTypes::Cannon},
                                                        {"19", GameTypes::Bonus},
                                                        {"76", GameTypes::Bonus}};
    // Scenes 19 and 76 are both of type Bonus but are played separately. The relaunch keeps one
    // scene's result out of the next.
    for (const auto& [scene, type] : levels) {
        game.relaunch();
        game.load(scene);
        pressOnToLobby(game);
        EXPECT_EQ(level().gameType, type) << scene;
        EXPECT_EQ(play(game, 60), Outcome::Win) << scene;
    }
}

TEST_F(BonusWeapons, ABotInTheMiddleOfABurstKeepsToItsTimeLimit) {
    // With 9000 health the bandit outlives the two seconds, so the bot can only run out of time.
    // It may overrun by no more than a tenth of a second, even if it is holding the trigger then.
    startWith("gatling", dummyAt(0, 25), R"("enemyHealth": 9000,)");
    const double began = game.seconds();
    EXPECT_EQ(play(game, 2), Outcome::Timeout);
    EXPECT_LT(game.seconds() - began, 2.1);
}

TEST_F(BonusWeapons, RaisingKeepsTheAimAndLoweringPutsEverythingBack) {
    for (const char* type : {"cannon", "gatling", "revolvers"}) {
        SCOPED_TRACE(type);
        startWith(type, dummyAt(-3, 25));
        const Object& eye = Camera::main()->object();
        const Vec3 inCover = eye.position();
        // The raise moves the camera, so equal directions before and after would not mean an equal
        // aim. The test fixes the point looked at from cover, at the enemies' middle distance, and
        // later measures the angle from the new place to that same point.
        const Vec3 sighted = inCover + eye.forward() * level().EnemyMidleDistance();
        const Object& base = weapon().object().child("Main");
        const Quat rest = base.rotation();

        raise();
        game.run(0.5f);
        EXPECT_FALSE(heroShows());
        EXPECT_LT(angleBetween(eye.forward(), sighted - eye.position()), 0.3f);
        // Both directions are flattened first, so only the heading of the weapon's base is
        // compared with the camera's, not the tilt.
        EXPECT_LT(angleBetween(flat(base.forward()), flat(eye.forward())), 0.3f);

        game.up();
        game.run(2);
        EXPECT_TRUE(heroShows());
        EXPECT_LT(angleBetween(base.rotation(), rest), 0.2f);
        EXPECT_LT(distance(eye.position(), inCover), 0.2f);
        EXPECT_TRUE(canTap("HELPER/button"));
    }
}

TEST_F(BonusWeapons, ARaiseDuringThePauseOfALoweringFiresAgain) {
    for (const char* type : {"gatling", "revolvers"}) {
        SCOPED_TRACE(type);
        startWith(type, dummyAt(-3, 25));
        raise();
        game.run(0.3f);
        game.up();
        raise(); // in the first tick in which the button is back
        // Cleared after the second raise, so the three shots asked for below cannot come from the
        // first one.
        game.takeSounds();
        game.run(0.8f);
        EXPECT_GE(heard("hoot"), 3);
        EXPECT_FALSE(heroShows());
        EXPECT_LT(distance(rig().object().position(), rig().endPoint->position()), 0.01f);
        game.up();
    }
}

TEST_F(BonusWeapons, NothingFiresBehindAWindowThatASecondFingerHasOpened) {
    for (const char* type : {"gatling", "revolvers", "firstPerson"}) {
        SCOPED_TRACE(type);
        startWith(type, dummyAt(-3, 25));
        // Where there is no fire button to tap, the finger goes to the middle of the screen
        // instead.
        game.down(findTapTarget("HELPER/button").point.value_or(Vec2{0.5f}));
        // The wait for the attempt makes sure the weapon is already firing when finger 1 opens the
        // window.
        ASSERT_TRUE(game.runUntil([] { return level().IsAttempt(); }, 1));
        game.down(*findTapTarget("RELOAD_Button").point, 1);
        game.up(1);
        ASSERT_TRUE(level().pause);
        game.up();
        // The sounds are dropped once the level is paused and finger 0 is up, so a single shot in
        // the next second is one fired behind the window.
        game.takeSounds();
        game.run(1);
        EXPECT_EQ(heard("hoot"), 0);
    }
}

TEST_F(BonusWeapons, TheCannonFiresOnReleaseAndItsBlastTakesGroupsAndBarrels) {
    startWith("cannon",
              fmt::format("{}, {}, {}, {}", dummyAt(0, 20), dummyAt(-1.5f, 21), dummyAt(0, 26), dummyAt(0, 33)),
              R"("props": [{"kind": "barrel", "at": [0, 22.6]}, {"kind": "barrel", "at": [0, 25]}],)");
    leaveCover();
    // Released before the cannon is up: this lowers it again without a shot.
    game.up();
    game.run(1);
    EXPECT_EQ(heard("Shoot_canon"), 0) << "it was not up yet";

    raise();
    aimAt({0, 0, 20});
    EXPECT_FALSE(level().IsAttempt());
    game.up();
    // A tap right after the release must not fire a second ball, so exactly one shot may be heard.
    game.tapAt({0.5f, 0.5f});
    EXPECT_EQ(heard("Shoot_canon"), 1);
    ASSERT_TRUE(game.runUntil([] { return level().CountKillEnemy() > 0; }, 1));
    // The ball bursts at z 20 and fells the dummies at 20 and 21 together. The barrels at 22.6 and
    // 25 then carry the blast on to the one at 26, while the one at 33 is left standing.
    EXPECT_EQ(level().CountKillEnemy(), 2);
    game.run(1.5f);
    EXPECT_EQ(level().CountKillEnemy(), 3) << "by the second barrel";
}

TEST_F(BonusWeapons, TheCannonsBlastSparesPassersBy) {
    startWith("cannon", R"({"kind": "passerBy", "at": [1, 20]}, )" + dummyAt(0, 20) + "," + dummyAt(0, 33));
    const Ref<Object> passerBy = figure(0);
    raise();
    aimAt({0, 0, 20});
    game.up();
    ASSERT_TRUE(game.runUntil([] { return level().CountKillEnemy() > 0; }, 1));
    // Kinematic hips mean that his body was not handed over to physics: he still stands, though
    // only one unit from the target.
    EXPECT_TRUE(passerBy->descendant("Hips").get<Body>().kinematic);
}

TEST_F(BonusWeapons, ABossTakesABlastOnceAndKeepsHisGun) {
    // The run has one point, his own place, so he stays there after the alarm. With 1000 health he
    // survives the hit and the loss can be measured.
    startWith("cannon", R"({"kind": "boss", "at": [0, 22], "run": [[0, 22]]})", R"("bossHealth": 1000,)");
    raise();
    aimAt(partOf(0, "Spine"));
    game.up();
    game.run(0.8f);
    // The blast may count only once, however much of him it reaches. The gun's holder is still
    // kinematic afterwards, so he has not dropped it.
    EXPECT_EQ(human(0).MaxHP - human(0).CurrHP, 2 * hero().GetDamagePower());
    EXPECT_TRUE(human(0).effectShot->object().parent()->get<Body>().kinematic);
}

TEST_F(BonusWeapons, TheGatlingFiresWhileHeldAndItsCrankRunsOnToItsRest) {
    startWith("gatling", dummyAt(-3, 25));
    const auto& gatling = weapon<GatlingWeapon>();
    raise();
    game.takeSounds();
    game.run(2);
    // Two seconds hold 2 / fireDelay shots. The margin of three allows for the first and the last
    // one falling just inside or outside.
    EXPECT_NEAR(heard("Shoot_Combat"), 2 / gatling.fireDelay, 3);

    game.up();
    game.run(2);
    EXPECT_EQ(heard("Shoot_Combat"), 0);
    // The crank may stop up to 12 degrees from its zero turn. The same rotation half a second
    // later proves that it has stopped and is not just passing by.
    const Quat resting = gatling.parts.rotHand->localRotation();
    EXPECT_LT(angleBetween(resting, Quat{}), 12);
    game.run(0.5f);
    EXPECT_EQ(gatling.parts.rotHand->localRotation(), resting);
}

TEST_F(BonusWeapons, AGatlingBulletGoesThroughBanditsButNotThroughWalls) {
    const std::string figures = fmt::format("{}, {}, {}", dummyAt(0, 20), dummyAt(0, 21), dummyAt(0, 24));
    startWith("gatling", figures,
              R"("enemyHealth": 900, "pieces": [{"kind": "shed", "at": [0, 23], "size": [3, 3, 1]}],)");
    // Without spread each bullet follows the line of aim, through the bandits at 20 and 21 to the
    // shed at 23. The third stands behind it at 24 and must keep his full 900.
    weapon().shotRndAngle = 0;
    raise();
    aimAt(partOf(1, "Hips"));
    game.run(0.3f);
    EXPECT_LT(human(0).CurrHP, 900);
    EXPECT_LT(human(1).CurrHP, 900);
    EXPECT_EQ(human(2).CurrHP, 900);
}

TEST_F(BonusWeapons, TheRevolversAlternateAndReloadAfterTheLastBullet) {
    startWith("revolvers", dummyAt(-3, 25));
    auto& pistols = weapon<PistolsWeapon>();
    std::string order;
    auto& animator = pistols.object().getInChildren<Animator>();
    animator.on("ShootRight").bind(pistols, [&](PistolsWeapon&) { order += 'R'; });
    animator.on("ShootLeft").bind(pistols, [&](PistolsWeapon&) { order += 'L'; });
    raise();
    ASSERT_TRUE(game.runUntil([&] { return pistols.state() == State::Reload; }, 4));
    // Twelve shots, right hand first, and the reload starts by itself while the finger is still
    // down.
    EXPECT_EQ(order, "RLRLRLRLRLRL");
    EXPECT_EQ(stripWidth(), 0);

    game.up();
    // At 1.3 seconds after the release the hero is back but the bar still runs and the button is
    // away. Another 0.3 seconds complete the reload, and the strip is full again at 60 units a
    // bullet.
    game.run(1.3f);
    EXPECT_TRUE(heroShows());
    EXPECT_TRUE(level().MainUI->reloadBar->active());
    EXPECT_FALSE(canTap("HELPER/button"));
    game.run(0.3f);
    EXPECT_EQ(stripWidth(), 60 * pistols.bullets);
    raise();
    EXPECT_TRUE(game.runUntil([&] { return pistols.bulletsLeft() < pistols.bullets; }, 0.5f));
}

TEST_F(BonusWeapons, AReloadThatEndsAfterTheLevelLeavesTheFireButtonHidden) {
    startWith("revolvers");
    // The reload is started by hand and the level ended before it is over. Three seconds let it
    // finish, and its end must clear the reload flag without bringing back the fire button.
    weapon().ChangeGunState(State::Reload);
    level().skipLevelRewards();
    game.run(3);
    EXPECT_FALSE(rig().IsReloadAmo);
    EXPECT_FALSE(rig().Helper().active());
}

TEST_F(BonusWeapons, AHeroWhoFallsAtHisGunFiresAgainAfterAContinue) {
    for (const char* type : {"gatling", "revolvers"}) {
        SCOPED_TRACE(type);
        startWith(type, dummyAt(-3, 25));
        raise();
        game.run(0.3f);
        // The hero is struck until he falls, with the finger still on the trigger. It lifts only
        // after his death, so the weapon has to be put away without the usual release.
        while (!hero().HeroDead)
            hero().setDamage(0, {0, 1, 25}, false, true);
        game.up();
        game.tapWhenReady("CONTINUE_AD_Button");
        // The hero must be visible again before the advertisement is finished, not only once the
        // play resumes.
        EXPECT_TRUE(heroShows());
        game.tapWhenReady("Advert/Finish");
        raise();
        game.takeSounds();
        game.run(0.6f);
        EXPECT_GE(heard("hoot"), 2);
        game.up();
    }
}

} // namespace
} // namespace dustmark
