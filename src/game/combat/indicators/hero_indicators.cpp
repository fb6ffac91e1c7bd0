/*
 * Turns hits on the hero into HUD signs: a health bar in steps, an arrow towards the shooter and a
 * crack in the glass. Health becomes a table width, and world points go through the main camera to
 * a screen angle or place. The arrow's tween lives on between calls, so a new hit or a disable has
 * to cut it short.
 */
#include "game/combat/indicators/hero_indicators.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/combat/sound_controll.h"
#include "game/core/entities_locator.h"
#include "game/ui/main_ui.h"

namespace dustmark {

void HeroHealBar::setUIBar(int currHP, int maxHP) {
    constexpr std::array<float, 9> widthByEighths{125, 150, 200, 250, 300, 350, 400, 450, 500};
    Object* base = object().findChild("bar_base");
    if (!base)
        return;

    // 30 of 100 health gives 240 / 100 = 2, so the bar is 200 wide and sits at (200 - 500) / 2 =
    // -150, which keeps its left end still if the pivot is central. The max prevents a division by
    // zero, and the clamp keeps the index inside the table.
    const int eighths = std::clamp(8 * currHP / std::max(maxHP, 1), 0, 8);
    const float width = widthByEighths[eighths];
    auto& rect = base->get<ui::Rect>();
    rect.setSize({width, rect.size().y});
    rect.setAnchoredPosition({(width - widthByEighths.back()) / 2, rect.anchoredPosition().y});

    if (eighths == 2)
        EntitiesLocator::Instance().mainUI->lastChance->setActive(true);
    // Only enabledBar undoes the empty look.
    if (eighths == 0)
        showAsEmpty(true);
}

void HeroHealBar::enabledBar() {
    showAsEmpty(false);
}

void HeroHealBar::showAsEmpty(bool empty) {
    object().child("bar_base").setActive(!empty);
    object().child("bar_kill").get<ui::Image>().setEnabled(empty);
}

ui::Group& HitBarUI::arrowGroup() const {
    return object().child(0).get<ui::Group>();
}

void HitBarUI::onStart() {
    // A hit may already have started the arrow, and its fade must not be reset.
    if (!arrowSequence)
        arrowGroup().alpha = 0;
}

void HitBarUI::onDisable() {
    // A killed sequence never reaches its own fade-out, so the arrow is hidden by hand.
    arrowSequence.kill();
    arrowGroup().alpha = 0;
}

void HitBarUI::Hit(Vec3 enemy) {
    constexpr float fadeSeconds = 0.3f, shownSeconds = 1.3f;
    arrowSequence.kill();
    turnTo(enemy, 1);
    // The enemy's point is fixed but the view moves, so the angle is worked out anew each time; a
    // frame of 0.02 s closes 8% of the gap.
    const auto follow = [this, enemy](float) { turnTo(enemy, time().delta * 4); };
    arrowSequence = tween::sequence(*this)
                        .insert(0, tween::fade(arrowGroup(), 1, fadeSeconds))
                        .insert(0, tween::value(*this, 0.f, 1.f, shownSeconds, follow))
                        .insert(shownSeconds, tween::fade(arrowGroup(), 0, fadeSeconds));
}

void HitBarUI::turnTo(Vec3 enemy, float share) {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    const Vec2 way = Vec2{camera->worldToScreen(enemy)} - screenSize() / 2.f;
    Object& arrow = object().child(0);
    arrow.setLocalRotation(slerp(arrow.localRotation(), euler(0, 0, degrees(std::atan2(way.y, way.x))), share));
}

void HoleShot::SetHole(Vec3 point) {
    constexpr float farthest = 500;
    const Vec2 hud = EntitiesLocator::Instance().mainUI->object().get<ui::Rect>().size();
    // A viewport x of 0.9 on a HUD 1920 wide gives 0.4 * 1920 = 768 from the centre, which is held
    // to 500.
    const Vec2 place = (Vec2{Camera::main()->worldToViewport(point)} - 0.5f) * hud;
    object().get<ui::Rect>().setAnchoredPosition({std::clamp(place.x, -farthest, farthest), place.y});
    object().rotate({0, 0, rng().range(0, 360)});
    object().get<Animator>().playFrom("Glass_hole", 0);
    SoundControll::sound->playSound("sound/Impact_hero/bullet_impact_glass", 1, 0, {}, 0.75f);
}

} // namespace dustmark
