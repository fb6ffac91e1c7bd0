/*
 * Describes two enumerations for storage, each built on first use and then shared; the names stand
 * in the same order as the enumerators in the header.
 */
#include "game/core/game_types.h"

#include "engine/storage/fields.h"

namespace dustmark {

const StoredType& storedType(TypeUpgradeEnum) {
    static const StoredType type = enumType("NewUpgradeBtnUi+TypeUpgradeEnum", {"none", "rewBonus", "fortuneCrit"});
    return type;
}

const StoredType& storedType(ShakeType) {
    static const StoredType type = enumType(
        "ShakeType", {"Hero_gun_shoot", "Explosion", "ScopeUI", "Hero_hit", "Cannon_shot", "HeroHitShooter", "empty"});
    return type;
}

} // namespace dustmark
