/*
 * Runs the two-camera picture and the slowed clock of a bullet scene. `blurLevel` splits the level
 * and the foreground between the two cameras, `unblurLevel` gives both sets of layers to the
 * foreground camera, and `switchCamerasOff` ends both. `slowTime` may be called in every frame,
 * and a single `restoreTime` undoes it.
 */
#include "game/combat/slowmo/bullet_cinema.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/combat/hero_controller.h"
#include "game/combat/rendering/camera_effects.h"
#include "game/combat/sound_controll.h"
#include "game/core/layers.h"

namespace dustmark {
namespace {

constexpr float muzzleEffectSeconds = 1;
constexpr float smokeToTheLeft = 0.1f;

} // namespace

void BulletCinema::onCreate() {
    // Kept because `unblurLevel` widens the foreground camera's mask, and the next `blurLevel`
    // must put back the narrow one.
    blurLayerMask = blurCamera->cullingMask;
    foregroundLayerMask = foregroundCamera->cullingMask;
    object().setActive(false);
}

void BulletCinema::blurLevel() {
    blurCamera->object().get<BlurCameraEffect>().SetOnPostrenderCallback(
        {foregroundCamera->object().get<CameraOrderedRenderBeh>(), &CameraOrderedRenderBeh::Render});
    blurCamera->cullingMask = blurLayerMask;
    blurCamera->object().setActive(true);

    // It is rendered through the callback set above, after the blur camera, and so does not draw
    // by itself.
    foregroundCamera->setEnabled(false);
    foregroundCamera->cullingMask = foregroundLayerMask;
    foregroundCamera->clear = Camera::Clear::DepthOnly;
    foregroundCamera->object().setActive(true);
}

void BulletCinema::unblurLevel() {
    blurCamera->object().setActive(false);
    foregroundCamera->cullingMask = foregroundLayerMask | blurLayerMask;
    foregroundCamera->clear = blurCamera->clear;
    foregroundCamera->setEnabled(true);
}

void BulletCinema::switchCamerasOff() {
    blurCamera->object().setActive(false);
    foregroundCamera->object().setActive(false);
}

Object& BulletCinema::copyRifle(const HeroController& hero) {
    Object& gun = clone(hero.riffle->child(0), gunContainer);
    const Object& muzzle = gun.child("ShootPoint");
    gun.setLayerOfTree(layers::SlowmoBulletForeground);
    gun.setLocalScale(gun.localScale() * gunScale);
    // Cancels the muzzle's own turn, so that it points along the axes of `gunContainer`. Scale and
    // rotation both shift the muzzle, so the move onto `shootPoint` has to come last.
    gun.setLocalRotation(inverse(muzzle.localRotation()));
    gun.translate(shootPoint->position() - muzzle.position());
    return gun;
}

void BulletCinema::flashMuzzle(Vec3 smokePoint, Vec3 flashPoint) {
    Object& smoke = instantiate(shootFxPrefab, smokePoint - object().right() * smokeToTheLeft, bullet->rotation());
    Object& flash = instantiate(shootFxPrefab2, flashPoint, bullet->rotation());
    flash.setParent(gunContainer);
    destroy(smoke, muzzleEffectSeconds);
    destroy(flash, muzzleEffectSeconds);
}

void BulletCinema::playShotSound() {
    constexpr const char* shot = "sound/Hero_riffle/Riffle_Shoot";
    SoundControll::sound->playSound(shot, 0.5f, 0, {}, 0.15f);
    SoundControll::sound->playSound(shot, 1, 0, {}, 0.4f);
}

void BulletCinema::slowTime(float scale) {
    // A later call would otherwise remember the slowed values as the usual ones.
    if (!_usualClocks)
        _usualClocks = {time().scale, time().physicsStep};
    time().scale = scale;
    // Worked out from the remembered step, since the current one would shrink with each call: 0.02
    // at a scale of 0.1 gives 0.002, which is still a step every 0.02 real seconds.
    time().physicsStep = _usualClocks->defaultFixedTimeStep * scale;
}

void BulletCinema::restoreTime() {
    // Emptied here, so a second call does nothing and the next `slowTime` remembers afresh.
    if (const std::optional<Clocks> usual = std::exchange(_usualClocks, {})) {
        time().scale = usual->defaultTimeScale;
        time().physicsStep = usual->defaultFixedTimeStep;
    }
}

} // namespace dustmark
