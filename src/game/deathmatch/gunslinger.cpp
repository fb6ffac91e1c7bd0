/*
 * Turns one attack into a single bullet, a spread of three pellets or a timed burst, and keeps the
 * power-up that decides which. The pickup methods store the numbers and fire reads them as it
 * shoots. Once the shots are out, fire spends a charge and calls onFired, where the owner can ask
 * firePause how long to wait. The counter on the health bar is redrawn whenever the charges
 * change.
 */
#include "game/deathmatch/gunslinger.h"

#include "engine/base/text.h"
#include "engine/ui/graphic.h"
#include "game/deathmatch/audio_manager.h"
#include "game/topdown/straight_bullet.h"

namespace dustmark::Deathmatch {

void Gunslinger::ShotgunPowerUp(int _poweUpBullets, int _bulletSpeedPowerUp, float _anglePowerUp,
                                float _damageMultiplyerPowerUp, float _fireRatePowerUp) {
    powerUpType = PowerUpTypes::ShotgunAmmo;
    powerUpBullets = _poweUpBullets;
    bulletSpeedPowerUp = static_cast<float>(_bulletSpeedPowerUp);
    anglePowerUp = _anglePowerUp;
    damageMultiplyerPowerUp = _damageMultiplyerPowerUp;
    fireRatePowerUp = _fireRatePowerUp;
    // Comes last, because it reads the type and the count set above. Charges are not added up: 2
    // left and a pack of 5 make 5.
    showCharges();
}

void Gunslinger::MachinePowerUp(int _bulletsNumber, int _bulletsNumberInOneShot, float _bulletSpeed,
                                float _damageMultiplyer, float _fireRate, float _fireRateInOneShot) {
    powerUpType = PowerUpTypes::MachineGunAmmo;
    powerUpBullets = _bulletsNumber;
    bulletsNumberInOneShotPowerUp = _bulletsNumberInOneShot;
    bulletSpeedPowerUp = _bulletSpeed;
    damageMultiplyerPowerUp = _damageMultiplyer;
    fireRatePowerUp = _fireRate;
    fireRateInOneShotPowerUp = _fireRateInOneShot;
    showCharges();
}

float Gunslinger::firePause(float plainFireRate) const {
    return 1 / (powerUpType == PowerUpTypes::Empty ? plainFireRate : fireRatePowerUp);
}

Routine Gunslinger::fire(Ref<Object> shooter, Shot shot, float plainDamage) {
    if (powerUpType == PowerUpTypes::MachineGunAmmo) {
        std::optional<Shot> next = shot;
        for (int fired = 0; next && fired < bulletsNumberInOneShotPowerUp; ++fired) {
            AudioManager::play(SoundTypesDeathmatch::Hero_revolver_shot, *shooter);
            fireBullet(*next, plainDamage, false);
            // The wait follows the last bullet too: 3 bullets at a rate of 10 leave at 0, 0.1 and
            // 0.2 seconds, and the burst ends at 0.3.
            co_await seconds(1 / fireRateInOneShotPowerUp);
            next = continueBurst();
        }
    } else {
        AudioManager::play(SoundTypesDeathmatch::Hero_revolver_shot, *shooter);
        // An angle of 10 turns the three pellets by -5, 0 and 5 degrees about the vertical.
        if (powerUpType == PowerUpTypes::ShotgunAmmo)
            for (int side = -1; side <= 1; ++side)
                fireBullet({shot.firePoint, euler(0, side * anglePowerUp / 2, 0) * shot.direction}, plainDamage, true);
        else
            fireBullet(shot, plainDamage, false);
    }
    // The charge is spent before onFired, so that after the last one firePause already goes by the
    // plain rate.
    CheckPowerUpEnd();
    onFired();
}

void Gunslinger::fireBullet(Shot shot, float plainDamage, bool isPellet) {
    const bool plain = powerUpType == PowerUpTypes::Empty;
    StraightBullet& bullet = launch(shot, isPellet);
    bullet.Damage = plain ? plainDamage : plainDamage * damageMultiplyerPowerUp;
    bullet.Speed = plain ? bulletSpeed : bulletSpeedPowerUp;
}

void Gunslinger::CheckPowerUpEnd() {
    if (powerUpType == PowerUpTypes::Empty)
        return;
    if (--powerUpBullets <= 0)
        powerUpType = PowerUpTypes::Empty;
    showCharges();
}

void Gunslinger::showCharges() {
    Object& counter = *powerUpCountText->object().parent();
    powerUpCountText->text = toText(powerUpBullets);
    counter.setActive(powerUpType != PowerUpTypes::Empty);
    counter.child(1).setActive(powerUpType == PowerUpTypes::MachineGunAmmo);
    counter.child(2).setActive(powerUpType == PowerUpTypes::ShotgunAmmo);
}

} // namespace dustmark::Deathmatch
