#pragma once

#include "game/combat/weapons/bonus_weapon.h"

#include <array>

namespace dustmark {

class AudioSource;

/// Two revolvers carried at the camera. While the finger is down their animation fires them in turn.
class PistolsWeapon : public BonusWeapon {
public:
    enum class PistolAnimStates { idle, fire };
    struct Times : SwingTimes {
        /// The shares of the raise and of the lowering at which the hands appear, and disappear.
        float handsShowTime = 0.5f, handsHideTime = 0.1f;
        /// Seconds before lowered revolvers swing back.
        float handPause = 0.2f;
    };
    struct Parts : TurningParts {
        /// Both hands with their revolvers.
        Ref<Object> hand;
        /// The right muzzle and the left.
        std::array<Ref<Object>, 2> shootPoint;
        /// Where the camera is while they are aimed.
        Ref<Object> camEndPoint;
    };

    static constexpr float reloadSeconds = 1.5f;

    Times times;
    Parts parts;
    /// The size of the magazine.
    int bullets = 0;

    void ChangeGunState(GunStates state) override;
    void Fire() override {}
    /// One shot from that muzzle.
    void Fire(int shootOrder);
    void Reload();
    void ReloadAnimEnd();
    int bulletsLeft() const { return currentBullets; }

private:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    const Times& swingTimes() const override { return times; }
    const Parts& turningParts() const override { return parts; }
    bool handsAreDue(float progress) const override { return progress >= times.handsShowTime; }
    void bringHandsIn() override;
    void onLowering(float progress) override;

    void setAnimState(PistolAnimStates state);
    void putAway();

    int currentBullets = 0;
    PistolAnimStates pistolAnimState = PistolAnimStates::idle;
    Ref<AudioSource> reloadSound;
};

/// Turns the events of the revolvers' shooting animation into shots.
class AnimHelperWeapon : public Component {
public:
    void ShootRight() { pistolsWeapon->Fire(0); }
    void ShootLeft() { pistolsWeapon->Fire(1); }

private:
    void onCreate() override { pistolsWeapon = object().findInParents<PistolsWeapon>(); }

    Ref<PistolsWeapon> pistolsWeapon;
};

} // namespace dustmark
