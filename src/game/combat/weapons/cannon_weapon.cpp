/*
 * Runs the cannon through its raise, its single shots and its lowering. `ChangeGunState` starts
 * the swings, `onUpdate` keeps the raised weapon on the view, and `Fire` launches a ball and plays
 * the recoil on weapon, camera and sound.
 */
#include "game/combat/weapons/cannon_weapon.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/combat/cam_shake.h"
#include "game/combat/indicators/aim_ui.h"
#include "game/combat/operator_controller.h"
#include "game/combat/shot_filter.h"
#include "game/combat/sound_controll.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"

namespace dustmark {

void CannonWeapon::ChangeGunState(GunStates state) {
    if (state == GunStates::ToAim)
        takeHold(EntitiesLocator::Instance().operatorController->object());
    else if (state == GunStates::ToIdle)
        letGo(endOfFrame());
}

void CannonWeapon::onUpdate() {
    if (gunState == GunStates::Fire)
        followView();
}

void CannonWeapon::Fire() {
    // With a delay of 0.5, a shot at 10 s refuses the next until 10.5 s.
    if (gunState != GunStates::Fire || time().now < lastFireTime + fireDelay)
        return;

    lastFireTime = time().now;
    reticle().PlayAimAnim();
    parts.firVFX->play();
    animator->setTrigger("recoil");
    const Ray shot = aimFrom(*parts.shootPoint, shotRange);
    // The ball flies along its own forward, so its rotation alone sets its course.
    instantiate(parts.bulletVFX, shot.origin, lookRotation(shot.direction), shotParent());
    GameController::gameController->AttamptEnemy();

    kickFieldOfView();
    CamShake::Instance->Vibrate();
    CamShake::Instance->Shake(ShakeType::Cannon_shot);
    SoundControll::sound->playSound("sound/Cannon/Shoot_canon_2");
}

void CannonWeapon::kickFieldOfView() {
    Camera& camera = *mainCamera;
    // Taken from the camera as it stands, so the kick before must be over: two ways of 0.1 s fit
    // well within a `fireDelay` of 0.5 s.
    const float rest = camera.fieldOfView;
    fovChangeSequence.kill();
    fovChangeSequence = tween::sequence(camera)
                            .append(tween::fieldOfView(camera, rest + fovChange, fovChangeTime).ease(Ease::OutQuart))
                            .append(tween::fieldOfView(camera, rest, fovChangeTime).ease(Ease::InQuart));
}

} // namespace dustmark
