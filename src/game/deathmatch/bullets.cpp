/*
 * Flies the bullets of the hero and of the bots and deals out their damage. In each physics step a
 * bullet casts a ray along the stretch ahead and either hits or moves on, so it does not jump over
 * thin things. Both kinds pass whatever is not the hero to strike, together with the shooter's
 * entry, which the bot needs to credit a kill.
 */
#include "game/deathmatch/bullets.h"

#include "engine/base/text.h"
#include "game/deathmatch/audio_manager.h"
#include "game/deathmatch/camera_follow.h"
#include "game/deathmatch/enemy_bot.h"
#include "game/deathmatch/enemy_manager.h"
#include "game/deathmatch/force_shield.h"
#include "game/deathmatch/hero_controller.h"
#include "game/topdown/tags.h"

namespace dustmark::Deathmatch {

namespace {

// The hunter catches up faster where the player cannot see him at it.
constexpr float hunterFactorInView = 1.5f, hunterFactorUnseen = 2;

/// For whatever is not the hero.
void strike(Object& struck, float damage, Vec3 direction, EnemyData& shooter) {
    // Whatever is not tagged as an enemy counts as a wall: it makes a sound and takes no damage.
    if (struck.tag != tags::Enemy)
        return AudioManager::play(SoundTypesDeathmatch::Bullet_hit_wall, struck);
    AudioManager::play(SoundTypesDeathmatch::Enemy_hit, struck);
    if (auto* bot = struck.find<EnemyBot>())
        bot->SetDamage(damage, direction, shooter);
}

} // namespace

// ---- The hero's

void HeroBullet::onCreate() {
    face(CameraFollow::Instance->GetCamera());
}

void HeroBullet::onPhysicsStep() {
    if (isHit)
        return;
    const auto hit = physics::raycast(stepRay(), stepLength());
    // Other bullets and force shields do not stop the ray's hit test; the bullet moves on through
    // them.
    if (hit && hit->object->tag != tags::Bullet && !contains(hit->object->name, ForceShield::objectName))
        BulletHit(*hit->object, hit->point, hit->normal);
    else
        advance();
}

void HeroBullet::onTriggerEnter(Collider& other) {
    Object& touched = other.object();
    // The ray and the trigger can both meet the same target, hence the test of isHit. Only the
    // shooter and his direct children are left out.
    if (!isHit && &touched != Parent.get() && touched.parent() != Parent.get())
        BulletHit(touched, object().position(), -object().forward());
}

void HeroBullet::BulletHit(Object& struck, Vec3 point, Vec3 normal) {
    burst(point, normal);
    strike(struck, Damage, object().forward(), EnemyManager::Instance->MainPlayer());
}

// ---- The bots'

void EnemyBullet::onStart() {
    face(CameraFollow::Instance->GetCamera());
    // Catches what is close to the muzzle before the first step. Bots are left out here, though
    // the later steps do hit them.
    const auto hit = physics::raycast(muzzleRay(), muzzleRayLength);
    if (hit && hit->object->tag != tags::Enemy && hit->object->tag != tags::Bullet)
        BulletHit(*hit);
}

void EnemyBullet::onPhysicsStep() {
    if (isHit)
        return;
    // Looks through all the hits, so that an object tagged as hero or bullet does not hide what
    // lies behind it.
    for (const RayHit& hit : physics::raycastAll(stepRay(), stepLength()))
        if (hit.object->tag != tags::Bullet && hit.object->tag != tags::Hero)
            return BulletHit(hit);
    advance();
}

void EnemyBullet::BulletHit(const RayHit& hit) {
    Object& struck = *hit.object;
    object().setPosition(hit.point);
    burst(hit.point, hit.normal);
    // The hero is recognised by the name of his hit trigger, not by his tag, which the flight step
    // skips.
    if (struck.name != HeroController::hitTriggerName)
        return strike(struck, damageToBots(), object().forward(), *enemyData);
    AudioManager::play(SoundTypesDeathmatch::Hero_hit, struck);
    if (auto* hero = struck.findInParents<HeroController>())
        hero->SetDamage(Damage, hit.point, *enemyData);
}

float EnemyBullet::damageToBots() const {
    // Without a bot script the shooter cannot be asked whether he is a hunter, and the plain
    // damage applies.
    if (!enemyData->botScript || !enemyData->botScript->IsHunterDoubleDamage())
        return Damage;
    // A hunter's damage of 10 becomes 15 in view and 20 out of it.
    return Damage * (isOnScreen(object().position()) ? hunterFactorInView : hunterFactorUnseen);
}

} // namespace dustmark::Deathmatch
