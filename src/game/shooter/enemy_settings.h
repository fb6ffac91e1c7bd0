#pragma once

#include "engine/storage/record.h"

namespace dustmark {

/// How an enemy of the shooter moves, senses and attacks. Speeds are per second and angles in degrees.
struct EnemySettings {
    enum class EnemyTypes { Pistol, Rifle, Bomber, Axe, Stone };
    enum class ShotTypes { Single, ThreeFanned, ThreeInARow, SingleSniper };
    enum class IdleLogic { Wait, Walk };

    EnemyTypes enemyType = EnemyTypes::Pistol;
    ShotTypes shotType = ShotTypes::Single;
    IdleLogic idleLogic = IdleLogic::Wait;
    /// Those of one pack are alerted together; 0 is no pack.
    int packNumber = 0;
    float health = 100;

    /// He wanders this far from where he began, and rests that long at each point.
    float walkRadius = 2, waitOnPoint = 2;
    float walkSpeed = 1, runSpeed = 2;
    /// The share of a turn that he makes per second on the move; aiming, he turns by degrees.
    float rotationSpeed = 5, aimRotationSpeed = 200;

    /// For sight and hearing, through walls too.
    float sensRadius = 7;
    /// To either side of straight ahead.
    float viewAngle = 140;
    float attackRadius = 20;
    /// Takes the place of `attackRadius` for an axe.
    float hitAxeRadius = 1;

    float damage = 10;
    float fireRate = 1;
    float bulletSpeed = 20;
    float fanAngle = 20;
    int bulletsThreeInARow = 3;
    float fireRateThreeInARow = 3;
    float bombRadius = 2;
    /// A sniper shows his line for about this long. Its width is in hundredths of a unit.
    float aimTime = 2, aimMaxWidth = 20;

    static const StoredType& storedType();
};

const StoredType& storedType(EnemySettings::EnemyTypes);
const StoredType& storedType(EnemySettings::ShotTypes);
const StoredType& storedType(EnemySettings::IdleLogic);

} // namespace dustmark
