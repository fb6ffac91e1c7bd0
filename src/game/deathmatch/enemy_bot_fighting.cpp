/*
 * Decides whom a bot fights and fires at him. checkTarget() takes the best candidate of
 * findTarget() into enemyTarget and drops him once he is dead or too long out of sight;
 * shootIfReady() needs a target and starts a burst, for which launch() and continueBurst() supply
 * the bullets and the later shots. The deadline aimLoseTimeOut serves both the target and the
 * hunter's chase, so taking or dropping a target resets it.
 */
#include "engine/base/text.h"
#include "game/deathmatch/bullets.h"
#include "game/deathmatch/enemy_bot.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/force_shield.h"
#include "game/deathmatch/hero_controller.h"
#include "game/topdown/tags.h"

namespace dustmark::Deathmatch {

namespace {

/// The ray of sight reaches this far past its target.
constexpr float sightOvershoot = 3;
constexpr float targetPatience = 2;
/// Another fighter has to be this much nearer than the target to take his place.
constexpr float switchMargin = 0.5f;
constexpr float widestShotAngle = 10;

// The square lies along the world axes and ignores height, so its corners reach farther than its
// sides: with 6, an offset of 5 by 5 is inside although it is 7.07 away.
bool isInSquare(Vec3 offset, float halfSide) {
    return std::abs(offset.x) <= halfSide && std::abs(offset.z) < halfSide;
}

// A ray may hit any part of a figure, so the script is looked for among the parents. Whatever
// belongs to neither a bot nor the hero, such as a wall, is not living.
bool isPartOfLiving(const Object& part) {
    if (const auto* bot = part.findInParents<EnemyBot>())
        return !bot->isDead();
    const auto* hero = part.findInParents<HeroController>();
    return hero && !hero->isDead();
}

} // namespace

// The target's own script is at hand, and need not be looked for among the parts of his object.
bool EnemyBot::isLiving(const TargetStruct& target) {
    if (target.targetScript)
        return !target.targetScript->isDead();
    if (target.heroScript)
        return !target.heroScript->isDead();
    return isPartOfLiving(*target.targetTransform);
}

// ---- Seeing

bool EnemyBot::sees(const Object& other, float halfSide) const {
    const Vec3 offset = other.position() - position();
    // The flag lifts the limit of distance for the hero alone; other bots must still be in the
    // square. The ray below has to succeed in both cases.
    if (!(isInHeroTrapezoid && other.tag == tags::Hero) && !isInSquare(offset, halfSide))
        return false;
    // Only the first thing hit counts. A fighter, a bullet or a shield in between does not block
    // the view, but anything else does, and so does a ray that hits nothing.
    const auto hit = physics::raycast(rayTo(other, sightHeight), length(offset) + sightOvershoot);
    if (!hit)
        return false;
    const Object& first = *hit->object;
    return first.tag == tags::Enemy || first.tag == tags::Hero || first.tag == tags::Bullet ||
           contains(first.name, ForceShield::objectName);
}

// Unlike in sees(), the flag lifts the square for everyone here. The ray runs level, one unit
// above the bot's position, and its first hit that is no bullet decides: a living fighter gives
// true, even if he is not the one asked about, and a wall gives false.
bool EnemyBot::notices(const Object& other) const {
    const Vec3 offset = flat(other.position() - position());
    if (!isInHeroTrapezoid && !isInSquare(offset, sensSqr))
        return false;
    for (const RayHit& hit : physics::raycastAll({position() + axis::up, normalized(offset)}, length(offset)))
        if (hit.object->tag != tags::Bullet)
            return isPartOfLiving(*hit.object);
    return false;
}

// The deadline is set at the first miss and not moved by later ones. With a patience of 2, losing
// sight at 10 keeps the track up to 12, and a glimpse at 11 clears the deadline.
bool EnemyBot::keepsTrackOf(const Object& other, float patience) {
    if (sees(other, sensSqr))
        aimLoseTimeOut.reset();
    else if (!aimLoseTimeOut)
        aimLoseTimeOut = time().now + patience;
    return !aimLoseTimeOut || time().now <= *aimLoseTimeOut;
}

// ---- Choosing a target

EnemyBot::TargetStruct EnemyBot::findTarget(float within) const {
    TargetStruct found;
    // The limit shrinks with each find, so the last one kept is the nearest. Distance is tested
    // before notices(), which spares the rays for those too far away.
    float nearest = within;
    for (const EnemyData& entry : EnemyManager::Instance->EnemysDataList()) {
        // This test must come before trnsfrm is used, which may be empty for an entry in reserve.
        if (&entry == enemyData || entry.inReserve)
            continue;
        if (const float away = distance(position(), entry.trnsfrm->position());
            away < nearest && notices(*entry.trnsfrm)) {
            found = {entry.trnsfrm, entry.botScript, entry.heroScript};
            nearest = away;
        }
    }
    return found;
}

void EnemyBot::checkTarget() {
    // The margin stops the bot from flicking between two fighters at like distances. With a target
    // 5 away another must be nearer than 4.5, which also keeps the target from being taken anew in
    // each check.
    const float toBeat =
        enemyTarget ? distance(position(), enemyTarget.targetTransform->position()) - switchMargin : infinity;
    if (const TargetStruct nearest = findTarget(toBeat))
        takeTarget(nearest);
    if (!enemyTarget)
        return;
    const Object& target = *enemyTarget.targetTransform;
    if (!keepsTrackOf(target, targetPatience) || !isLiving(enemyTarget))
        return ClearEnemyTarget(false);

    // A hunter turns its chase to any other bot that it has come to fight. The hero has no
    // targetScript, so he does not become prey here.
    if (hunter && enemyTarget.targetScript && enemyTarget.targetScript.get() != chaseEnemy.get()) {
        chaseEnemy = enemyTarget.targetScript;
        enemyState = EnemyStates::Hunter;
        aimLoseTimeOut.reset();
        // Zero makes the last check look long past, so hunt() need not wait half a second before
        // it plans a way to the new prey.
        lastChaseNavCheck = 0;
        pointId = 1;
    }
}

void EnemyBot::takeTarget(TargetStruct target) {
    enemyTarget = target;
    // A deadline still running for the former target would make the bot drop the new one too
    // early.
    aimLoseTimeOut.reset();
    SetMoveState(isRunning);
    stopSomeTime();
}

// Without clearChase the prey is remembered, but the state leaves Hunter all the same.
void EnemyBot::ClearEnemyTarget(bool clearChase) {
    if (clearChase)
        chaseEnemy = {};
    enemyState = EnemyStates::Idle;
    enemyTarget = {};
    aimLoseTimeOut.reset();
    SetMoveState(isRunning);
}

// ---- Firing

void EnemyBot::shootIfReady() {
    const Object& target = *enemyTarget.targetTransform;
    // The cheap tests come first and the ray last. The bot fires only in the smaller square of
    // shootSqr, though it keeps track of a target in that of sensSqr.
    if (time().now < lastFireTime + firePause(fireRate) ||
        angleBetween(flat(target.position() - position()), object().forward()) >= widestShotAngle ||
        !sees(target, shootSqr))
        return;
    // The hero is not led, so he can outrun a bullet.
    const Ref<EnemyBot> bot = enemyTarget.targetScript;
    const Vec3 feet = bot ? bot->whereToAim(_revolvers.firePoint(), bulletSpeed) : target.position();
    // No time reaches infinity, so no second burst can start while this one runs; onFired() puts
    // the real time back.
    lastFireTime = infinity; // until it is over
    startRoutine(fire(object(), kickAt(feet), damage));
}

Gunslinger::Shot EnemyBot::kickAt(Vec3 feet) {
    const Vec3 firePoint = _revolvers.firePoint();
    _revolvers.kick();
    // The shot points from the muzzle to one unit above the feet. From a muzzle at height 1.5 to
    // feet at 0, it drops by 0.5 on the way.
    return {firePoint, feet + axis::up - firePoint};
}

// Later shots go to whoever is the target by then, at the place where he stands, without the lead
// that the first shot has against a bot.
std::optional<Gunslinger::Shot> EnemyBot::continueBurst() {
    if (isDead() || !enemyTarget)
        return {};
    return kickAt(enemyTarget.targetTransform->position());
}

StraightBullet& EnemyBot::launch(Shot shot, bool isPellet) {
    const Template prefab = loadTemplate(isPellet ? EnemyBullet::pelletPath : EnemyBullet::templatePath);
    auto& bullet = StraightBullet::fire<EnemyBullet>(prefab, shot.firePoint, shot.direction);
    // The bullet names its shooter by the roster entry, which is still there if the bot is gone
    // when the bullet hits.
    bullet.enemyData = enemyData;
    return bullet;
}

} // namespace dustmark::Deathmatch
