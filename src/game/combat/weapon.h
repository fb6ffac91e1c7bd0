#pragma once

#include "game/core/game_types.h"

namespace dustmark {

/// Whether the hero fights such a level with an `IWeapon` in place of his rifle.
constexpr bool isWeaponLevel(GameTypes type) {
    return type == GameTypes::Gatling || type == GameTypes::Cannon || type == GameTypes::Pistol;
}

/// Whether he fights it with the rifle that the player has chosen.
constexpr bool isRifleLevel(GameTypes type) {
    return type == GameTypes::Sniper || type == GameTypes::SlowBullet;
}

/// A bonus weapon, as the hero and the aim rig drive it. A component among the children of the hero's parent.
class IWeapon {
public:
    enum class GunStates { Idle, ToAim, Fire, ToIdle, Reload };

    /// `ToAim` raises the weapon and `ToIdle` lowers it.
    virtual void ChangeGunState(GunStates state) = 0;
    virtual void Fire() = 0;

protected:
    ~IWeapon() = default;
};

} // namespace dustmark
