/*
 * Works out the hero's health, damage, speeds and magazine from the level type, his rifle and his
 * perks, and keeps the current health and bullets during play. The level type also decides which
 * references are filled: a bonus level has the first-person camera and hand, other levels have the
 * aim rig, and a weapon level adds a weapon. Methods therefore test the type or the reference
 * before they use one. A hit passes from `setDamage`, which decides whether it counts, to
 * `takeHit` and, at low health, to `die`; `heroResuraction` restores him.
 */
#include "game/combat/hero_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/combat/cam_shake.h"
#include "game/combat/camera_controll.h"
#include "game/combat/camera_shake.h"
#include "game/combat/indicators/hero_indicators.h"
#include "game/combat/operator_controller.h"
#include "game/combat/ragdoll_controller.h"
#include "game/combat/sound_controll.h"
#include "game/combat/weapon.h"
#include "game/combat/weapons/camera_controll_fps.h"
#include "game/combat/weapons/hand_controller_bonus.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

using Perk = PerkData::PerkTypeEnum;

// The cost of a hit is cut to a whole number, so the last one rarely lands on zero. With 100
// health and a share of 1/8 each hit costs 12, and the eighth leaves 4, which this limit counts as
// death.
constexpr int fatalHealth = 5;
constexpr float refillLockSeconds = 1.5f;

GameController& level() {
    return *GameController::gameController;
}

float perkShare(Perk perk) {
    return StaticSetting::GetPerkValue(perk) / 100;
}

} // namespace

void HeroController::onCreate() {
    EntitiesLocator::Instance().heroController = this;
    // The level controller dresses the hero before he has started.
    _an = object().find<Animator>();
}

void HeroController::onStart() {
    _mainUI = EntitiesLocator::Instance().mainUI;
    _timerToDamageHero = level().TimeToDamageHero;
    _maxHP = _currHP = GetHealth();
    _bar = _mainUI->shotWindows->child("Health").get<HeroHealBar>();

    if (level().gameType == GameTypes::Bonus) {
        _camFPS = EntitiesLocator::Instance().cameraControllFps;
        _hand = _camFPS->object().get<HandControllerBonus>();
    } else {
        const Object& aimPivot = object().parent()->child("Operator");
        _operContr = aimPivot.get<OperatorController>();
        _operAnim = aimPivot.get<Animator>();
        _cam = EntitiesLocator::Instance().cameraControll;
    }
    if (isWeaponLevel(level().gameType)) {
        weapone = object().parent()->getInChildren<IWeapon>();
        // A hit now costs a sixteenth of his full health instead of an eighth.
        _heroABConfigDamage = 16;
    }

    // This has to precede `reloadAmo`, which copies the magazine size that is stored here in
    // `level().CountAmo`. A weapon level stores none, and the count the level already holds is
    // used.
    UpdateHeroParams();
    reloadAmo();
    CheckPistolForResuraction();
    TimeToDamagePlusKill();
}

void HeroController::onUpdate() {
    // Elsewhere the timer runs only while he aims. It goes on below zero until something restarts
    // it.
    if (_timerToDamageStart || isWeaponLevel(level().gameType))
        TimerToDamageHeroInner -= time().delta;
}

// ---- What his equipment makes of him.

void HeroController::UpdateHeroParams() {
    if (isRifleLevel(level().gameType)) {
        _an->setFloat("reloadSpeed", GetReloadSpeed());
        level().CountAmo = _countAmo = GetHeroAmmoAmount();
    } else if (isWeaponLevel(level().gameType)) {
        riffle->setActive(false);
    } else {
        level().CountAmo = _countAmo = GetHeroAmmoAmount();
    }
    // The UI comes from the locator because `_mainUI` is empty until `onStart`, and the hero can
    // be dressed before that.
    EntitiesLocator::Instance().mainUI->reloadAmoUi();
}

const RiflesTemplates::HeroRifles& HeroController::RifleTemplate() const {
    return RiflesTemplates::Instance->heroRifles.at(level().CurrSkinRiffle);
}

const RecoilTemplates::RecoilTemplate& HeroController::RecoilTemplate() const {
    const auto* recoil = RecoilTemplates::Instance->GetTemplateByType(RifleTemplate().recoilType);
    if (!recoil)
        fail("rifle {} has no recoil template", level().CurrSkinRiffle);
    return *recoil;
}

int HeroController::GetHealth() const {
    return level().gameType == GameTypes::Sniper ? StaticSetting::GetFillHpHero() : level().StartHeroHealth();
}

