#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

#include <optional>

namespace dustmark {
class Object;
class StraightBullet;
namespace ui {
class Text;
} // namespace ui
} // namespace dustmark

namespace dustmark::Deathmatch {

class ForceShield;

enum class PowerUpTypes { ShotgunAmmo, MachineGunAmmo, HealthPack, Empty };

/// What the hero and the bots have alike in the arena: a name, a shield, and guns that power-ups change.
class Gunslinger {
public:
    /// Both are on his health bar. The count's parent has the machine-gun icon as child 1 and the shotgun's as child 2.
    Ref<ui::Text> nameText, powerUpCountText;
    Ref<ForceShield> shield;
    /// Of a plain shot.
    float bulletSpeed = 0;

    // Each replaces the power-up that he has. A charge is one spread, or one burst.
    void ShotgunPowerUp(int _poweUpBullets, int _bulletSpeedPowerUp, float _anglePowerUp,
                        float _damageMultiplyerPowerUp, float _fireRatePowerUp);
    void MachinePowerUp(int _bulletsNumber, int _bulletsNumberInOneShot, float _bulletSpeed, float _damageMultiplyer,
                        float _fireRate, float _fireRateInOneShot);
    virtual void HealthPowerUp(float healthFill) = 0;

    PowerUpTypes PowerUpType() const { return powerUpType; }

protected:
    struct Shot {
        Vec3 firePoint, direction;
    };

    ~Gunslinger() = default;

    /// A bullet, a spread or a burst, as the power-up has it. Only a burst takes any time.
    Routine fire(Ref<Object> shooter, Shot shot, float plainDamage);
    /// Seconds from the end of one `fire` to the next.
    float firePause(float plainFireRate) const;

    /// Makes a bullet of his, or a shotgun's pellet; its damage and speed are set afterwards.
    virtual StraightBullet& launch(Shot shot, bool isPellet) = 0;
    /// Aims and kicks the other revolver in the middle of a burst; nothing when the burst must end.
    virtual std::optional<Shot> continueBurst() = 0;
    virtual void onFired() = 0;

private:
    void fireBullet(Shot shot, float plainDamage, bool isPellet);
    void CheckPowerUpEnd();
    void showCharges();

    PowerUpTypes powerUpType = PowerUpTypes::Empty;
    int powerUpBullets = 0;
    int bulletsNumberInOneShotPowerUp = 0;
    float bulletSpeedPowerUp = 30;
    /// Between the outer pellets.
    float anglePowerUp = 10;
    float damageMultiplyerPowerUp = 1.3f;
    float fireRatePowerUp = 1;
    float fireRateInOneShotPowerUp = 1;
};

} // namespace dustmark::Deathmatch
