#pragma once

#include "engine/scene/template.h"
#include "game/combat/weapons/bonus_weapon.h"

namespace dustmark {

class ParticleSystem;

/// Fires one exploding ball when the finger is lifted.
class CannonWeapon : public MountedWeapon {
public:
    using Times = MountTimes;
    struct Parts : TurningParts {
        Ref<ParticleSystem> firVFX;
        Ref<Object> shootPoint;
        /// The ball, with a `CannonBullet`.
        Template bulletVFX;
    };

    Times times;
    Parts parts;
    /// A shot widens the view by these degrees, and takes that long each way.
    float fovChange = 1;
    float fovChangeTime = 0.1f;

    void ChangeGunState(GunStates state) override;
    void Fire() override;

private:
    void onUpdate() override;
    const Times& swingTimes() const override { return times; }
    const Parts& turningParts() const override { return parts; }

    void kickFieldOfView();

    Tween fovChangeSequence;
};

} // namespace dustmark
