#pragma once

#include "engine/storage/record.h"

// The enumerations that the save, the tuning and the rules of several modes share.
namespace dustmark {

/// The kind of a level scene of the sniper family.
enum class GameTypes { Sniper, Bonus, Gatling, Cannon, Pistol, SlowBullet };

/// The kinds of flying reward icon, as flags.
enum class CurrencyType {
    Unknown = 0,
    Cash = 1,
    Gold = 2,
    CharCard1 = 4,
    CharCard2 = 8,
    CharCard3 = 16,
    CharCardAll = 32
};

/// The two upgrades that the lobby sells for gold.
enum class TypeUpgradeEnum { none, rewBonus, fortuneCrit };
const StoredType& storedType(TypeUpgradeEnum);

/// Picks a template of the view's shakes.
enum class ShakeType { Hero_gun_shoot, Explosion, ScopeUI, Hero_hit, Cannon_shot, HeroHitShooter, empty };
const StoredType& storedType(ShakeType);

} // namespace dustmark
