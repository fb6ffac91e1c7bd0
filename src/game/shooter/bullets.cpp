/*
 * Moves the bullets of both sides and settles what they strike. Each looks along its muzzle ray at
 * the start, then along the next stretch on every physics step, with trigger contact as a further
 * way to hit. All three end in `BulletHit`, which shows the burst, plays the sound and passes
 * damage on to a fighter. `isHit` keeps a spent bullet from striking again.
 */
#include "game/shooter/bullets.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/shooter/audio_manager.h"
#include "game/shooter/camera_follow_shooter.h"
#include "game/shooter/enemy.h"
#include "game/shooter/hero_controller_shooter.h"
#include "game/topdown/tags.h"

namespace dustmark {

namespace {

bool stopsEnemyBullets(const Object& object) {
    return object.tag != tags::Enemy && object.tag != tags::Bullet;
}

} // namespace

// ---- The hero's

void HeroBullet::onStart() {
    face(CameraFollowShooter::Instance->GetCamera());
    // Goes through all hits on the ray, so that the hero and his other bullets do not hide a
    // target behind them. The return ends the search at the first one accepted.
    for (const RayHit& hit : physics::raycastAll(muzzleRay(), muzzleRayLength))
        if (!contains(hit.object->name, "Hero bullet") && hit.object->tag != tags::Hero)
            return BulletHit(*hit.object, hit.point);
}

void HeroBullet::onPhysicsStep() {
    if (isHit)
        return;
    // The stretch is tested before the move, otherwise a fast bullet could jump over a thin
    // collider between two steps.
    const auto hit = physics::raycast(stepRay(), stepLength());
    if (hit && hit->object->tag != tags::Bullet && hit->object->tag != tags::Hero)
        BulletHit(*hit->object, hit->point);
    advance();
}

void HeroBullet::onTriggerEnter(Collider& other) {
    // A trigger contact brings no point of impact, so the bullet's own position stands in for it.
    if (!isHit && !other.object().find<HeroControllerShooter>())
        BulletHit(other.object(), object().position());
}

void HeroBullet::BulletHit(Object& struck, Vec3 point) {
    object().setPosition(point);
    burst(point, -object().forward());
    if (struck.tag != tags::Enemy)
        return AudioManager::play(SoundTypes::Bullet_hit_wall);

    AudioManager::playVaried(SoundTypes::Enemy_hit);
    if (rng().chance(CritRate)) {
        showCriticalText();
        // Changes the bullet's own `Damage`, so it has to come before `SetDamage` and happen once
        // per bullet.
        Damage *= CritMultiplier;
    }
    if (Enemy* enemy = struck.find<Enemy>())
        enemy->SetDamage(Damage, object().forward());
}

void HeroBullet::showCriticalText() {
    const Object& eye = CameraFollowShooter::Instance->GetCamera()->object();
    const Vec3 above = object().position() + axis::up * 0.4f;
    const Vec2 aside = rng().insideCircle() * 0.75f;
    // Starts 0.4 above the hit, comes 1.5 towards the camera so the body does not cover the text,
    // then shifts by up to 0.75 in the plane of the view. For a hit at (0, 1, 0) and a camera at
    // (0, 1.4, -10), the middle is (0, 1.4, -1.5). Relies on the bullet having been moved to the
    // hit already.
    const Vec3 place = above + normalized(eye.position() - above) * 1.5f + eye.up() * aside.y + eye.right() * aside.x;
    destroy(instantiate(critTextPrefab, place, {}), 2);
}

// ---- The enemies'

void EnemyBullet::onStart() {
    face(CameraFollowShooter::Instance->GetCamera());
    hitAlong(muzzleRay(), muzzleRayLength);
}

void EnemyBullet::onPhysicsStep() {
    if (!isHit && !hitAlong(stepRay(), stepLength()))
        advance();
}

void EnemyBullet::onTriggerEnter(Collider& other) {
    if (!isHit && stopsEnemyBullets(other.object()))
        BulletHit(other.object(), object().position(), -object().forward());
}

bool EnemyBullet::hitAlong(Ray ray, float length) {
    const auto hit = physics::raycast(ray, length);
    if (hit && stopsEnemyBullets(*hit->object))
        BulletHit(*hit->object, hit->point, hit->normal);
    // Tells the caller whether the bullet is spent, so that `onPhysicsStep` advances it only while
    // it is still flying.
    return isHit;
}

void EnemyBullet::BulletHit(Object& struck, Vec3 point, Vec3 normal) {
    object().setPosition(point);
    burst(point, normal);
    if (struck.tag != tags::Hero)
        return AudioManager::play(SoundTypes::Bullet_hit_wall);

    AudioManager::playVaried(SoundTypes::Hero_hit);
    if (auto* hero = struck.find<HeroControllerShooter>())
        hero->SetDamage(Damage, point);
}

} // namespace dustmark
