/*
 * Checks the visual aids of a fight: health bars, the timers that warn of enemy fire, and tracers,
 * and also that a first press without a connection pauses the level. The fixture's bandit holds
 * his fire, so the tests themselves decide when health changes. They step the game by fractions of
 * a second to catch an effect before, during and after its run.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/combat/indicators/floating_markers.h"
#include "game/combat/indicators/health_bar2.h"
#include "game/combat/indicators/timer_hero_hit_bar.h"
#include "game/combat/tracers.h"
#include "game/ui/main_ui.h"
#include "platform/service_settings.h"
#include "support/range_fixture.h"

namespace dustmark {
namespace {

class Indicators : public RangeTest {
protected:
    Indicators() { start(R"({"kind": "bandit", "at": [0, 25], "holdsFire": true})", R"("timeToDamage": 2,)"); }
};

TEST_F(Indicators, AHealthBarsShadowWaitsAndThenDrains) {
    HealthBar2& bar = *human(0).GetHealthBar();
    EXPECT_FALSE(bar.progressBarBody->active());
    bar.SetHealthAmount(0.4f, true);
    game.run(0.15f);
    EXPECT_TRUE(bar.progressBarBody->active());
    EXPECT_FLOAT_EQ(bar.barMain->localScale().x, 0.4f);
    EXPECT_EQ(bar.barShadow->localScale().x, 1);
    game.run(0.35f);
    // Half a second after the change the shadow is midway between 1 and 0.4, which is 0.7.
    EXPECT_NEAR(bar.barShadow->localScale().x, 0.7f, 0.04f);
    game.run(1);
    EXPECT_FLOAT_EQ(bar.barShadow->localScale().x, 0.4f);
}

TEST_F(Indicators, BothTimerBarsFollowTheEnemyFireTimer) {
    const auto& plain = level().MainUI->scope->child("TimeLeft").get<TimerHeroHitBar>();
    const auto& eye = level().MainUI->object().getInChildren<TimerHeroHitBarNew>();

    leaveCover();
    // The first time out of cover starts no timer; it takes a second exit, below, to set the bars
    // going.
    EXPECT_FALSE(eye.running());
    EXPECT_EQ(plain.rectTransform->size().x, 0);
    game.up();
    leaveCover();
    ASSERT_TRUE(game.runUntil([] { return hero().TimerToDamageHeroInner <= 1; }));
    // The level's timeToDamage is 2, so with 1 second left both bars stand at half.
    EXPECT_NEAR(eye._image->fillAmount, 0.5f, 0.03f);
    EXPECT_NEAR(plain.rectTransform->size().x, plain.maxSize / 2, 10);
    EXPECT_FALSE(eye._ray->active());
    game.run(1.1f);
    EXPECT_TRUE(eye._ray->active());
}

TEST_F(Indicators, ASnipersTracerStopsAtTheCover) {
    const Ref<Object> tracer = instantiate(loadTemplate("VFX/sniper_bullet_trail"), {0, 2, 25}, {});
    Object& point = getObject("targetForShot").child("hit");
    tracer->get<BulletTrailEffectSniper>().setVector(point);
    ASSERT_TRUE(game.runUntil([] { return findObject("B_enemy"); }, 0.5f));
    game.run(0.1f);
    EXPECT_LT(distance(tracer->position(), point.position()), 1);
    game.run(0.15f);
    // The Ref turns false once the tracer is destroyed, so this checks that it removes itself.
    EXPECT_FALSE(tracer);
}

TEST_F(Indicators, AnOldStyleTracerBurstsAtAColPointWithoutAWall) {
    auto& tracer = instantiate(loadTemplate("VFX/sniper_bullet_trail"), {0, 30, 25}, {}).get<BulletTrailEffectSniper>();
    Object& point = createObject("col");
    point.setPosition({0, 30, 5});
    // With this flag the burst comes at the point itself, even up here at height 30 with no wall
    // to hit.
    tracer._oldLogic = true;
    tracer.setVector(point);
    ASSERT_TRUE(game.runUntil([] { return findObject("B_enemy"); }, 0.5f));
    EXPECT_LT(distance(getObject("B_enemy").position(), point.position()), 0.01f);
}

TEST_F(Indicators, TheFirstPressNeedsAConnection) {
    serviceSettings().online = false;
    game.tap("HELPER/button");
    EXPECT_TRUE(level().pause);
    EXPECT_FALSE(rig().StartToShot);
}

TEST_F(Indicators, APlainBarShowsAWoundedBanditForTwoSecondsAndFacesTheCamera) {
    Object& strip = createObject("Strip");
    const auto& renderer = strip.add<MeshRenderer>();
    auto& bar = strip.add<HealthBar>();
    bar.setEnemy(human(0));
    Object& sign = createObject("Sign");
    sign.add<CameraFacingBarBeh>();
    game.tick();
    EXPECT_FALSE(renderer.running());
    EXPECT_LT(angleBetween(sign.forward(), Camera::main()->object().forward()), 0.1f);

    // Raising the maximum makes him count as wounded without a hit: a quarter of his health is
    // left, so the fill is 0.25.
    human(0).MaxHP = 4 * human(0).CurrHP;
    game.run(1.8f);
    EXPECT_TRUE(renderer.running());
    EXPECT_FLOAT_EQ(strip.get<MeshRenderer>().material().fill, 0.25f);
    game.run(0.3f);
    EXPECT_FALSE(strip.active());
    // Switches the strip on again and restarts its two seconds, so it still shows after 1.8.
    bar.hideBegin();
    game.run(1.8f);
    EXPECT_TRUE(strip.active());
}

} // namespace
} // namespace dustmark
