/*
 * Runs the hero of a shooter level: entry, movement, choice of target, shots, damage and
 * departure. The physics step moves him while he is in play, but onUpdate() fights only after the
 * first push of the joystick. Targets come from TargetController and from the enemies that have
 * noticed him, and a dying enemy reports back so that the target is dropped and the loot
 * collected. LevelManager drives InitHero() and SetIntroWalk(), and gets control back through
 * leaveLevel().
 */
#include "game/shooter/hero_controller_shooter.h"

#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/shooter/audio_manager.h"
#include "game/shooter/bullets.h"
#include "game/shooter/camera_follow_shooter.h"
#include "game/shooter/enemy.h"
#include "game/shooter/level_manager.h"
#include "game/shooter/particle_manager.h"
#include "game/shooter/shooter_ui.h"
#include "game/shooter/target_controller.h"
#include "game/shooter/trap.h"
#include "game/topdown/health_bar_gr.h"
#include "game/topdown/markers.h"
#include "game/topdown/tags.h"

namespace dustmark {

namespace {

constexpr float revolverDamage = 17;
constexpr float sightBeyondRadius = 3;
constexpr float barLingerSeconds = 3;

} // namespace

void HeroControllerShooter::onCreate() {
    instance = *this;
    object().get<Body>().kinematic = true;
}

// Called twice for each level, before the entry and again after it. It leaves heroHealth alone, so
// wounds carry over; startHealth merely records it during the first setup.
void HeroControllerShooter::InitHero() {
    if (!isInit) {
        takeParts();
        healthBar = instantiate(loadTemplate(HealthBarGr::templatePath), object()).get<HealthBarGr>();
        startHealth = heroHealth;
        damage = revolverDamage;
    }
    if (_heroState != HeroState::intro)
        SetStateAndAnim(HeroState::idle);
    // Undoes what onCreate() and leaveLevel() set, so that physics moves him again.
    object().get<Body>().kinematic = false;
    CameraFollowShooter::Instance->SetCameraFollow(true);
    // Holds back onUpdate(), and with it all shooting, until he moves.
    firstMove = false;
}

void HeroControllerShooter::SetIntroWalk(bool walk) {
    // In the intro state the joystick is ignored, which leaves him to the tween of
    // LevelManager::LevelStartCor().
    _heroState = walk ? HeroState::intro : HeroState::idle;
    if (walk)
        _revolvers.run();
    else
        _revolvers.stand();
}

bool HeroControllerShooter::isInPlay() const {
    return _heroState != HeroState::dead && _heroState != HeroState::waitInit && _heroState != HeroState::intro;
}

void HeroControllerShooter::onPhysicsStep() {
    if (isInPlay())
        followJoystick();
}

void HeroControllerShooter::onFirstMove() {
    TargetController::Instance->HeroFirstMove(true);
    ShooterUI::Instance->SetHelperState(false);
}

void HeroControllerShooter::onUpdate() {
    if (!isInPlay() || !firstMove)
        return;
    if (_heroState == HeroState::walk && !_footstep)
        _footstep = startRoutine(footstep());
    fight();
}

Routine HeroControllerShooter::footstep() {
    if (SoundControllerArcade::Sound && LevelManager::Instance->saveMainGame.musucEnable)
        SoundControllerArcade::Sound->playSound(
            fmt::format("sound/Arcade_sounds/footstep_grass_run_0{}", rng().range(1, 4)), _soundValueStep);
    // Spaces the steps, even with the sound off: onUpdate() starts no new one while this routine
    // is held in _footstep.
    co_await seconds(0.4f);
}

// ---- Fighting

void HeroControllerShooter::FindEnemyToShot() {
    const bool hadTarget = static_cast<bool>(_targetShooting);
    // Unprovoked enemies count only within the shooting radius, those that have noticed him at any
    // distance.
    preferIfNearer(TargetController::Instance->GetTarget(_shootingRaduisFind, *this));
    preferIfNearer(nearestEnemy(agrEnemiesList, position(), infinity));
    // The line of fire is tested here only for a target that was just gained; one he already had
    // is kept even if something comes between them.
    if (!hadTarget && _targetShooting && !CheckShotPossibilityRayCast()) {
        _targetShooting = {};
    } else if (_targetShooting) {
        engage();
        healthBar->Show();
        showRing(_targetShooting->position());
    } else if (healthBar->IsHealthBarOn() && !healthBar->IsTimerSet()) {
        healthBar->SetHideTimer(barLingerSeconds);
    }
}

void HeroControllerShooter::preferIfNearer(Ref<Object> candidate) {
    if (!candidate)
        return;
    if (_targetShooting) {
        // Only a strictly nearer candidate wins, so offering the present target again changes
        // nothing: at 5 units, one at 4 replaces it and another at 5 does not.
        if (distance(position(), candidate->position()) >= distance(position(), _targetShooting->position()))
            return;
        targetCircle->OnSelectionChanged();
    }
    _targetShooting = candidate;
}

bool HeroControllerShooter::CheckShotPossibilityRayCast() const {
    // Needs a target. The ray reaches 10 units at the default radius, and its first hit decides: a
    // wall or no hit at all means no shot. Bullets count as a clear view, or those in flight would
    // hide the enemy behind them.
    const auto hit = physics::raycast(rayTo(*_targetShooting, sightHeight), _shootingRaduisFind + sightBeyondRadius);
    return hit && (hit->object->tag == tags::Enemy || hit->object->tag == tags::Bullet);
}

void HeroControllerShooter::shoot(Vec3 firePoint) {
    // Aims one unit above the target's position, not at its feet.
    BulletShot(firePoint, _targetShooting->position() + axis::up - firePoint);
    TargetController::Instance->HeroShoot();
    _shootingTimePausedInner = _shootingTimePaused;
}

void HeroControllerShooter::BulletShot(Vec3 firePoint, Vec3 direction) {
    AudioManager::playVaried(SoundTypes::Hero_revolver_shot);
    auto& bullet = StraightBullet::fire<HeroBullet>(shootingParts.bulletPrefab, firePoint, direction);
    bullet.Damage = damage;
    bullet.CritMultiplier = critMultiplier;
    bullet.CritRate = critRate;
}

void HeroControllerShooter::AddEnemyToAgrList(Enemy& _enemy) {
    // An enemy may report him more than once; he is listed a single time.
    if (std::ranges::count(agrEnemiesList, Ref{_enemy}) == 0)
        agrEnemiesList.push_back(_enemy);
}

void HeroControllerShooter::RemoveEnemyFromAgrList(Enemy& _enemy) {
    EnemyKilled(_enemy.object());
    std::erase(agrEnemiesList, Ref{_enemy});
}

void HeroControllerShooter::EnemyKilled(Object& enemy) {
    if (!_targetShooting || _targetShooting.get() == &enemy)
        dropTarget();
    // Enemy::die() has already removed the dead one from this list, so it is empty after the last
    // kill.
    if (TargetController::Instance->EnemyList().empty())
        startRoutine(collectLoot());
}

Routine HeroControllerShooter::collectLoot() {
    co_await seconds(0.2f);
    ParticleManager::instance->CollectAllParticlesOfType(ParticleManager::ParticleTypes::Money);
}

// ---- Being hurt, and leaving

void HeroControllerShooter::SetDamage(float damageValue, Vec3 damagePoint) {
    if (_heroState == HeroState::dead)
        return;
    // Clamped so that the comparison with zero below is exact.
    heroHealth = std::max(heroHealth - damageValue, 0.f);
    showHit();
    if (heroHealth == 0)
        HeroKilled(damagePoint);
}

void HeroControllerShooter::HeroKilled(Vec3 damagePoint) {
    ShooterUI::Instance->ShowLose();
    TargetController::Instance->HideHealthBars();
    fall(damagePoint);
}

void HeroControllerShooter::Revive() {
    rise();
    SetStateAndAnim(HeroState::idle);
    TargetController::Instance->ReviveEnemy();
}

void HeroControllerShooter::onTriggerEnter(Collider& other) {
    Object& touched = other.object();
    if (touched.name == "OutZone") {
        // Destroyed first, so that touching it again cannot start a second departure and skip a
        // level.
        destroy(touched);
        leaveLevel();
    } else if (Trap* trap = touched.tag == "traps" ? touched.findInParents<Trap>() : nullptr) {
        // A trap may report no damage for this touch. Otherwise the hero's own position is passed,
        // as no attacker stands anywhere.
        if (const float hurt = trap->IsHitByTrap(); hurt > 0)
            SetDamage(hurt, position());
    }
}

void HeroControllerShooter::leaveLevel() {
    // Takes him out of play. Being kinematic, he also stays put when LoadNext() parks him far
    // below the level.
    SetStateAndAnim(HeroState::waitInit);
    object().get<Body>().kinematic = true;
    CameraFollowShooter::Instance->SetCameraFollow(false);
    startRoutine(LevelManager::Instance->LoadNext());
}

} // namespace dustmark
