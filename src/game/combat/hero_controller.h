#pragma once

#include "engine/scene/object.h"
#include "game/core/rifles_templates.h"

namespace dustmark {

class Animator;
class CameraControll;
class CameraControllFps;
class GameController;
class HandControllerBonus;
class HeroHealBar;
class IWeapon;
class MainUI;
class OperatorController;

/// The hero behind his cover: his health, his magazine, and what his equipment makes of them.
class HeroController : public Component {
public:
    /// The holders of the worn hat and rifle.
    Ref<Object> hat, riffle;
    Ref<Object> leftPistol, RightPistol;

    bool HeroDead = false;
    /// The enemy-fire timer: ordinary shots hurt only once it has run out.
    float TimerToDamageHeroInner = 0;

    int GetHealth() const;
    int GetDamagePower() const;
    float GetReloadSpeed() const;
    /// A zoom lasts a hundredth of this, in seconds.
    float GetFovChangeSpeed() const;
    int GetHeroAmmoAmount() const;
    /// The share of his full health that each hit costs.
    float GetAbConfigHpDamage() const;
    bool IsEmptyAmo() const { return _countAmo <= 0; }
    bool CanAddDamage() const;
    bool OpenForAttackSniper() const;
    int health() const { return _currHP; }
    int bulletsLeft() const { return _countAmo; }

    const RecoilTemplates::RecoilTemplate& RecoilTemplate() const;
    const RiflesTemplates::HeroRifles& RifleTemplate() const;
    /// Empty unless the level has a bonus weapon.
    Ref<IWeapon> Weapone() const { return weapone; }

    void UpdateHeroParams();

    void startToSniper();
    void goToCover();
    void ToShowSlowBullet();
    void SetHeroMeshState(bool state);

    void minusAmo();
    void reloadAmo();
    /// Begins the reload animation when the rig is waiting for it.
    void checkToReload();
    // Events of that animation.
    void reloadEndAnim();
    void playReload();

    /// Every hit that hurts costs the same, whatever `dam` is.
    void setDamage(int dam, Vec3 startOfTheShot, bool isGrenade, bool isSniper);
    void GrenadeBoom(const Object& tr);
    /// Restarts the enemy-fire timer.
    void TimeToDamagePlusKill();
    void heroResuraction();
    void CheckPistolForResuraction();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    bool isExposed() const;
    void takeHit(Vec3 startOfTheShot);
    void die();
    void standUp();
    void refill();
    void triggerPose(std::string_view trigger);
    void allowRefill() { _reloadedStart = false; }

    Ref<MainUI> _mainUI;
    Ref<Animator> _an, _operAnim;
    Ref<OperatorController> _operContr;
    Ref<CameraControll> _cam;
    // Only in first person.
    Ref<CameraControllFps> _camFPS;
    Ref<HandControllerBonus> _hand;
    Ref<HeroHealBar> _bar;
    Ref<IWeapon> weapone;
    int _maxHP = 0;
    int _currHP = 0;
    int _countAmo = 0;
    int _heroABConfigDamage = 8;
    float _timerToDamageHero = 5;
    bool _timerToDamageStart = false;
    bool _reloadedStart = false;
    Vec3 _leftPistolPos, _rightPistolPos;
    Quat _leftPistolRot, _rightPistolRot;
};

} // namespace dustmark
