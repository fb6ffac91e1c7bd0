/*
 * Queues the remains it is given and removes each one after a delay, by sinking it or by shrinking
 * it. The delay is the same for all, so the front of the queue is always the next one due and
 * `onUpdate` looks no further. A tween then does the removal and destroys the object when it ends.
 */
#include "game/combat/enemy_hide_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

/// The middle of a figure's body, or of anything else's collider.
Vec3 middleOf(const Object& remains) {
    // The first renderer with joints decides. Without one the first collider does, and without
    // that the object's own position.
    for (const MeshRenderer* renderer : remains.allInChildren<MeshRenderer>())
        if (!renderer->joints.empty())
            return renderer->bounds().center();
    const auto* collider = remains.findInChildren<Collider>();
    return collider ? collider->bounds().center() : remains.position();
}

} // namespace

void EnemyHideManager::onStart() {
    EntitiesLocator::Instance().enemyHideManager = this;
}

bool EnemyHideManager::CanAdd() const {
    const GameController& level = *GameController::gameController;
    // With 5 enemies and 5 kills this still holds, as 5 >= 5, until `TargetDead` is set and makes
    // it 5 >= 6.
    return level.CountEnemy() >= level.CountKillEnemy() + (level.TargetDead ? 1 : 0);
}

void EnemyHideManager::AddObject(Object& remains) {
    // Remains that are already waiting keep their first time and are not queued twice.
    if (CanAdd() && std::ranges::find(hideObjects, Ref{remains}, &Queued::remains) == hideObjects.end())
        hideObjects.push_back({time().now, remains});
}

void EnemyHideManager::onUpdate() {
    if (hideEnemyType == HideEnemyTypes::None || hideObjects.empty() ||
        time().now < hideObjects.front().time + hideTimeOut)
        return;
    const Ref<Object> remains = hideObjects.front().remains;
    // The entry leaves the queue before it is tested, so remains destroyed in the meantime cannot
    // block those behind them.
    hideObjects.pop_front();
    if (!remains)
        return;

    // Physics would otherwise go on moving the bodies against the tween.
    for (Body* body : remains->allInChildren<Body>(Inactive::Include))
        body->kinematic = true;
    if (hideEnemyType == HideEnemyTypes::Fall)
        sink(*remains);
    else
        shrink(*remains);
}

void EnemyHideManager::sink(Object& remains) const {
    constexpr float depth = 10;
    tween::moveY(remains, remains.position().y - depth, hideTime).ease(Ease::InQuart).onComplete([&remains] {
        destroy(remains);
    });
}

void EnemyHideManager::shrink(Object& remains) const {
    Object& pivot = createObject("Pivot");
    // Scaling draws an object towards its origin, which may lie away from the body, so a pivot at
    // the middle is scaled instead. It is placed before the remains are attached, since moving it
    // afterwards would carry them along.
    pivot.setPosition(middleOf(remains));
    pivot.setParent(remains.parent());
    remains.setParent(pivot);
    tween::scale(pivot, Vec3{0.00001f}, hideTime).onComplete([&pivot] { destroy(pivot); });
}

} // namespace dustmark
