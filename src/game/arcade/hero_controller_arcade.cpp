/*
 * Drives the hero's movement and his state machine. onPhysicsStep turns the joystick into a
 * velocity through run or standStill, while onUpdate scans for nodes and then acts on the present
 * state: it looks for targets or work, extracts or shoots. Both change _heroState through
 * SetStateAndAnim, which also sets the animator. Walking to a stop starts a wait that ends by
 * setting _canSpendResurs, and running cancels both.
 */
#include "game/arcade/hero_controller_arcade.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/resurs_controller.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/arcade/ui/arcade_main_ui.h"

namespace dustmark {
namespace {

constexpr float shootingPace = 0.7f;
/// Keeps a step up from throwing him into the air.
constexpr float riseDamping = 0.8f;
constexpr float stopSeconds = 1;
constexpr float footstepSeconds = 0.4f;

} // namespace

void HeroControllerArcade::onCreate() {
    instance = *this;
    _animator = object().get<Animator>();
    _body = object().get<Body>();
}

void HeroControllerArcade::onStart() {
    // Gathered once, so scanReach knows only the nodes that exist at this point.
    for (ResursController* node : getObject("resurses").allInChildren<ResursController>())
        _allResursInLevel.emplace_back(node);
    UpdataParamsHero();
    HideAllTools();
    _shootingTimePausedInner = _shootingTimePaused;
}

void HeroControllerArcade::UpdataParamsHero() {
    _speedHero = ArcadeSetting::Instanse->heroSpeedAt(town().GetLevelUgrade(UpgrateType::Speed));
}

void HeroControllerArcade::SetPositionStart() {
    object().setPosition(_heroSpawm->position());
}

float HeroControllerArcade::GetHeroSpeed() const {
    return _speedHero * (_heroState == HeroState::shootRun ? shootingPace : 1);
}

int HeroControllerArcade::GetDamageTools() const {
    return ArcadeSetting::Instanse->toolDamageAt(town().GetLevelUgrade(UpgrateType::Tools));
}

int HeroControllerArcade::GetDamageWeapon() const {
    return ArcadeSetting::Instanse->heroDamageAt(town().GetLevelUgrade(UpgrateType::Weapon));
}

bool HeroControllerArcade::BackPackIsFull(ResursTypeEnum type) const {
    // Money is never refused for lack of room, and it leaves the on-screen notice as it is.
    if (type == ResursTypeEnum::mainMoney)
        return false;
    const bool full = town().BackPackIsFull();
    ArcadeMainUi::Instanse->ShowOrHideInfoIsFullBack(full);
    return full;
}

void HeroControllerArcade::StopHero() {
    _heroStopped = true;
    SetStateAndAnim(HeroState::idle);
    callAfter(stopSeconds, [this] { _heroStopped = false; });
}

void HeroControllerArcade::onPhysicsStep() {
    if (_heroStopped)
        return;
    Vec3 ground;
    if (const ui::Joystick* stick = ui::Joystick::current.get()) {
        const Vec3 push{stick->horizontal(), 0, stick->vertical()};
        if (push == Vec3{} || town().StopAllClickToUi())
            standStill();
        else
            ground = run(push);
    }
    // Only a rise is damped: 2 becomes 1.6, while a fall of -2 stays -2, so gravity is not slowed.
    const float rise = _body->velocity().y;
    _body->setVelocity(withY(ground, rise > 0 ? rise * riseDamping : rise));
}

void HeroControllerArcade::standStill() {
    // Acts only on the change from moving to standing. This is called in each step with the stick
    // at rest, and restarting the wait every time would keep it from ending.
    if (_heroState == HeroState::shootRun) {
        SetStateAndAnim(HeroState::shoot);
    } else if (_heroState == HeroState::walk) {
        SetStateAndAnim(HeroState::idle);
        _settling.stop();
        _settling = startRoutine(waitUntilSettled());
    }
}

Routine HeroControllerArcade::waitUntilSettled() {
    co_await seconds(_timeToCanSpendResurs);
    _canSpendResurs = true;
}

Vec3 HeroControllerArcade::run(Vec3 push) {
    _settling.stop();
    _canSpendResurs = false;
    const float speed = GetHeroSpeed();
    const Vec3 velocity = normalized(push) * speed;
    if (_heroState == HeroState::shootRun && _targetShooting) {
        const Vec3 toTarget = _targetShooting->position() - object().position();
        // Compares the distance after this step with the one now: at 5 units from the target, a
        // step of 0.1 straight at it leaves 4.9 and gives 0, and one straight back leaves 5.1 and
        // gives 1.
        const float away = length(toTarget - velocity * time().delta) > length(toTarget) ? 1 : 0;
        // The blend starts only when the value flips; restarted in every step, it would hardly get
        // anywhere.
        if (std::exchange(_lastDiractionShotSpeed, away) != away) {
            _directionBlend.stop();
            _directionBlend = startRoutine(SwichRotationShootSpeed(away));
        }
    } else {
        SetStateAndAnim(_targetShooting ? HeroState::shootRun : HeroState::walk);
        // While he shoots, keepShooting turns him to the target instead.
        if (_heroState == HeroState::walk)
            turnTowards(push, time().delta * speed * 2);
    }
    ArcadeMainUi::Instanse->HideHelperArcade();
    return velocity;
}

void HeroControllerArcade::turnTowards(Vec3 direction, float share) {
    object().setRotation(lerp(object().rotation(), lookRotation(flat(direction)), share));
}

Routine HeroControllerArcade::SwichRotationShootSpeed(float val) {
    constexpr float duration = 0.3f, rate = 3;
    for (float elapsed = 0; elapsed < duration; elapsed += time().delta) {
        _animator->setFloat("direction", moveTowards(_animator->getFloat("direction"), val, rate * time().delta));
        co_await nextFrame();
    }
    // At a rate of 3 the loop covers about 0.9 in 0.3 s, less than the way from 0 to 1, so the end
    // value is set outright.
    _animator->setFloat("direction", val);
}

void HeroControllerArcade::onUpdate() {
    scanReach();
    switch (_heroState) {
    case HeroState::idle:
        lookForTarget(HeroState::shoot);
        // Comes after the search for a target, so a full node that he has the tool for wins: the
        // state goes on to extract and the pistols are put away.
        lookForWork();
        break;
    case HeroState::walk:
        lookForTarget(HeroState::shootRun);
        // The routine lasts as long as the pause between two footsteps, and a new one starts only
        // after it has ended.
        if (!_footstep)
            _footstep = startRoutine(footstep());
        break;
    case HeroState::extract:
        if (!nearestFullNode())
            SetStateAndAnim(HeroState::idle);
        break;
    case HeroState::shoot:
    case HeroState::shootRun: keepShooting();
    }
}

Routine HeroControllerArcade::footstep() {
    const int variant = rng().range(1, 4);
    SoundControllerArcade::Sound->playSound(fmt::format("sound/Arcade_sounds/footstep_grass_run_0{}", variant),
                                            _soundValueStep);
    co_await seconds(footstepSeconds);
}

} // namespace dustmark
