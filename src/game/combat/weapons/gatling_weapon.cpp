/*
 * Fires a stream of instant shots while the finger is down and turns the crank and barrels. Once
 * raised, `onUpdate` follows the view, spins and fires at the pace of `fireDelay`. After `ToIdle`
 * the spin alone goes on, until the crank comes round to its rest.
 */
#include "game/combat/weapons/gatling_weapon.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/combat/cam_shake.h"
#include "game/combat/indicators/aim_ui.h"
#include "game/combat/shake_gatling.h"
#include "game/combat/sound_controll.h"
#include "game/combat/weapons/hit_scan.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

// What the speeds gain in a second.
constexpr float crankGain = 3, barrelsGain = 30;
constexpr float crankRestDegrees = 12;

} // namespace

void GatlingWeapon::ChangeGunState(GunStates state) {
    if (state == GunStates::ToAim) {
        returnHand = false;
        // Each raise starts from a standstill, and `spin` builds the speeds up again.
        currentHandSpeed = currentBarrelSpeed = 0;
        takeHold(*parts.camEndPoint);
    } else if (state == GunStates::ToIdle) {
        returnHand = true;
        letGo(seconds(times.handWait));
    }
}

void GatlingWeapon::onUpdate() {
    if (gunState == GunStates::Fire) {
        followView();
        spin();
        // The pace is kept here; `Fire` itself checks only the state.
        if (time().now > lastFireTime + fireDelay && triggerIsHeld())
            Fire();
    }
    // Never true together with the `Fire` state, so `spin` runs once a frame at most.
    if (returnHand) {
        spin();
        returnHand = !crankIsAtRest();
    }
}

void GatlingWeapon::spin() {
    // At 0.02 s a frame the crank gains 0.06 each time, until `handSpeed` caps it.
    currentHandSpeed = std::max(std::min(currentHandSpeed + crankGain * time().delta, handSpeed), 0.f);
    currentBarrelSpeed = std::max(std::min(currentBarrelSpeed + barrelsGain * time().delta, barrelsSpeed), 0.f);
    parts.rotHand->rotate({-currentHandSpeed, 0, 0});
    parts.barrel->rotate({0, 0, currentBarrelSpeed});
    parts.hand->setAngles({0, parts.top->angles().y + 180, 0});
}

// Half a turn on, the pitch reads the same again, but with a yaw of 180.
bool GatlingWeapon::crankIsAtRest() const {
    const Vec3 angles = parts.rotHand->localAngles();
    const float pitch = signedDegrees(angles.x);
    // A pitch of 350 reads as -10 and counts as rest. The crank must move less than 12 degrees a
    // frame, or it could step over this window.
    return pitch > -crankRestDegrees && pitch < 0 && std::abs(signedDegrees(angles.y)) < 90;
}

void GatlingWeapon::Fire() {
    if (gunState != GunStates::Fire)
        return;

    lastFireTime = time().now;
    reticle().PlayAimAnim();
    parts.firVFX->play();
    const Ray shot = aimFrom(*parts.shootPoint, quickFireReach);
    // The tracer's collider is off before the scan below goes along the same line, so it cannot
    // stop the shot.
    launchTracer(shot.origin, shot.at(quickFireReach), shotParent()).get<Collider>().setEnabled(false);
    GameController::gameController->AttamptEnemy();
    if (HitScan{shot, shotParent()}.fire())
        CamShake::Instance->Vibrate();
    startRoutine(ShakeGatling::instance->Shake());
    SoundControll::sound->playSound("sound/Gatling/Shoot_Combat_Helicopter");
}

} // namespace dustmark
