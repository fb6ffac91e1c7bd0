/*
 * Describes EnemySettings and its three enums to the storage layer, by name. The enums have free
 * overloads, chosen by the type of an argument whose value is unused, because an enum cannot hold
 * a static member as the struct does. Each description is built on the first call and kept until
 * the program ends, so the returned references stay valid.
 */
#include "game/shooter/enemy_settings.h"

#include "engine/storage/fields.h"

namespace dustmark {

const StoredType& storedType(EnemySettings::EnemyTypes) {
    // Only names are passed, with no values, so they must stand in the order of the enumerators:
    // Pistol is 0 and Stone is 4. The stored type name says Enemy although the enum is nested in
    // EnemySettings; renaming the C++ type need not touch it.
    static const StoredType type = enumType("Enemy+EnemyTypes", {"Pistol", "Rifle", "Bomber", "Axe", "Stone"});
    return type;
}

const StoredType& storedType(EnemySettings::ShotTypes) {
    static const StoredType type =
        enumType("Enemy+ShotTypes", {"Single", "ThreeFanned", "ThreeInARow", "SingleSniper"});
    return type;
}

const StoredType& storedType(EnemySettings::IdleLogic) {
    static const StoredType type = enumType("Enemy+IdleLogic", {"Wait", "Walk"});
    return type;
}

const StoredType& EnemySettings::storedType() {
    using E = EnemySettings;
    // Lists all the fields of the struct. One that is added there has to be added here as well to
    // become part of the record.
    static const StoredType type = recordType("EnemySettings", {STORED(E, enemyType),
                                                                STORED(E, shotType),
                                                                STORED(E, idleLogic),
                                                                STORED(E, packNumber),
                                                                STORED(E, health),
                                                                STORED(E, walkRadius),
                                                                STORED(E, waitOnPoint),
                                                                STORED(E, walkSpeed),
                                                                STORED(E, runSpeed),
                                                                STORED(E, rotationSpeed),
                                                                STORED(E, aimRotationSpeed),
                                                                STORED(E, sensRadius),
                                                                STORED(E, viewAngle),
                                                                STORED(E, attackRadius),
                                                                STORED(E, hitAxeRadius),
                                                                STORED(E, damage),
                                                                STORED(E, fireRate),
                                                                STORED(E, bulletSpeed),
                                                                STORED(E, fanAngle),
                                                                STORED(E, bulletsThreeInARow),
                                                                STORED(E, fireRateThreeInARow),
                                                                STORED(E, bombRadius),
                                                                STORED(E, aimTime),
                                                                STORED(E, aimMaxWidth)});
    return type;
}

} // namespace dustmark
