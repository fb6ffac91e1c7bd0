#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace dustmark {

class Enemy;
class HeroControllerShooter;

/// The registry of a level's living enemies, who are its children. It passes alerts on to all of them.
class TargetController : public Component {
public:
    static inline Ref<TargetController> Instance;

    const Refs<Enemy>& EnemyList() const { return enemyList; }
    void AddEnemysToList();
    void ClearEnemy() { enemyList.clear(); }
    /// With the last one, the gates begin to open.
    void RemoveEnemyFromList(Enemy& enemy);

    /// The nearest enemy within `maxDist`; empty when there is none.
    Ref<Object> GetTarget(float maxDist, const HeroControllerShooter& hero) const;

    void HeroShoot();
    void EnemyHitCheckIfCanHear(Vec3 hitEnemyPos);
    /// Pack 0 is no pack.
    void CheckPackState(int packNumber);
    void HideHealthBars();
    void ReviveEnemy();
    void HeroFirstMove(bool value);

private:
    void onCreate() override { Instance = *this; }

    Refs<Enemy> enemyList;
};

/// Of those at the same distance, the first; never one 1000 units away or more.
Ref<Object> nearestEnemy(const Refs<Enemy>& enemies, Vec3 point, float maxDistance);

} // namespace dustmark
