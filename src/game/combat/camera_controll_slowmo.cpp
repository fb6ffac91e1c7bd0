// How the aim rig hands the view over to the curve bullet and to the kill-cam.
#include "game/combat/camera_controll.h"

#include "engine/render/camera.h"
#include "game/combat/hero_controller.h"
#include "game/combat/human.h"
#include "game/combat/kill_windows_controller.h"
#include "game/combat/slowmo/slowmo_bullet_controller.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

// The launch waits this long after the shot, and longer if the game is then paused.
constexpr float secondsToLaunch = 0.5f;
constexpr float launchAboveHat = 0.5f, launchAhead = 1.2f;

} // namespace

// Only the flag and the hero's pose change at once. The view itself moves later, in the routine.
void CameraControll::ShotSlowBUller() {
    _slowBulletShooting = true;
    _hc->ToShowSlowBullet();
    startRoutine(launchSlowBullet());
}

Routine CameraControll::launchSlowBullet() {
    co_await seconds(secondsToLaunch);
    // The launch would hide a window that has opened meanwhile, or the level's result.
    co_await until([this] { return !_gc->pause; });
    // The level is looked at only after both waits, since it can end during either. The view then
    // stays with the rig and the shot's state is cleared.
    if (LevelEnd) {
        ShowSlowBulletEnd();
        co_return;
    }
    // From here `HeroController::isExposed` counts the hero as out of cover.
    ReadyToAttack = true;
    goToPlayStarted = false;
    handOverToSlowBullet();
    gunGoToPlace();
}

void CameraControll::handOverToSlowBullet() {
    _gc->AttamptEnemy();
    Object& camera = _camMain->object();
    // With the hat at height 1.8 the scene starts at height 2.3, and 1.2 ahead of the hero along
    // the camera's level heading, however steeply the camera looks up or down.
    const Vec3 overHero = withY(_operator->position(), _hc->hat->position().y + launchAboveHat);
    slowBulletMod->object().setPose(overHero + launchAhead * normalized(flat(camera.forward())), camera.rotation());
    camera.setActive(false);
    _mainUI->object().setActive(false);
    _operator->setActive(false);
    slowBulletMod->PlayScene([this] { takeViewBack(); });
    // A finger already down began its touch before the scene took over, so it is passed on for
    // steering.
    if (const dustmark::Touch* finger = heldFinger())
        slowBulletMod->steerWith(finger->finger);
}

void CameraControll::takeViewBack() {
    _gc->SlowBulletBonusLevelStart = false;
    _camMain->object().setActive(true);
    // The bullet's kills may have ended the level, and then the helper stays hidden.
    _helper->setActive(!LevelEnd);
    _operator->setActive(true);
    EntitiesLocator::Instance().killWindowsController->CheckShotSniper(slowBulletMod->KillCount);
}

void CameraControll::ShowSlowBulletEnd() {
    ReadyToAttack = false;
    goToPlayStarted = false;
    _slowBulletShooting = false;
    gunGoToPlace();
}

bool CameraControll::deservesKillCam(const Human& bandit, const RayHit& hit) const {
    // At 0 the kill-cam is allowed on every level-ending headshot, at 1 only while the level's
    // count of such scenes is still 0, and at -1 never.
    const bool isOn =
        _headShotCinemaFirebase == 0 || (_headShotCinemaFirebase > 0 && _gc->GetSlowBulletCinemaCountLevelShot() == 0);
    return isOn && bandit.IsHeadShotHit(hit) && _gc->IslastEnemy();
}

void CameraControll::playKillCam(Human& bandit, const RayHit& hit) {
    Object& camera = _camMain->object();
    camera.setActive(false);
    _mainUI->scope->setActive(false);
    // `HeroController::setDamage` ignores every hit while this is set, so `giveViewBack` has to
    // clear it or the hero would stay unhurtable.
    _gc->SlowBulletStart = true;
    slowmoBullet->object().setPose(camera.position(), camera.rotation());

    const auto giveViewBack = [this] {
        _camMain->object().setActive(true);
        _gc->SlowBulletStart = false;
    };
    // The scene calls this later, when the bandit may be gone: hence the reference that is tested
    // first, and the copy of the hit in place of the caller's own.
    const auto dealDamage = [this, victim = Ref{bandit}, hit] {
        if (victim)
            victim->addDamage(hit, _camMain->object().position(), _hc->GetDamagePower());
    };
    slowmoBullet->PlayScene(bandit, giveViewBack, dealDamage, *_hc, hit, _gc->backGraundMusic());
}

} // namespace dustmark