int HeroController::GetDamagePower() const {
    return isRifleLevel(level().gameType) ? StaticSetting::GetFullDamage() : level().StartHeroDamage();
}

float HeroController::GetReloadSpeed() const {
    if (level().gameType != GameTypes::Sniper)
        return level().ReloadSpeed;
    // The level's value counts as a difference from 1. A rifle at 1.4, a level at 1.2 and a perk
    // of 10 give 1.1 * 1.6 = 1.76.
    const float speed = RifleTemplate().reloadSpeed + level().ReloadSpeed - 1;
    return std::clamp((1 + perkShare(Perk::RELOAD_SPEED)) * speed, 1.f, 2.6f);
}

float HeroController::GetFovChangeSpeed() const {
    if (level().gameType != GameTypes::Sniper)
        return level().AimSpeed;
    // The level's value counts as a difference from 30, and a smaller result means a quicker zoom.
    // A rifle at 25, a level at 28 and a perk of 10 give 0.9 * 23 = 20.7, a zoom of about 0.21
    // seconds.
    const float speed = RifleTemplate().aimSpeed - (30 - level().AimSpeed);
    return std::clamp((1 - perkShare(Perk::AIM_BONUS)) * speed, 10.f, 30.f);
}

int HeroController::GetHeroAmmoAmount() const {
    int bullets = level().BulletRifl;
    // A level's 5, a rifle's 6 and a perk's 2 make 5 + 6 + 2 - 4 = 9 bullets. A fraction in the
    // perk's value is dropped.
    if (isRifleLevel(level().gameType))
        bullets += StaticSetting::GetRiffleBullet(level().CurrSkinRiffle) +
                   static_cast<int>(StaticSetting::GetPerkValue(Perk::EXSTRA_BULLET)) - 4;
    return std::clamp(bullets, 0, StaticSetting::MaxBulletLevel);
}

float HeroController::GetAbConfigHpDamage() const {
    const float share = 1.f / _heroABConfigDamage;
    MyDebug::Log("ABConfig _dam:{}", share);
    return share;
}

// ---- Cover and aim.

void HeroController::triggerPose(std::string_view trigger) {
    // Hero and aim rig take the pose together, except with a bonus weapon, for which
    // `startToSniper` moves the camera itself.
    _an->setTrigger(trigger);
    if (!weapone)
        _operAnim->setTrigger(trigger);
}

void HeroController::startToSniper() {
    triggerPose("ToShot");
    if (weapone) {
        _cam->CameraMoveToShootPos();
        weapone->ChangeGunState(IWeapon::GunStates::ToAim);
    }
    _operContr->pricelFovIn();
    _timerToDamageStart = true;
    // Each time he leaves cover he gets the full delay again before ordinary shots can hurt him.
    TimeToDamagePlusKill();
}

void HeroController::goToCover() {
    triggerPose("ToCover");
    if (weapone) {
        checkToReload();
        weapone->ChangeGunState(IWeapon::GunStates::ToIdle);
    }
    _operContr->pricelFovOut();
    _timerToDamageStart = false;
    TimeToDamagePlusKill();
}

void HeroController::ToShowSlowBullet() {
    // A trigger stays set until the animator uses it, so a `ToCover` still waiting would pull him
    // back down during the bullet's flight.
    _an->resetTrigger("ToCover");
    _operAnim->resetTrigger("ToCover");
    triggerPose("ToShot");
}

void HeroController::SetHeroMeshState(bool state) {
    // This goes by position: the parts to hide must stay the first two children.
    object().child(0).setActive(state);
    object().child(1).setActive(state);
}

// ---- The magazine.

void HeroController::minusAmo() {
    _mainUI->setAmoUI(--_countAmo);
}

void HeroController::reloadAmo() {
    // Further calls are ignored until the lock runs out. `heroResuraction` calls `refill` directly
    // and so is not held up by it.
    if (std::exchange(_reloadedStart, true))
        return;
    refill();
    callAfter(refillLockSeconds, &HeroController::allowRefill);
}

void HeroController::refill() {
    _mainUI->reloadAmoUi();
    _countAmo = level().CountAmo;
}

void HeroController::checkToReload() {
    // `_cam` is empty in first person, where this does nothing.
    if (_cam && _cam->IsReloadAmo)
        _an->setTrigger("ToReload");
}

void HeroController::reloadEndAnim() {
    if (_camFPS)
        _camFPS->reloadEnd();
    else
        _cam->reloadEnd();
}

void HeroController::playReload() {
    SoundControll::sound->playSound("sound/Hero_riffle/Riffle_reload");
}

// ---- Being hit.

