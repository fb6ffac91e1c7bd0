/*
 * Lets a bandit fire at the hero and checks what reaches him in and out of cover, how he dies and
 * comes back, and how the health bar, his face and the warning arrow follow. The fixture starts a
 * fresh level with the same bandit for each test. Simulated time passes in the game driver's
 * calls, so snipe can deal several hits between two ticks.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/combat/indicators/hero_indicators.h"
#include "game/ui/main_ui.h"
#include "support/range_fixture.h"

namespace dustmark {
namespace {

class Hero : public RangeTest {
protected:
    Hero() { start(R"({"kind": "bandit", "at": [0, 25], "shotWait": 0.4})", R"("timeToDamage": 1,)"); }

    static bool isHurt() { return hero().health() < hero().GetHealth(); }
    // Costs an eighth of full health although the damage passed is 0, and cover does not stop it.
    static void snipe() { hero().setDamage(0, {0, 1, 25}, false, true); }
};

TEST_F(Hero, CoverStopsBulletsAndGrenadesButNotSnipers) {
    fireIntoTheAir();
    game.run(8);
    // Shows that shots did strike the cover; without it the unhurt check below could pass with a
    // silent bandit.
    EXPECT_GT(heard("Impact_walls"), 0);
    hero().GrenadeBoom(hero().object());
    EXPECT_FALSE(isHurt());
    snipe();
    EXPECT_EQ(hero().health(), hero().GetHealth() - hero().GetHealth() / 8);
}

TEST_F(Hero, StayingOutKillsHimAndAContinueRestoresHim) {
    const int bullets = hero().bulletsLeft();
    const Object& head = hero().object().descendant("head");
    const Vec3 headInCover = head.position();
    fireIntoTheAir();
    leaveCover();
    // The finger stays here until game.up, so RightArrow has to go out at death of itself.
    game.move({0.95f, finger.y});
    game.run(0.6f);
    EXPECT_FALSE(isHurt());
    const auto& strip = level().MainUI->scope->descendant("b1").get<ui::Rect>();
    const float stripAfterAShot = strip.size().x;
    ASSERT_TRUE(game.runUntil([] { return hero().HeroDead; }, 30));
    EXPECT_LE(hero().health(), 5);
    EXPECT_FALSE(level().MainUI->RightArrow->active());
    heard("");
    snipe();
    EXPECT_EQ(heard("Impact_hero"), 0);
    game.up();
    ASSERT_TRUE(game.runUntil([] { return level().MainUI->loseWindows->active(); }));
    EXPECT_LT(head.position().y, headInCover.y - 0.3f);

    game.tapWhenReady("CONTINUE_AD_Button");
    game.tapWhenReady("Advert/Finish");
    game.run(1);
    EXPECT_FALSE(isHurt());
    EXPECT_EQ(hero().bulletsLeft(), bullets);
    EXPECT_GT(strip.size().x, stripAfterAShot);
    EXPECT_TRUE(canTap("OPTIONS_Button"));
    EXPECT_LT(distance(head.position(), headInCover), 0.2f);
    leaveCover();
    EXPECT_TRUE(game.runUntil(isHurt));
}

TEST_F(Hero, TheHealthBarShrinksInEighths) {
    Object& panel = level().MainUI->shotWindows->child("Health");
    const auto& bar = panel.child("bar_base").get<ui::Rect>();
    // The pairs straddle the steps: 80 to 79 costs 50 of width at once, where a width in
    // proportion would lose about 6.
    for (const auto& [health, width] : {std::pair{80, 500}, {79, 450}, {30, 250}, {29, 200}, {10, 150}, {9, 125}}) {
        panel.get<HeroHealBar>().setUIBar(health, 80);
        EXPECT_EQ(bar.size().x, width) << health;
        // Moving by half the lost width keeps the left end still: at 450 the centre goes to -25.
        EXPECT_EQ(bar.anchoredPosition().x, (width - 500) / 2.f) << health;
        EXPECT_EQ(level().MainUI->lastChance->active(), health < 30) << health;
        EXPECT_EQ(bar.object().active(), health >= 10) << health;
    }
}

TEST_F(Hero, DyingInABlinkKeepsHisEyesClosed) {
    level().SwichFace(2);
    game.tick();
    const Material& face = hero().object().descendant("Face").get<MeshRenderer>().material();
    const Vec2 open = face.textureOffset;
    ASSERT_TRUE(game.runUntil([&] { return face.textureOffset != open; }, 6));
    // No tick passes in this loop, so he dies with the blink's closed eyes still on the material.
    while (!hero().HeroDead)
        snipe();
    game.run(6);
    EXPECT_EQ(face.textureOffset, (open - Vec2{0, 0.25f}));
    hero().heroResuraction();
    game.tick();
    EXPECT_EQ(face.textureOffset, open);
}

TEST_F(Hero, AnArrowPointsToAnAlarmedBanditOutsideTheScope) {
    const Object& arrow = level().MainUI->arrows->child(0);
    const auto alpha = [&] { return arrow.get<ui::Group>().alpha; };
    leaveCover();
    aimAt({5, 1, 25});
    // The bandit is outside the scope here too, but not yet alarmed, so no arrow shows.
    EXPECT_EQ(alpha(), 0);
    game.up();
    leaveCover();
    game.run(0.3f);
    EXPECT_EQ(alpha(), 1);
    EXPECT_NEAR(arrow.localAngles().z, 180, 15);
    aimAt({0, 1, 25});
    EXPECT_EQ(alpha(), 0);
}

} // namespace
} // namespace dustmark
