// The sniper shot's ray, and what it does to each kind of thing on its way.
#include "game/combat/camera_controll.h"

#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "game/combat/civil_base.h"
#include "game/combat/hero_controller.h"
#include "game/combat/human.h"
#include "game/combat/kill_windows_controller.h"
#include "game/combat/shot_filter.h"
#include "game/combat/traps/explosives.h"
#include "game/combat/traps/grenade_logic.h"
#include "game/combat/traps/traps.h"
#include "game/core/entities_locator.h"
#include "game/core/static_setting.h"

namespace dustmark {

// Follows the bullet from hit to hit until something stops it, and relies on the hits being in
// order along the ray. Results for the whole shot collect in _killEnemy and _effectAdded, which
// shot() clears beforehand.
void CameraControll::castShotRay() {
    const Object& camera = _camMain->object();
    // Cast from the camera, not the Operator, so a turn of the camera itself also turns the shot.
    const std::vector<RayHit> hits = physics::raycastAll({camera.position(), camera.forward()}, shotRange, shotLayers);
    // The bullet leaves its mark on the first thing that it meets, not counting the hero's own cover.
    const std::size_t marked = !hits.empty() && hits.front().object->name == "collider" ? 1 : 0;

    for (std::size_t index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        if (!hit.object || shotIgnores(*hit.object))
            continue;

        // Asked first: a hat that this hit knocks off loses its tag and its bandit.
        const bool pierced = shotPierces(*hit.object);
        const bool isFigure = hit.object->tag == "human";
        Human* bandit = isFigure ? hit.object->findInParents<Human>() : nullptr;
        // A bandit who is dead or in the escape takes no damage, but his body still gets an impact
        // and can still stop the bullet.
        const bool isFairGame = bandit && !bandit->IsDead && !bandit->TargetInEscape();
        // Decided before any damage is done: the kill-cam takes over this hit and the rest of the
        // ray, so hitBandit must not have run for it.
        if (isFairGame && deservesKillCam(*bandit, hit)) {
            playKillCam(*bandit, hit);
            return;
        }
        if (!isFigure)
            hitThing(hit);
        else if (isFairGame)
            hitBandit(*bandit, hit);
        else if (auto* passerBy = hit.object->findInParents<CivilBase>())
            passerBy->AddDamage(hit, camera.position());

        // A shield part ends the shot even if shotPierces would let the bullet through.
        if (isFigure && isShieldPart(*hit.object)) {
            placeImpact(hit, {}, bandit);
            return;
        }
        // Figures get an impact until a bandit has been hit; other things get one only at the
        // marked index. With "collider", a bottle and a wall in line, marked is 1, so the bottle
        // gets it and the wall doesn't.
        if (!_effectAdded && (isFigure || index == marked))
            placeImpact(hit, lookRotation(hit.normal), bandit);
        if (!pierced) {
            // Only the thing that stops the bullet is marked, so pierced things are passed over.
            markScenery(hit);
            return;
        }
    }
}

void CameraControll::hitBandit(Human& bandit, const RayHit& hit) {
    // Read before the damage, which may end his run along with his life.
    const bool wasRunning = bandit.IsRun();
    placeImpact(hit, {}, &bandit);
    _effectAdded = true;
    bandit.addDamage(hit, _camMain->object().position(), StaticSetting::GetCritDamage(_hc->GetDamagePower()));
    if (!bandit.IsDead)
        return;

    // Counts across the ray, so two bandits killed in line make 2 when shot() passes the number
    // on.
    ++_killEnemy;
    KillWindowsController& banners = *EntitiesLocator::Instance().killWindowsController;
    // The target's banner comes first: killed on the run in a level with an escape zone, he earns
    // NoEscape and not gotYa.
    if (bandit.humanBanditType == Human::HumanBanditType::target && _esc)
        banners.SetParams(KillAchiveDate::TypeEventEnum::NoEscape);
    else if (wasRunning)
        banners.SetParams(KillAchiveDate::TypeEventEnum::gotYa);
}

// The first match wins, and names are mixed with tags: a thing tagged "explosiv" whose name
// contains "props" is pushed, not blown up.
void CameraControll::hitThing(const RayHit& hit) {
    const Object& thing = *hit.object;
    if (thing.tag == "grenate") {
        thing.get<GrenadeLogic>().Hit();
    } else if (contains(thing.name, "props")) {
        // The push points away from the camera and grows with distance: 10 units away gives an
        // impulse of 100, 30 units gives 300. Props without a body stay put.
        if (Body* body = bodyOf(hit))
            body->addForce(10.f * (body->object().position() - _camMain->object().position()), ForceMode::Impulse);
    } else if (contains(thing.name, "bottle")) {
        thing.get<BottleTrap>().startEffect();
    } else if (thing.tag == "explosiv") {
        thing.get<Barrel_explosiv>().startExolosiv();
    } else if (thing.tag == "traps") {
        TrapsActivation::of(thing).activateTrap();
    }
}

void CameraControll::placeImpact(const RayHit& hit, Quat rotation, const Human* bleeder) {
    Object& effect = spawnImpact(hit.point, rotation, _operator->parent());
    // Without a bleeder the effect stays as spawned; with one, a head shot is told apart from
    // other hits.
    if (bleeder)
        StaticSetting::BulletEffectNew(effect, bleeder->IsHeadShotHit(hit));
}

} // namespace dustmark
