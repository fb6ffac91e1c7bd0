/*
 * Keeps one arrow per registered enemy and turns it towards that enemy as the camera sees it.
 * AddEnemy() makes the arrow invisible, and the two derived classes decide on each update how
 * opaque it gets: one by whether an alarmed enemy is on the screen, the other by the angle off the
 * bullet's course. Both call hideAll() when their mode is not running, and isArrowShown tells them
 * whether the arrows were in use on the update before.
 */
#include "game/combat/indicators/enemy_arrows.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/combat/camera_controll.h"
#include "game/combat/human.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

bool isOnScreen(Vec3 viewport) {
    // A point behind the camera can still have x and y within the screen, so the depth is tested
    // too.
    return viewport.z > 0 && viewport.x == clamp01(viewport.x) && viewport.y == clamp01(viewport.y);
}

bool deservesArrow(const Human& enemy) {
    const bool runaway =
        enemy.humanBanditType == Human::HumanBanditType::target && GameController::gameController->IsEscapeLevel;
    return enemy.IsAttempt || runaway;
}

} // namespace

void EnemyArrows::HumanArrow::setAlpha(float value) {
    alpha = clamp01(value);
    arrow->get<ui::Group>().alpha = alpha;
}

void EnemyArrows::AddEnemy(Human& enemy) {
    enemys.push_back({enemy, instantiate(loadTemplate("UI/Arrow"), object())});
    enemys.back().setAlpha(0);
}

void EnemyArrows::RemoveEnemy(Human& enemy) {
    const auto entry = std::ranges::find(enemys, Ref<Human>{enemy}, &HumanArrow::enemy);
    if (entry == enemys.end())
        return;
    destroy(entry->arrow);
    enemys.erase(entry);
}

Vec3 EnemyArrows::lineTo(const HumanArrow& entry) const {
    return entry.enemy->object().position() + axis::up - mainCamera->object().position();
}

void EnemyArrows::turn(HumanArrow& entry, bool smoothly) const {
    const Vec3 way = inverse(mainCamera->object().rotation()) * lineTo(entry);
    // In the camera's space an enemy straight to the right gives 0 degrees, the way the template
    // is drawn, and one straight above gives 90.
    const Quat target = euler(0, 0, degrees(std::atan2(way.y, way.x)));
    entry.arrow->setLocalRotation(slerp(entry.arrow->localRotation(), target, smoothly ? 4 * time().realDelta : 1));
}

void EnemyArrows::hideAll() {
    // The exchange makes repeated calls cheap: the arrows are cleared once after each use.
    if (std::exchange(isArrowShown, false))
        for (HumanArrow& entry : enemys)
            entry.setAlpha(0);
}

void ArrowUISniperMod::onStart() {
    mainCamera = Camera::main();
}

void ArrowUISniperMod::onUpdate() {
    const Ref<CameraControll> rig = GameController::gameController->CameraController();
    if (!rig || !mainCamera || rig->OperState != CameraControll::StateOperType::aiming) {
        hideAll();
        return;
    }
    for (HumanArrow& entry : enemys) {
        if (!deservesArrow(*entry.enemy))
            continue;
        // An invisible arrow jumps to its direction, so that it does not swing in from an old one
        // while it appears.
        turn(entry, isArrowShown && entry.alpha != 0);
        const bool seen = isOnScreen(mainCamera->worldToViewport(entry.enemy->object().position()));
        // A change of 5 per second is a full fade in 0.2 seconds, in real time, so slow motion
        // does not stretch it.
        entry.setAlpha(entry.alpha + (seen ? -5 : 5) * time().realDelta);
    }
    isArrowShown = true;
}

void ArrowsUI::SetCamera(Camera& bulletCamera, SlowmoBulletFlyController& controller) {
    mainCamera = bulletCamera;
    slowmoBulletFlyController = controller;
}

void ArrowsUI::onUpdate() {
    if (!slowmoBulletFlyController || !slowmoBulletFlyController->IsStarted()) {
        hideAll();
        return;
    }
    for (HumanArrow& entry : enemys) {
        turn(entry, isArrowShown);
        const float offCourse = angleBetween(mainCamera->object().forward(), lineTo(entry));
        // Nothing shows below 23 degrees. There the alpha starts at 2.3 - 1.5 = 0.8, and it is
        // full from 25 degrees on.
        entry.setAlpha(offCourse < 23 ? 0 : 0.1f * offCourse - 1.5f);
    }
    isArrowShown = true;
}

} // namespace dustmark
