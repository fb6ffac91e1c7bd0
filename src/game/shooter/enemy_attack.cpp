/*
 * Carries an enemy's attack from facing the hero to the blow that lands. aim() turns him until the
 * hero is almost straight ahead and then sets the state to Shoot, for a sniper by way of
 * aimAsSniper() and its narrowing line. attack() waits out firePause and triggers "Fire" but
 * creates no bullet: effectShotPlay() shoots or throws, while ExtractEndAnim() deals the axe's
 * blow and AxeHitEnd() ends it. The steps are tied together by enemyState, lastFireTime and
 * firePause.
 */
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/shooter/audio_manager.h"
#include "game/shooter/bullets.h"
#include "game/shooter/enemy.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/shooter/level_manager.h"
#include "game/shooter/thrown.h"
#include "game/topdown/tags.h"

namespace dustmark {

using enum Enemy::EnemyStates;

namespace {

constexpr float axeWaitSeconds = 0.3f;
constexpr float axeOverreach = 0.3f;
constexpr int aimLineParts = 8;
/// From this length on, the aim line ends at its full width.
constexpr float aimLineFullLength = 16;

bool endsAimLine(const RayHit& hit) {
    // Solid colliders without a body end the line as walls do; triggers and things that have a
    // body, other than the hero, are passed over.
    return hit.object->tag == tags::Hero || (!hit.collider->body() && !hit.collider->isTrigger);
}

/// Short throws are lobbed and long ones are flatter.
float flightTimeOver(float ground) {
    // The clamp gives seconds per unit of ground: 0.4 up to about 4 units, 0.15 from about 11. So
    // 2 units take 0.8 s and 11 units about 1.65 s. The floor of one physics step keeps
    // throwProjectile() from dividing by zero when the hero stands right at the projectile.
    return std::max(ground * std::clamp(0.5428f - 0.035714f * ground, 0.15f, 0.4f), time().physicsStep);
}

} // namespace

void Enemy::turnToHero() {
    const Quat wanted = lookRotation(flat(toHero()));
    object().get<Body>().moveRotation(
        rotateTowards(object().rotation(), wanted, aimRotationSpeed * time().physicsStep));
}

void Enemy::aim() {
    if (!heroLives())
        return;
    turnToHero();
    if (angleBetween(object().forward(), flat(toHero())) >= (isSniper() ? 1 : 10))
        return;
    if (isSniper()) {
        startRoutine(aimAsSniper());
        return;
    }

    // Sets lastFireTime back so that attack() fires after `delay`, whatever firePause is: at time
    // 10 with a pause of 1 and a delay of 0.5 it becomes 9.5, and the shot is due after 10.5.
    const auto fireIn = [this](float delay) { lastFireTime = time().now - firePause + delay; };
    if (enemyType == EnemyTypes::Axe) {
        waitForAxeHit = true;
        axeHitStopTime = time().now;
    } else {
        fireIn(rng().range(0.3f, 0.8f));
    }
    // The first attack replaces the delay chosen above with a longer one. An axe gets a delay only
    // here; later its blows wait just for firePause.
    if (std::exchange(firstShoot, false))
        fireIn(rng().range(0.5f, 2.f));
    enemyState = Shoot;
}

void Enemy::attack() {
    if (!heroLives())
        return;
    // A sniper keeps the direction in which his line was shown.
    if (!isSniper())
        turnToHero();
    const bool hasAxe = enemyType == EnemyTypes::Axe;
    if (time().now > lastFireTime + firePause) {
        isShootInProcess = true;
        trigger("Fire");
        lastFireTime = time().now;
        if (hasAxe)
            enemyState = AxeHit;
    } else if (hasAxe && time().now - axeHitStopTime > axeWaitSeconds) {
        waitForAxeHit = false;
        enemyState = Aim;
    }
}

// ---- The sniper

Routine Enemy::aimAsSniper() {
    enemyState = AimSniper;
    showAimLine();
    // The shot goes to this remembered place, so a hero who moves on after the line appears can
    // dodge it.
    sniperShootHeroPos = hero().object().position();
    waitForSniperShot = true;
    co_await seconds(aimTime - 0.25f);
    _aimLine->setEnabled(false);
    // He may have died or been given another state during the wait, and that state must not be
    // overwritten.
    if (enemyState == AimSniper)
        enemyState = Shoot;
}

void Enemy::showAimLine() {
    const std::vector<RayHit> hits = physics::raycastAll(rayTo(hero().object(), sightHeight), attackRadius);
    const auto obstacle = std::ranges::find_if(hits, endsAimLine);
    const float lineLength = obstacle != hits.end() ? obstacle->distance : length(toHero());

    // Points are in the line's local space, hence the division by its scale: 16 units at a scale
    // of 2 give parts of 1, and nine points from 0 to 8.
    const float part = lineLength / _aimLine->object().worldScale().x / aimLineParts;
    _aimLine->points.clear();
    for (int point = 0; point <= aimLineParts; ++point)
        _aimLine->points.push_back(axis::right * (part * point));
    // With aimMaxWidth at 20, the far end is 0.2 wide from 16 units on, 0.1 at 8, and no less than
    // 0.08 below 6.4.
    const float farWidth = aimMaxWidth * 0.01f * std::clamp(lineLength / aimLineFullLength, 0.4f, 1.f);
    _aimLine->widthCurve = {{0, 0}, {1, farWidth}};
    _aimLine->setEnabled(true);

    // A tween left from the previous aiming would go on writing the width that is reset here.
    tween::kill(*_aimLine);
    _aimLine->width = 1;
    tween::field(*_aimLine, _aimLine->width, 0, aimTime).ease(Ease::InQuad);
}

// ---- Guns

void Enemy::effectShotPlay() {
    // A shot that comes due after he has died or taken up another state is dropped.
    if (enemyState != Shoot && enemyState != Aim)
        return;
    if (enemyType == EnemyTypes::Bomber || enemyType == EnemyTypes::Stone)
        throwProjectile();
    else
        fireVolley();
}

void Enemy::fireVolley() {
    enemyParts.shootPoint->get<ParticleSystem>().play();
    AudioManager::playVaried(enemyType == EnemyTypes::Rifle ? SoundTypes::Enemy_riffle_shot
                                                            : SoundTypes::Enemy_pistol_shot);
    // A sniper aims from his own position at the remembered one; others aim from the muzzle at a
    // point one unit above the hero's position.
    const Vec3 direction = isSniper() ? sniperShootHeroPos - position()
                                      : hero().object().position() + axis::up - enemyParts.shootPoint->position();
    fireBullet(direction);

    if (shotType == ShotTypes::ThreeFanned) {
        for (const float angle : {fanAngle, -fanAngle})
            fireBullet(aroundAxis(angle, axis::up) * direction);
    } else if (shotType == ShotTypes::ThreeInARow) {
        countBurst();
    } else if (isSniper() && enemyState == Shoot) {
        enemyState = Aim;
        waitForSniperShot = false;
        chaseIfOutOfReach();
    }
}

void Enemy::fireBullet(Vec3 direction) {
    auto& bullet =
        StraightBullet::fire<EnemyBullet>(enemyParts.bulletPrefab, enemyParts.shootPoint->position(), direction);
    bullet.Damage = damage;
    bullet.Speed = bulletSpeed;
}

// Spaces a burst by switching firePause between two rates. With the default values, the first two
// bullets set it to 1/3 s, and the third sets it back to 1 s and counts that pause from its own
// moment.
void Enemy::countBurst() {
    if (++countThreeInARow < bulletsThreeInARow) {
        firePause = 1 / fireRateThreeInARow;
        return;
    }
    countThreeInARow = 0;
    firePause = 1 / fireRate;
    lastFireTime = time().now;
}

// ---- Axes, dynamite and stones

void Enemy::ExtractEndAnim() {
    // The hero may have stepped back during the swing; with a radius of 1 he is still hit at up to
    // 1.3.
    if (length(toHero()) > hitAxeRadius + axeOverreach)
        return;
    hero().SetDamage(damage, position());
    AudioManager::playVaried(SoundTypes::Hero_hit);
}

void Enemy::AxeHitEnd() {
    waitForAxeHit = false;
    enemyState = Aim;
    chaseIfOutOfReach();
}

void Enemy::throwProjectile() {
    // The hand is empty between a throw and the refill below.
    if (enemyParts.shootPoint->childCount() == 0)
        return;
    Object& projectile = enemyParts.shootPoint->child(0);
    const Vec3 way = hero().object().position() - projectile.position();
    const float flightTime = flightTimeOver(length(flat(way)));
    // Solves way = v * t + g * t * t / 2 for v. For 4 units of level ground t is 1.6, so under a
    // gravity of 10 he throws at 2.5 forwards and 8 upwards.
    const Vec3 velocity = way / flightTime - physics::gravity() * flightTime / 2.f;

    // Off the hand, it no longer follows the thrower, and LevelManager::LoadNext() clears it away
    // with the level.
    projectile.setParent(LevelManager::Instance->object());
    AudioManager::play(SoundTypes::DynamitThrow, object());
    projectile.get<Thrown>().Damage = damage;
    if (auto* bomb = projectile.find<EnemyBomb>()) {
        bomb->Radius = bombRadius;
        bomb->Throw(velocity, flightTime);
    } else {
        projectile.get<EnemyStone>().Throw(velocity);
    }
    callAfter(0.5f, [this] {
        if (enemyState != Dead)
            instantiate(enemyParts.bulletPrefab, enemyParts.shootPoint);
    });
}

} // namespace dustmark
