/*
 * Keeps the list of living enemies and passes the hero's actions on to them. AddEnemysToList fills
 * it from the active children, and RemoveEnemyFromList opens the gates once it is empty. Targeting
 * and alerts read the same list.
 */
#include "game/shooter/target_controller.h"

#include "engine/scene/object.h"
#include "game/shooter/enemy.h"
#include "game/shooter/gates.h"
#include "game/shooter/hero_controller_shooter.h"

namespace dustmark {

// Adds to what is already listed, so a second call without ClearEnemy would list the same enemies
// twice.
void TargetController::AddEnemysToList() {
    for (const Object* child : object().childrenView())
        if (Enemy* enemy = child->find<Enemy>(); enemy && child->active())
            enemyList.push_back(enemy);
}

void TargetController::RemoveEnemyFromList(Enemy& enemy) {
    std::erase(enemyList, Ref{enemy});
    if (enemyList.empty())
        Gates::Instance->OpenGates();
}

Ref<Object> TargetController::GetTarget(float maxDist, const HeroControllerShooter& hero) const {
    return nearestEnemy(enemyList, hero.object().position(), maxDist);
}

// This loop and those below walk the live list, so what they call must not remove an enemy from
// it.
void TargetController::HeroShoot() {
    for (const Ref<Enemy>& enemy : enemyList)
        enemy->CheckIfCanHear();
}

void TargetController::EnemyHitCheckIfCanHear(Vec3 hitEnemyPos) {
    for (const Ref<Enemy>& enemy : enemyList)
        enemy->EnemyHitCheckIfCanHear(hitEnemyPos);
}

void TargetController::CheckPackState(int packNumber) {
    if (packNumber == 0)
        return;
    for (const Ref<Enemy>& enemy : enemyList)
        enemy->CheckPackToAtackHero(packNumber);
}

void TargetController::HideHealthBars() {
    for (const Ref<Enemy>& enemy : enemyList)
        enemy->HideHealthBar();
}

void TargetController::ReviveEnemy() {
    for (const Ref<Enemy>& enemy : enemyList)
        enemy->Revive();
}

void TargetController::HeroFirstMove(bool value) {
    for (const Ref<Enemy>& enemy : enemyList)
        enemy->HeroFirstMove = value;
}

// With a limit of 8 and enemies at 9, 6 and 6, the first one at 6 is returned.
Ref<Object> nearestEnemy(const Refs<Enemy>& enemies, Vec3 point, float maxDistance) {
    Ref<Object> nearest;
    float best = 1000; // farther than any level reaches
    for (const Ref<Enemy>& enemy : enemies)
        if (const float away = distance(enemy->object().position(), point); away <= maxDistance && away < best) {
            best = away;
            nearest = enemy->object();
        }
    return nearest;
}

} // namespace dustmark
