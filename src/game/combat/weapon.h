#pragma once

namespace dustmark {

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
