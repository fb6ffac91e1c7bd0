/*
 * Looks a short way ahead of the curve bullet in each frame and deals with what the ray meets,
 * from the first hit on. `hitFigure` takes objects tagged "human" and `hitThing` the others, and
 * each says whether the frame's farther hits still count. The flight itself belongs to
 * `SlowmoBulletFlyController`, which is told through `StopBullet` when something ends it.
 * `LimitBulletSphere` ends it in the same way when the bullet leaves the sphere.
 */
#include "game/combat/slowmo/bullet_coolider_trigger.h"

#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "game/combat/civil_base.h"
#include "game/combat/hero_controller.h"
#include "game/combat/human.h"
#include "game/combat/ragdoll_controller.h"
#include "game/combat/slowmo/slowmo_bullet_fly_controller.h"
#include "game/combat/sound_controll.h"
#include "game/combat/traps/explosives.h"
#include "game/combat/traps/grenade_logic.h"
#include "game/combat/traps/traps.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/my_debug.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

constexpr int damageFactor = 100;
constexpr float pushOnProps = 10;

bool isBullet(const Object& object) {
    return contains(lowerCase(object.name), "bullet");
}

void playSlowed(std::string_view sound) {
    SoundControll::sound->playSound(sound, 0.4f, 0, {}, 0.55f);
}

void playFleshSound() {
    playSlowed("sound/Impact_hero/bullet_impact_body_flesh_1");
}

void playWallSound() {
    playSlowed(fmt::format("sound/Impact_walls/bullet_impact_{}", rng().range(1, 5)));
}

} // namespace

// The bullet first wakes with its first launch.
void BulletCooliderTrigger::onCreate() {
    _sm = SlowmoBulletFlyController::Instanse;
    _gc = GameController::gameController;
    _hc = EntitiesLocator::Instance().heroController;
}

void BulletCooliderTrigger::onUpdate() {
    // A bullet that stands still before a hit must not deal it in every frame of the pause.
    if (!_sm->IsEndAnim() || _gc->pause)
        return;
    const auto hits = physics::raycastAll({object().position(), object().forward()}, _lenghtRaycast, layerMask);
    // A first hit named "collider" is skipped by `shotIgnores`, so the mark passes to the next
    // one, index 1 instead of 0. With one marked hit, a bullet that goes through several things in
    // a frame does not leave an impact on each.
    const std::size_t marked = !hits.empty() && hits.front().object->name == "collider" ? 1 : 0;
    for (std::size_t index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        MyDebug::Log("BUllet {} | {}", hit.object->name, hit.object->tag);
        if (shotIgnores(*hit.object) || isBullet(*hit.object))
            continue;
        const Then then = hit.object->tag == "human" ? hitFigure(hit, index == marked) : hitThing(hit, index == marked);
        if (then == Then::Enough)
            return;
    }
}

BulletCooliderTrigger::Then BulletCooliderTrigger::hitFigure(const RayHit& hit, bool marked) {
    Human* bandit = hit.object->findInParents<Human>();
    // Once he is dead he is neither damaged nor counted again, so the next frame's ray cannot
    // count the same kill twice.
    if (bandit && !bandit->IsDead) {
        hitBandit(*bandit, hit);
        return Then::Enough;
    }
    if (auto* passerBy = hit.object->findInParents<CivilBase>()) {
        playFleshSound();
        passerBy->AddDamage(hit, cameraPosition());
        _sm->StopBullet(false);
    }
    if (isShieldPart(*hit.object)) {
        placeImpact(hit, {});
        return Then::Enough;
    }
    if (marked) {
        Object& effect = placeImpact(hit, lookRotation(hit.normal));
        if (bandit)
            StaticSetting::BulletEffectNew(effect, bandit->IsHeadShotHit(hit));
    }
    return Then::GoOn;
}

void BulletCooliderTrigger::hitBandit(Human& bandit, const RayHit& hit) {
    bandit.addDamage(hit, cameraPosition(), damageFactor * _hc->GetDamagePower());
    playFleshSound();
    // Counted first: a win may end the shot, and show its banner, at once.
    ++_sm->KillCount;
    _gc->ChechWinSlowBullet();
}

BulletCooliderTrigger::Then BulletCooliderTrigger::hitThing(const RayHit& hit, bool marked) {
    const Object& thing = *hit.object;
    bool fliesOn = false;
    bool showsImpact = true;
    if (thing.tag == "Player" && thing.name == "Hero") {
        _gc->heroDead();
        thing.get<RagdollController>().EnablePhysics();
    } else if (thing.tag == "grenate") {
        thing.get<GrenadeLogic>().Hit();
        fliesOn = true;
    } else if (contains(thing.name, "props")) {
        // The vector is not normalised, so the push grows with the distance from the camera: 3
        // units away gives an impulse of 30. A prop without a body is not pushed but still stops
        // the bullet.
        if (Body* body = bodyOf(hit))
            body->addForce(pushOnProps * (body->object().position() - cameraPosition()), ForceMode::Impulse);
    } else if (contains(thing.name, "bottle")) {
        thing.get<BottleTrap>().startEffect();
        fliesOn = true;
    } else if (thing.tag == "explosiv") {
        thing.get<Barrel_explosiv>().startExolosiv();
        showsImpact = false;
    } else if (thing.tag == "traps") {
        TrapsActivation::of(thing).activateTrap();
        showsImpact = false;
    }

    // A bottle or a grenade, which lets the bullet by, shows a puff only as the marked hit. A wall
    // shows one whether marked or not, and a barrel or a trap shows none.
    if (fliesOn ? marked : showsImpact)
        placeImpact(hit, lookRotation(hit.normal));
    playWallSound();
    if (fliesOn)
        return Then::GoOn;
    _sm->StopBullet(false);
    return Then::Enough;
}

Object& BulletCooliderTrigger::placeImpact(const RayHit& hit, Quat rotation) const {
    // Placed beside the controller and not below it, as the controller's object is switched off at
    // the end of a shot and would hide its children.
    return spawnImpact(hit.point, rotation, _sm->object().parent());
}

Vec3 BulletCooliderTrigger::cameraPosition() const {
    return _sm->CameraBullet()->object().position();
}

void LimitBulletSphere::onCreate() {
    // Taken over once; a later change of `_radius` does not reach the collider.
    object().get<Collider>().setShape(SphereShape{_radius});
}

void LimitBulletSphere::onTriggerExit(Collider& other) {
    // The controller is looked for on the bullet's parent; a bullet without one there is passed
    // over.
    const Object* holder = isBullet(other.object()) ? other.object().parent() : nullptr;
    if (auto* flight = holder ? holder->find<SlowmoBulletFlyController>() : nullptr)
        flight->StopBullet(false);
}

} // namespace dustmark
