#pragma once

#include "game/combat/weapons/bonus_weapon.h"

namespace dustmark {

class ParticleSystem;

/// The cranked machine gun, which fires for as long as the finger is down.
class GatlingWeapon : public MountedWeapon {
public:
    struct Times : MountTimes {
        /// Seconds before a lowered gun swings back.
        float handWait = 0.2f;
    };
    struct Parts : TurningParts {
        /// The crank, the hand on it, and the barrels.
        Ref<Object> rotHand, hand, barrel;
        Ref<ParticleSystem> firVFX;
        Ref<Object> shootPoint;
        /// Where the camera is while the gun is aimed.
        Ref<Object> camEndPoint;
    };

    Times times;
    Parts parts;
    /// Top speeds, in degrees a frame. At 12 or more the crank could skip its resting place.
    float handSpeed = 1;
    float barrelsSpeed = 1;

    void ChangeGunState(GunStates state) override;
    void Fire() override;
    /// An animation event that this gun has no use for.
    void ReloadAnimEnd() {}

private:
    void onUpdate() override;
    const Times& swingTimes() const override { return times; }
    const Parts& turningParts() const override { return parts; }

    void spin();
    bool crankIsAtRest() const;

    float currentHandSpeed = 0;
    float currentBarrelSpeed = 0;
    /// The crank is running on to its resting place.
    bool returnHand = false;
};

} // namespace dustmark
