/*
 * Resolves one bullet as a ray that may pass through several things. fire() walks the hits in
 * order, sends those tagged "human" to hitFigure and the rest to hitThing, and stops at the first
 * that shotPierces does not let through. The impact effect of the front hit is passed along by
 * reference, so that a bandit can take it over.
 */
#include "game/combat/weapons/hit_scan.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/combat/civil_base.h"
#include "game/combat/hero_controller.h"
#include "game/combat/human.h"
#include "game/combat/kill_windows_controller.h"
#include "game/combat/shot_filter.h"
#include "game/combat/tracers.h"
#include "game/combat/traps/explosives.h"
#include "game/combat/traps/grenade_logic.h"
#include "game/combat/traps/traps.h"
#include "game/core/entities_locator.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

constexpr float propPush = 10;
/// Short, because there are a dozen new holes every second.
constexpr float markSeconds = 1;

/// The first bandit of a shot uses `impact` up for his blood.
void hitBandit(const HitScan& shot, Human& bandit, const RayHit& hit, Ref<Object>& impact) {
    const EntitiesLocator& scene = EntitiesLocator::Instance();
    // The exchange leaves `impact` empty, so a second bandit behind the first finds nothing to
    // turn into blood.
    if (impact)
        StaticSetting::BulletEffectNew(*std::exchange(impact, {}), bandit.IsHeadShotHit(hit));

    // Read before addDamage, which may kill him: the banner is for a man who was alive and running
    // when the bullet struck.
    const bool wasRunning = !bandit.IsDead && bandit.IsRun();
    bandit.addDamage(hit, shot.ray.origin, StaticSetting::GetCritDamage(scene.heroController->GetDamagePower()));
    if (shot.firstPerson && wasRunning && bandit.IsDead)
        scene.killWindowsController->SetParams(KillAchiveDate::TypeEventEnum::gotYa);
}

bool hitFigure(const HitScan& shot, const RayHit& hit, Ref<Object>& impact) {
    Human* bandit = hit.object->findInParents<Human>();
    if (bandit)
        hitBandit(shot, *bandit, hit, impact);
    else if (auto* passerBy = shot.firstPerson ? hit.object->findInParents<CivilBase>() : nullptr)
        passerBy->AddDamage(hit, shot.ray.origin);
    // The pointer itself becomes the answer, so a passer-by takes damage but does not count as a
    // score.
    return bandit;
}

// One branch at most runs, so their order matters. A thing with "props" in its name is pushed, and
// its "explosiv" or "traps" tag is never looked at.
bool hitThing(const HitScan& shot, const RayHit& hit) {
    const Object& thing = *hit.object;
    if (shot.firstPerson && thing.tag == "grenate") {
        thing.get<GrenadeLogic>().Hit();
    } else if (contains(thing.name, "props")) {
        // The direction is not normalised, so the push grows with distance: a body 3 units from
        // the shooter gets an impulse of length 30.
        if (Body* body = bodyOf(hit))
            body->addForce(propPush * (body->object().position() - shot.ray.origin), ForceMode::Impulse);
    } else if (thing.tag == "explosiv") {
        thing.get<Barrel_explosiv>().startExolosiv();
        return true;
    } else if (thing.tag == "traps") {
        TrapsActivation::of(thing).activateTrap();
        return true;
    }
    return false;
}

} // namespace

bool HitScan::fire() const {
    const std::vector<RayHit> hits = physics::raycastAll(ray, shotRange, shotLayers);
    Ref<Object> impact;
    bool scored = false;
    for (const RayHit& hit : hits) {
        if (!hit.object || shotIgnores(*hit.object))
            continue;
        if (&hit == &hits.front())
            impact = spawnImpact(hit.point, turnsImpact ? lookRotation(hit.normal) : Quat{}, effectParent);

        // Asked first: a hat that this hit knocks off loses its tag.
        const bool pierced = shotPierces(*hit.object);
        // `|=` does not short-circuit, so targets further along are still hit after one has
        // scored.
        scored |= hit.object->tag == "human" ? hitFigure(*this, hit, impact) : hitThing(*this, hit);
        if (!pierced) {
            markScenery(hit, markSeconds);
            break;
        }
    }
    return scored;
}

Object& launchTracer(Vec3 muzzle, Vec3 target, Ref<Object> parent) {
    Object& tracer = instantiate(loadTemplate(tracerPath), muzzle, {}, parent);
    tracer.get<BulletTrailEffect>().setVector(target);
    return tracer;
}

} // namespace dustmark
