/*
 * Checks what a hit does: which objects the shot ignores, how the body part, a shield, a critical
 * hit or a blast changes the damage, and which deaths win, lose or merely count. Shots made with
 * fireAt travel through the scene and can meet something on the way, while addDamage and
 * addDamageExplosuv give the damage straight to one figure. Many cases set a figure's health
 * first, so that the expected loss can be worked out exactly.
 */
#include "engine/animation/animator.h"
#include "game/combat/civil_base.h"
#include "game/combat/shot_filter.h"
#include "game/core/static_setting.h"
#include "game/ui/main_ui.h"
#include "support/range_fixture.h"

#include <set>

namespace dustmark {
namespace {

class Shot : public RangeTest {
protected:
    // Half the damage power rounded up, so a power of 95 gives 48.
    static int bodyDamage() { return (hero().GetDamagePower() + 1) / 2; }
};

const std::string dummy = R"({"kind": "bandit", "at": [0, 25], "holdsFire": true, "health": "standard"})";

TEST_F(Shot, TheFilterGoesByNameAndTag) {
    // The name collider is ignored but collider_2 is not, and Hat_Mesh is ignored or hit depending
    // on its tag alone.
    const struct {
        const char *name, *tag;
        bool ignored;
    } cases[] = {{"collider", "", true},   {"collider_2", "", false},      {"killBoxExplosiv", "", true},
                 {"saveArea 1", "", true}, {"Escape_Zone", "", true},      {"Riffle_3", "human", true},
                 {"riffle", "", false},    {"Hat_Mesh", "Untagged", true}, {"Hat_Mesh", "human", false}};
    for (const auto& [name, tag, ignored] : cases) {
        Object& object = createObject(name);
        object.tag = tag;
        EXPECT_EQ(shotIgnores(object), ignored) << name << " " << tag;
    }
}

TEST_F(Shot, TheBodyTakesHalfOnceAndTheHeadAll) {
    start(dummy);
    const int damage = hero().GetDamagePower();
    // Leaves exactly one head shot after a body shot: with a power of 95 he starts at 143, drops
    // to 95 and then to 0.
    human(0).CurrHP = human(0).MaxHP = damage + bodyDamage();
    const Ref<Object> hat = human(0).hatObj;

    fireAt(partOf(0, "Spine"));
    EXPECT_EQ(human(0).CurrHP, damage);
    EXPECT_TRUE(showsText(std::to_string(bodyDamage())));
    EXPECT_FALSE(hat->isInside(figure(0)));
    game.run(2);
    // By now the hat may be destroyed or lie on the ground; either will do, so the Ref is tested
    // before its position is read.
    EXPECT_TRUE(!hat || hat->position().y < 0.6f);

    const Ref<Object> head = figure(0).descendant("head");
    fireAt(partOf(0, "head"));
    EXPECT_TRUE(human(0).IsDead);
    EXPECT_EQ(level().HeadShotCount(), 1);
    EXPECT_EQ(level().CountKillEnemy(), 1);
    EXPECT_EQ(level().CurrLevelScoreLeaderBoard, human(0).MaxHP);
    EXPECT_TRUE(game.runUntil([&] { return head->position().y < 0.6f; }, 2));
}

TEST_F(Shot, PassesThroughFiguresButNotThroughWalls) {
    start(dummy + R"(, {"kind": "bandit", "at": [0, 26], "holdsFire": true},
                       {"kind": "bandit", "at": [0, 44], "holdsFire": true})");
    // The second bandit stands right behind the first, so one shot at him has to wound both.
    fireAt(partOf(1, "Spine"));
    EXPECT_LT(human(0).CurrHP, human(0).MaxHP);
    EXPECT_LT(human(1).CurrHP, human(1).MaxHP);

    fireAt(partOf(2, "head"));
    EXPECT_EQ(human(2).CurrHP, human(2).MaxHP);
    // The explosion lies in front of the third bandit at 44, which shows that the shot ended on
    // the way to him.
    EXPECT_LT(getObject("Bullet_Explosion_Fire").position().z, 40);
}

TEST_F(Shot, AShieldHalvesHealthStopsTheRayAndGuardsTheHeadOnce) {
    start(dummy + R"(, {"kind": "bandit", "at": [0, 26], "holdsFire": true})");
    human(0).DefenseEnable = true;
    human(0).CurrHP = human(0).MaxHP = 300;
    Object& shield = figure(0).addChild("shield_Brake", {0, 1.2f, 0.6f});
    shield.tag = "human";
    shield.add<Collider>(BoxShape{{1, 2, 0.1f}});

    fireAt(partOf(1, "Spine"));
    // Losing the shield halves the health, 300 to 150, and the bullet then takes body damage from
    // that: 102 at a power of 95.
    EXPECT_EQ(human(0).CurrHP, 150 - bodyDamage());
    EXPECT_FALSE(human(0).DefenseEnable);
    EXPECT_EQ(human(1).CurrHP, human(1).MaxHP);
}

TEST_F(Shot, AWoundedBanditEndsUprightThoughHeTurnsWhileHeWobbles) {
    start(dummy);
    human(0).CurrHP = human(0).MaxHP = 5000;
    for (int wound = 0; wound < 8; ++wound) {
        const int health = human(0).CurrHP;
        fireAt(partOf(0, "Spine"));
        ASSERT_LT(human(0).CurrHP, health);
        // Turns him in the middle of the wobble, so a wobble that relies on the angles from its
        // start would leave him tilted.
        figure(0).setAngles({0, 180, 0});
        game.run(1);
        EXPECT_NEAR(signedDegrees(figure(0).angles().x), 0, 0.1f);
    }
}

TEST_F(Shot, ABlastKillsBanditsButOnlyWoundsTheBoss) {
    start(dummy + R"(, {"kind": "boss", "at": [2, 25]})", R"("bossHealth": 3600,)");
    Human& boss = human(1);
    EXPECT_LE(human(0).MaxHP, StaticSetting::GetFullDamage());
    // Stops the test at once if the power changes, since the health expected below holds for 95
    // only.
    ASSERT_EQ(hero().GetDamagePower(), 95);
    EXPECT_EQ(boss.MaxHP, 2070);

    human(0).addDamageExplosuv(false);
    boss.addDamageExplosuv(false);
    EXPECT_TRUE(human(0).IsDead);
    // The first blast cuts the boss to 1000 whatever he had; the next takes just the damage power,
    // leaving 905, and one with true finishes him.
    EXPECT_EQ(boss.CurrHP, 1000);
    game.run(0.3f);
    boss.addDamageExplosuv(false);
    EXPECT_EQ(boss.CurrHP, 1000 - hero().GetDamagePower());
    boss.addDamageExplosuv(true);
    EXPECT_TRUE(level().TargetDead);
}

TEST_F(Shot, LoweringHealthEndsEvenWhenLevelsAddNone) {
    start(dummy + R"(, {"kind": "boss", "at": [2, 25]})");
    // A step of 0 or less can never bring health down, so lowering must give up and keep 500. A
    // step of 900 is more than he has, and the result stops at 1.
    for (const auto& [perLevel, expected] : {std::pair{0, 500}, std::pair{-10, 500}, std::pair{900, 1}}) {
        for (EnemyDataLevelHpSystem& entry : level().LevelHpSystem().AllTypes)
            entry = {.TypeEnemy = entry.TypeEnemy, .StartHp = 500, .AddHpForOneLevel = perLevel};
        level().saveGame();
        // The new table reaches the figures when the level loads, so it is saved first and then
        // the level is loaded again.
        game.load("range_1");
        game.tick();
        EXPECT_EQ(human(0).MaxHP, expected) << perLevel;
    }
}

TEST_F(Shot, APasserByMayDieButACivilianMayNot) {
    start(R"({"kind": "passerBy", "at": [-2, 25]}, {"kind": "civilian", "at": [2, 25]})");
    fireAt(partOf(0, "head"));
    EXPECT_TRUE(figure(0).get<CivilBase>().isDead());
    EXPECT_EQ(level().HeadShotCount(), 1);
    game.run(1);
    EXPECT_FALSE(level().LevelEnd());

    human(1).CurrHP = 1;
    fireAt(partOf(1, "Spine"));
    EXPECT_TRUE(game.runUntil([] { return level().MainUI->loseWindows->active(); }));
}

TEST_F(Shot, WinningWithTheLastBulletLeavesTheFireButtonHidden) {
    start(R"({"kind": "target", "at": [0, 25], "run": [[0, 25], [0, 26]], "halt": 999})");
    // HasFailure ends the loop when a check inside fireIntoTheAir fails; otherwise bullets that
    // stop going down would keep it running for ever.
    while (hero().bulletsLeft() > 1 && !HasFailure())
        fireIntoTheAir();
    human(0).CurrHP = 1;
    game.run(1);
    fireAt(partOf(0, "Spine"));
    // Waits well past the win, so that a late return of the button would be caught.
    game.run(6);
    EXPECT_TRUE(level().LevelWIN);
    EXPECT_FALSE(rig().Helper().active());
}

TEST_F(Shot, AKillThroughTheHatThrowsTheManAndLeavesTheHatInSight) {
    start(dummy);
    const Ref<Object> hat = human(0).hatObj, head = figure(0).descendant("head");
    human(0).addDamage(hitOn(0, "Hat_Mesh"), {0, 5, 0}, 999);
    game.run(0.5f);
    // A hit on the hat counts as a head shot.
    EXPECT_EQ(level().HeadShotCount(), 1);
    EXPECT_GT(head->position().z, 26);
    EXPECT_LT(distance(hat->position(), Vec3{0, 2, 25}), 4);
}

TEST_F(Shot, ACriticalHitAddsAQuarterBeforeTheBodyHalvesIt) {
    start(dummy);
    level().CurrSkinRiffle = 11;
    std::set<int> losses;
    // Critical hits come by chance, so he is hit until both losses have turned up, 200 times at
    // most.
    for (int hits = 0; hits < 200 && losses.size() < 2; ++hits) {
        human(0).CurrHP = human(0).MaxHP = 500;
        human(0).addDamage(hitOn(0, "Spine"), {}, 100);
        losses.insert(500 - human(0).CurrHP);
        game.run(0.25f);
    }
    // A plain 100 is halved to 50. A critical one becomes 125 first, and half of that, 62.5, is
    // rounded up to 63.
    EXPECT_THAT(losses, testing::ElementsAre(50, 63));
}

} // namespace
} // namespace dustmark
