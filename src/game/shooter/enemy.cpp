/*
 * Drives an enemy's senses and movement as a state machine stepped with the physics. At ease he
 * idles or wanders; sight, hearing or an alarm in his pack turns him to aiming or chasing, and he
 * chases again when the hero gets out of reach. The path updater finds the way, the body is moved
 * along it, and the animator is told of each change by trigger and speed.
 */
#include "game/shooter/enemy.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/target_controller.h"
#include "game/topdown/health_bar_gr.h"
#include "game/topdown/nav_mesh_path_updater.h"

namespace dustmark {

using enum Enemy::EnemyStates;

void Enemy::onCreate() {
    _path = object().add<NavMeshPathUpdater>();
    _path->Init();
    SetKinematic(true);
    maxHealth = health;
    // Seconds between shots: a `fireRate` of 4 gives 0.25.
    firePause = 1 / fireRate;
    startPosition = position();
    healthBar = instantiate(loadTemplate(HealthBarGr::templatePath), object()).get<HealthBarGr>();
    if (isSniper()) {
        _aimLine = object().child(2).get<LineRenderer>();
        _aimLine->setEnabled(false);
    }
}

// The checks are separate rather than exclusive, so a state set by one is acted on by those after
// it. An enemy who notices the hero in `lookOut` already aims in the same step, and one out of
// reach can start to follow at once.
void Enemy::onPhysicsStep() {
    if (enemyState == Dead)
        return;
    if (enemyState != Idle)
        object().get<Body>().setVelocity({});
    if (isAtEase()) {
        lookOut();
        WalkIfIdle();
        if (enemyState == Walk)
            wander();
    }
    if (!HeroFirstMove)
        return;
    if (enemyState == Aim)
        aim();
    if (enemyState == Shoot)
        attack();
    if (enemyState == Shoot || enemyState == Aim)
        chaseIfOutOfReach();
    if (enemyState == FollowHero)
        follow();
}

HeroControllerShooter& Enemy::hero() {
    return *HeroControllerShooter::instance;
}

Vec3 Enemy::toHero() const {
    return hero().object().position() - position();
}

void Enemy::Revive() {
    enemyState = Idle;
    // Left set, it would make `lookOut` return early and keep him from noticing the hero.
    isShootInProcess = false;
}

void Enemy::WalkIfIdle() {
    if (enemyState == Idle && idleLogic == IdleLogic::Walk)
        enemyState = Walk;
}

// ---- Senses

bool Enemy::heroLives() {
    const bool dead = hero().CurrentHeroState() == TopDownHero::HeroState::dead;
    if (dead)
        setIdle();
    return !dead;
}

void Enemy::lookOut() {
    if (!heroLives() || !HeroFirstMove || isShootInProcess)
        return;
    const float away = length(toHero());
    const bool chasing = enemyState == FollowHero, hasAxe = enemyType == EnemyTypes::Axe;
    // An axeman at ease starts running whatever way he faces: with `hitAxeRadius` 2 and
    // `sensRadius` 10, a hero at 6 is enough. At 1.5 he goes on to the check below and must have
    // the hero in view.
    if (hasAxe && !chasing && away > hitAxeRadius && away < sensRadius)
        return react();
    // At ease, others notice the hero out to `sensRadius`; while chasing, the limit is `reach()`,
    // so they run on until they can attack.
    if (away > (chasing || hasAxe ? reach() : sensRadius) || angleBetween(object().forward(), toHero()) >= viewAngle)
        return;
    enemyState = Aim;
    trigger("Aim");
    ChangeSpeed(0);
    turnAggressive();
}

void Enemy::CheckIfCanHear() {
    listen(length(toHero()) < sensRadius, 0.5f);
}

void Enemy::EnemyHitCheckIfCanHear(Vec3 hitEnemyPos) {
    // The cry of a struck enemy carries half as far as the hero's noise: with `sensRadius` 10,
    // under 5 instead of under 10.
    listen(distance(position(), hitEnemyPos) < sensRadius * 0.5f, 0.25f);
}

void Enemy::listen(bool hears, float reactionDelay) {
    if (!hears || enemyState != Idle || isReactionDelayOn)
        return;
    isReactionDelayOn = true;
    callAfter(reactionDelay, &Enemy::react);
}

void Enemy::CheckPackToAtackHero(int _packNumber) {
    if (_packNumber == packNumber)
        react();
}

void Enemy::react() {
    // Checked again because the call may come after a delay, in which he may have noticed the hero
    // himself or died.
    if (!isAtEase())
        return;
    chase();
    turnAggressive();
}

void Enemy::turnAggressive() {
    // Set before the pack and the hero are told, so that a call leading back here ends at once and
    // he is listed a single time.
    if (std::exchange(isAgress, true))
        return;
    TargetController::Instance->CheckPackState(packNumber);
    hero().AddEnemyToAgrList(*this);
}

// ---- Movement

void Enemy::setIdle() {
    enemyState = Idle;
    trigger("Idle");
    ChangeSpeed(0);
    walkPoint.reset();
    timeGetToPoint = time().now;
}

void Enemy::chase() {
    enemyState = FollowHero;
    trigger("Move");
    ChangeSpeed(2);
}

void Enemy::chaseIfOutOfReach() {
    // The extra tenth keeps him from flipping between states at the edge: with a reach of 10 he
    // attacks from 10 but gives up only beyond 11. A shot or blow under way is finished first.
    if (!waitForSniperShot && !waitForAxeHit && !isShootInProcess && length(toHero()) > 1.1f * reach())
        chase();
}

void Enemy::wander() {
    // When the drawn point is refused, `walkPoint` stays empty and another is tried on the next
    // step.
    if (!walkPoint && time().now >= timeGetToPoint + waitOnPoint)
        drawWalkPoint();
    if (!walkPoint)
        return;
    if (!findWayTo(*walkPoint) || distance(position(), *walkPoint) <= 0.1f)
        return setIdle();
    moveOn(walkSpeed);
}

void Enemy::drawWalkPoint() {
    const Vec2 offset = rng().insideCircle() * walkRadius;
    const Vec3 candidate = startPosition + Vec3{offset.x, 0, offset.y};
    // Refuses points too near to be worth a walk, such as under 2 away for a `walkRadius` of 4,
    // and points with no walkable ground close by. Measuring the offset from `startPosition` keeps
    // him from drifting away over time.
    if (distance(candidate, position()) <= walkRadius * 0.5f || !NavMeshPathUpdater::SamplePosition(candidate, 2))
        return;
    walkPoint = candidate;
    trigger("Move");
    ChangeSpeed(1);
}

void Enemy::follow() {
    if (!findWayTo(hero().object().position()))
        setIdle();
    else if (!hitMoveRb)
        moveOn(runSpeed);
    // Looks after moving, so that he can pass to `Aim` as soon as he is in reach; the aiming
    // itself begins on the next step.
    lookOut();
}

bool Enemy::findWayTo(Vec3 goal) {
    _path->CalculatePath(goal);
    // A path that leads only part of the way counts as none.
    return _path->Path().status == NavPath::Status::Complete;
}

void Enemy::moveOn(float speed) {
    const Vec3 direction = normalized(flat(_path->GetNextWaypoint() - position()));
    const Vec3 next = position() + direction * speed * time().physicsStep;
    // He stands still rather than step off the walkable ground.
    if (!NavMeshPathUpdater::SamplePosition(next, 0.3f))
        return;
    auto& body = object().get<Body>();
    body.movePosition(next);
    // A zero direction, when he is on the waypoint already, gives no rotation to turn to.
    if (direction != Vec3{})
        body.moveRotation(slerp(object().rotation(), lookRotation(direction), rotationSpeed * time().physicsStep));
}

void Enemy::trigger(const char* name) {
    auto& animator = object().get<Animator>();
    // A trigger not yet used up would otherwise fire later and start an outdated clip.
    animator.resetTriggers();
    animator.setTrigger(name);
}

void Enemy::ChangeSpeed(float newValue) {
    // The old blend must end first, or two would write `currentSpeed` together. The value drives
    // the animation only; `moveOn` gets its speed from the caller.
    speedChaneSequence.kill();
    speedChaneSequence = tween::field(*this, currentSpeed, newValue, 0.1f).onUpdate([this] {
        object().get<Animator>().setFloat("Speed", currentSpeed);
    });
}

} // namespace dustmark
