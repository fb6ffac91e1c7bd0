/*
 * Ends an escape level when the target gets into the trigger zone, and draws the arrow that
 * follows a target. The first living target to be noticed locks the zone; from there StaticSetting
 * decides between losing the level, with a camera glide after the loss is recorded, and making him
 * fight, after which the zone removes itself.
 */
#include "game/combat/traps/escape_zone.h"

#include "engine/render/camera.h"
#include "game/combat/camera_controll.h"
#include "game/combat/hero_controller.h"
#include "game/combat/human.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

bool isTarget(const Human* figure) {
    return figure && figure->humanBanditType == Human::HumanBanditType::target;
}

} // namespace

void EscapeZone::onCreate() {
    _gc = GameController::gameController;
    _gc->IsEscapeLevel = true;
    _tar = object().child("pointToGo");
}

void EscapeZone::onTriggerStay(Collider& other) {
    // Nothing is locked while a slow bullet is under way, so a target still inside when it ends is
    // taken by a later contact.
    if (_end || _gc->SlowBulletStart)
        return;
    Human* figure = Human::owning(other.object());
    if (!isTarget(figure) || figure->IsDead)
        return;
    _target = figure;
    _end = true;
    startRoutine(StaticSetting::EscapeLevelEnable ? loseLevel() : makeTargetFight());
}

Routine EscapeZone::loseLevel() {
    _target->setLoseEscape();
    co_await seconds(waitToLose);
    // The wait leaves time to kill him: if he or the hero is dead by now, no loss is recorded.
    if (!_target || _target->IsDead || _gc->HeroController()->HeroDead)
        co_return;
    _gc->saveZonaLose();
    if (_gc->CameraController())
        co_await glideToTarget();
}

Routine EscapeZone::glideToTarget() {
    constexpr float nearEnough = 2, shareEachFrame = 0.04f;
    const Ref<Object> rig = _gc->CameraController()->object().parent();
    while (_target && distance(rig->position(), _tar->position()) > nearEnough) {
        // Each frame covers 4% of what is left, so the glide slows towards its end: a gap of 10
        // becomes 9.6, and falls below 2 after some 40 frames.
        rig->setPosition(lerp(rig->position(), _tar->position(), shareEachFrame));
        rig->lookAt(_target->object().position() + axis::up);
        co_await nextFrame();
    }
}

Routine EscapeZone::makeTargetFight() {
    co_await seconds(1);
    if (_target && !_target->IsDead)
        _target->setLoseEscape();
    destroy(object());
}

void EscapeZone::DevEscapeLose() {
    waitToLose = 0;
    _end = true;
    const std::vector<Human*> figures = findAll<Human>();
    if (const auto found = std::ranges::find_if(figures, isTarget); found != figures.end())
        _target = *found;
    if (!_target)
        return;
    _target->object().setPosition(withY(_tar->position(), _target->object().position().y));
    _target->devEscape();
    startRoutine(loseLevel());
}

void PitBossArrowBeh::Init(Object& followed) {
    root = followed;
    offset = object().position() - followed.position();
    object().setParent({});
    camera = Camera::main()->object();
}

void PitBossArrowBeh::onLateUpdate() {
    const Vec3 place = root->position() + offset;
    object().setPose(place, lookRotation(flat(camera->position() - place)));
    // The sine swings the scale between 1 and 1.2, on the real clock, so slow motion does not slow
    // the pulse.
    object().setLocalScale(1 + 0.1f * (static_cast<float>(std::sin(7 * time().realNow)) + 1));
}

} // namespace dustmark