bool HeroController::isExposed() const {
    // The type has to be tested first, because `_cam` is empty on a bonus level.
    return level().gameType == GameTypes::Bonus || _cam->ReadyToAttack;
}

bool HeroController::CanAddDamage() const {
    return isExposed() && TimerToDamageHeroInner <= 0;
}

bool HeroController::OpenForAttackSniper() const {
    return level().gameType == GameTypes::Bonus || _cam->OperState == CameraControll::StateOperType::aiming;
}

void HeroController::TimeToDamagePlusKill() {
    TimerToDamageHeroInner = _timerToDamageHero;
}

void HeroController::GrenadeBoom(const Object& tr) {
    setDamage(0, tr.position(), true, false);
}

void HeroController::setDamage(int /*dam*/, Vec3 startOfTheShot, bool isGrenade, bool isSniper) {
    // Nothing hurts him after a win, during the kill-cam or once he is dead.
    if (level().LevelWIN || level().SlowBulletStart || HeroDead)
        return;

    // A sniper's shot counts even in cover and before the timer has run out. A grenade ignores the
    // timer, but needs him exposed unless `GranateDamageOnWall` is set. An ordinary shot needs him
    // exposed and the timer run out. A grenade that fails its test only shakes the camera.
    const bool blastReaches = isGrenade && (isExposed() || StaticSetting::GranateDamageOnWall);
    if (isSniper || blastReaches || CanAddDamage())
        takeHit(startOfTheShot);
    else if (isGrenade)
        Camera::main()->object().get<CameraShake>().Shake();
}

void HeroController::takeHit(Vec3 startOfTheShot) {
    SoundControll::sound->playSound(fmt::format("sound/Impact_hero/bullet_impact_body_flesh_{}", rng().range(1, 4)));
    _currHP = std::clamp(_currHP - static_cast<int>(GetAbConfigHpDamage() * _maxHP), 0, _maxHP);
    _bar->setUIBar(_currHP, _maxHP);
    // Any hit that counts restarts the timer, so ordinary shots cannot hurt him in quick
    // succession.
    TimeToDamagePlusKill();

    CamShake::Instance->Shake(ShakeType::Hero_hit);
    if (level().gameType == GameTypes::Sniper) {
        _cam->HitHeroShakeDir(startOfTheShot);
        HoleShot::Instance->SetHole(startOfTheShot);
    }
    _mainUI->hitBar->Hit(startOfTheShot);
    MyDebug::Log("ABConfig _currHP:{}", _currHP);

    if (_currHP <= fatalHealth)
        die();
}

void HeroController::die() {
    // In first person the hand shows the death, and the ragdoll is left alone.
    if (_hand) {
        _hand->dead();
        level().heroDead();
        return;
    }
    level().heroDead();
    object().get<RagdollController>().EnablePhysics();
    destroy(findObject("Escape_Zone"));
}

void HeroController::CheckPistolForResuraction() {
    // The poses are stored only when both pistols are there, the same condition under which
    // `standUp` restores them. They must be read while the pistols are still in place, so
    // `onStart` does it before he can fall.
    if (!leftPistol || !RightPistol)
        return;
    _leftPistolPos = leftPistol->localPosition();
    _leftPistolRot = leftPistol->localRotation();
    _rightPistolPos = RightPistol->localPosition();
    _rightPistolRot = RightPistol->localRotation();
}

void HeroController::heroResuraction() {
    if (_hand)
        _hand->rezuraktion();
    else
        standUp();
    _currHP = _maxHP;
    refill();
    if (_bar) {
        _bar->enabledBar();
        _bar->setUIBar(_currHP, _maxHP);
    }
    // While this is set `setDamage` drops every hit, so without the reset he could not be hurt
    // again. The new timer then spares him ordinary shots for a while.
    HeroDead = false;
    TimeToDamagePlusKill();
}

void HeroController::standUp() {
    // Physics lets go of the body before the animator takes it over, or both would move the same
    // joints.
    object().get<RagdollController>().DisablePhysics();
    _an->setEnabled(true);
    // Triggers left over from before his death would otherwise take him out of the idle pose at
    // once.
    for (const char* trigger : {"ToShot", "ToCover", "ToReload"})
        _an->resetTrigger(trigger);
    _an->play("Hero_cover_idle");

    if (leftPistol && RightPistol) {
        leftPistol->setLocalPosition(_leftPistolPos);
        leftPistol->setLocalRotation(_leftPistolRot);
        RightPistol->setLocalPosition(_rightPistolPos);
        RightPistol->setLocalRotation(_rightPistolRot);
    }
}

} // namespace dustmark
