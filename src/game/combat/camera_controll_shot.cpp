// The sniper shot: its feedback, its recoil and what follows them.
#include "game/combat/camera_controll.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/combat/cam_shake.h"
#include "game/combat/hero_controller.h"
#include "game/combat/kill_windows_controller.h"
#include "game/combat/sound_controll.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/ui/main_ui.h"

namespace dustmark {

void CameraControll::shot() {
    if (!ReadyToAttack || LevelEnd || goToPlayStarted)
        return;

    _gc->AttamptEnemy();
    _hc->minusAmo();
    _isFirstShoot = true;
    _effectAdded = false;
    _killEnemy = 0;
    castShotRay();
    // The kill-cam has taken the shot over.
    if (_gc->SlowBulletStart) {
        startRoutine(afterShot());
        return;
    }
    EntitiesLocator::Instance().killWindowsController->CheckShotSniper(_killEnemy);
    if (Busy)
        return;

    ReadyToAttack = false;
    Busy = true;
    _exitBtn->setActive(false);
    playShotFeedback();
    // The recoil runs on real time, so that slow motion does not drag it out.
    tossCamera();
    kickScope();
    kickFieldOfView();
}

void CameraControll::playShotFeedback() {
    CamShake::Instance->Shake(ShakeType::Hero_gun_shoot);
    SoundControll::sound->playSound("sound/Hero_riffle/Riffle_shoot", 1, 0, {}, 1, true);
    if (!_hc->IsEmptyAmo())
        SoundControll::sound->playSound("sound/Hero_riffle_2/Riffle_Reload", 0.7f, 0.25f, {}, 0.95f, true);
    _mainUI->ShowFlareShot();
}

void CameraControll::tossCamera() {
    const auto& recoil = _hc->RecoilTemplate();
    Object& camera = _camMain->object();
    if (recoil.bypassToss) {
        tween::localRotate(camera, {}, recoil.tossUpTime + recoil.tossReturnTime).unscaled().onComplete([this] {
            startRoutine(afterShot());
        });
        return;
    }

    const Vec3 spread = StaticSetting::GetStabilyParamsTowerUpPowerRandom();
    const Vec3 kick = StaticSetting::GetStabilyParamsTowerUpPower() +
                      Vec3{rng().range(0.f, spread.x), rng().range(-spread.y, spread.y), rng().range(0.f, spread.z)};
    const Quat oldRotation = camera.localRotation();
    const Quat tossed = euler(eulerAngles(oldRotation) + Vec3{-kick.x, kick.y, kick.z});
    Quat returned = lerp(tossed, oldRotation, StaticSetting::GetStabilyParamsReturnValue());
    if (!recoil.returnToCenter)
        returned.y = tossed.y;

    tween::sequence(camera)
        .append(tween::localRotate(camera, tossed, recoil.tossUpTime).ease(recoil.tossUpEase))
        .append(tween::localRotate(camera, glm::normalize(returned), recoil.tossReturnTime).ease(recoil.tossReturnEase))
        .unscaled()
        .onComplete([this] {
            foldTossIntoOperator();
            startRoutine(afterShot());
        });
}

// What the recoil has not given back stays in the aim, and a drag goes on from there.
void CameraControll::foldTossIntoOperator() {
    Object& camera = _camMain->object();
    _operator->setRotation(camera.rotation());
    camera.setLocalRotation({});
    cameraStartRot = _operator->localAngles();
    if (const dustmark::Touch* finger = heldFinger())
        touchStartPosition = finger->viewport;
}

void CameraControll::kickScope() {
    const auto& recoil = _hc->RecoilTemplate();
    Object& picture = _mainUI->scope->child(0);
    if (!recoil.bypassScopeScale) {
        const Vec3 kicked{StaticSetting::GetScaleMultipl(recoil.scopeScaleMultipl)};
        tween::sequence(picture)
            .append(tween::scale(picture, kicked, recoil.scopeRecoilTime).ease(recoil.scopeInEase))
            .append(tween::scale(picture, Vec3{1.f}, recoil.scopeReturnTime).ease(recoil.scopeReturnEase))
            .unscaled();
    }
    if (!recoil.bypassScopeShake)
        picture.get<ObjectShaker>().Shake(recoil.shakeType);
}

void CameraControll::kickFieldOfView() {
    const auto& recoil = _hc->RecoilTemplate();
    if (recoil.bypassFov)
        return;
    Camera& camera = *_camMain;
    const float rest = camera.fieldOfView;
    fovSequence =
        tween::sequence(camera)
            .append(tween::fieldOfView(camera, rest + recoil.fovDelta, recoil.fovRecoilTime).ease(recoil.fovRecoilEase))
            .append(tween::fieldOfView(camera, rest, recoil.fovReturnTime).ease(recoil.fovReturnEase))
            .unscaled();
}

Routine CameraControll::afterShot() {
    if (_hc->IsEmptyAmo()) {
        IsReloadAmo = true;
        if (!LevelEnd)
            _mainUI->enableReloadBar();
        // The hero may be on his way to cover already, and the reload begins only as he gets there.
        if (OperState == StateOperType::runningToCover || OperState == StateOperType::idle)
            _hc->checkToReload();
        gunGoToPlace();
    } else {
        // Only a finger of the rig's own keeps it aimed: one that rests for something else does not.
        if (!touch)
            co_await seconds(StaticSetting::WaitToBack());
        if (touch)
            startRoutine(rearm());
        else
            gunGoToPlace();
    }
    _exitBtn->setActive(true);
}

Routine CameraControll::rearm() {
    Busy = false;
    co_await seconds(0.2f);
    // A rig that is ready in cover would refuse the fire button for good.
    if (OperState == StateOperType::aiming)
        ReadyToAttack = true;
}

} // namespace dustmark
