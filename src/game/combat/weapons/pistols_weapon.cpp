/*
 * Turns a held trigger into shots from two revolvers, and an empty magazine into a timed reload.
 * onUpdate only picks the animation; the shots come from that animation's events, which call Fire
 * with the index of a muzzle. The shot that uses the last bullet calls Reload, which lowers the
 * hands and sets a timer for ReloadAnimEnd, where the magazine is refilled.
 */
#include "game/combat/weapons/pistols_weapon.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/combat/cam_shake.h"
#include "game/combat/camera_controll.h"
#include "game/combat/indicators/aim_ui.h"
#include "game/combat/shake_gatling.h"
#include "game/combat/sound_controll.h"
#include "game/combat/weapons/hit_scan.h"
#include "game/combat/weapons/reload_pistol_sound.h"
#include "game/core/game_controller.h"
#include "game/ui/main_ui.h"

namespace dustmark {

void PistolsWeapon::onStart() {
    BonusWeapon::onStart();
    parts.hand->setActive(false);
    currentBullets = bullets;
    reloadSound = addRevolverReloadLoop(object());
}

void PistolsWeapon::onUpdate() {
    if (gunState != GunStates::Fire)
        return;
    followView();
    setAnimState(triggerIsHeld() ? PistolAnimStates::fire : PistolAnimStates::idle);
}

void PistolsWeapon::onLateUpdate() {
    object().setPosition(mainCamera->object().position());
}

void PistolsWeapon::setAnimState(PistolAnimStates state) {
    // onUpdate calls this over and over while aiming, so only a change may get past here;
    // otherwise the trigger would be set again each time.
    if (std::exchange(pistolAnimState, state) == state)
        return;
    const bool firing = state == PistolAnimStates::fire;
    // The opposite trigger may still be pending after a quick tap, and would then undo the state
    // chosen now.
    animator->resetTrigger(firing ? "Idle" : "Shoot");
    animator->setTrigger(firing ? "Shoot" : "Idle");
}

void PistolsWeapon::ChangeGunState(GunStates state) {
    if (state == GunStates::ToAim)
        raise(*parts.camEndPoint);
    else if (state == GunStates::ToIdle)
        putAway();
    else if (state == GunStates::Reload)
        Reload();
}

void PistolsWeapon::bringHandsIn() {
    parts.hand->setActive(true);
    animator->setTrigger("In");
}

void PistolsWeapon::putAway() {
    // A reload lowers the hands too, and its state has to outlast the lowering.
    if (gunState != GunStates::Reload)
        gunState = GunStates::ToIdle;
    setAnimState(PistolAnimStates::idle);
    animator->setTrigger("Out");
    lower(seconds(times.handPause));
}

void PistolsWeapon::onLowering(float progress) {
    // With the default of 0.1 the hands vanish once a tenth of the lowering is done.
    if (progress >= times.handsHideTime)
        parts.hand->setActive(false);
}

void PistolsWeapon::Fire(int shootOrder) {
    reticle().UpdateBulletCount(--currentBullets);
    reticle().PlayAimAnim();
    if (gunState != GunStates::Fire)
        return;

    const Ray shot = aimFrom(*parts.shootPoint.at(shootOrder), quickFireReach);
    // The tracer and the hit test share one ray, so what is seen matches what is hit.
    launchTracer(shot.origin, shot.at(quickFireReach), shotParent());
    GameController::gameController->AttamptEnemy();
    HitScan{.ray = shot, .effectParent = shotParent(), .turnsImpact = false}.fire();
    startRoutine(ShakeGatling::instance->Shake());
    CamShake::Instance->Vibrate();
    SoundControll::sound->playSound("sound/Hero_pistol/Revolver_shoot");
    // With a magazine of 6, the sixth shot brings the count to 0 and starts the reload after its
    // own hit has been dealt.
    if (currentBullets <= 0)
        Reload();
}

void PistolsWeapon::Reload() {
    if (rig().LevelEnd)
        return;
    // Must come before putAway, which would otherwise set ToIdle.
    gunState = GunStates::Reload;
    GameController::gameController->MainUI->enableReloadBarPistols();
    rig().IsReloadAmo = true;
    rig().gunGoToPlace();
    rig().Helper().setActive(false);
    putAway();
    reloadSound->play();
    callAfter(reloadSeconds, &PistolsWeapon::ReloadAnimEnd);
}

void PistolsWeapon::ReloadAnimEnd() {
    GameController::gameController->MainUI->DisableBar();
    currentBullets = bullets;
    reticle().UpdateBulletCount(currentBullets);
    // The last bullet may have ended the level.
    rig().Helper().setActive(!rig().LevelEnd);
    gunState = GunStates::Idle;
    rig().IsReloadAmo = false;
    reloadSound->stop();
}

} // namespace dustmark
