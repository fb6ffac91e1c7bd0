/*
 * Sorts what a weapon's ray meets by name and tag, finds the body behind a hit, and places the
 * short-lived marks and puffs.
 */
#include "game/combat/shot_filter.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"

namespace dustmark {

bool shotIgnores(const Object& object) {
    const auto named = [&](std::string_view part) { return contains(object.name, part); };
    // "collider" must be the whole name; the others match a part of it, in just this spelling. A
    // hat on an object tagged "human" is not ignored.
    return object.name == "collider" || named("killBox") || named("saveArea") || named("Escape_Zone") ||
           named("Riffle") || named("Revolver") || (named("Hat") && object.tag != "human");
}

bool shotPierces(const Object& object) {
    return object.tag == "human" || object.tag == "explosiv" || object.tag == "traps";
}

bool isShieldPart(const Object& object) {
    return contains(lowerCase(object.name), "brake");
}

Body* bodyOf(const RayHit& hit) {
    return hit.collider ? hit.collider->body() : nullptr;
}

void markScenery(const RayHit& hit, float seconds) {
    // The mark has no parent, so on something with a body it would stay in the air once that moved
    // away.
    if (hit.collider && !bodyOf(hit) && !hit.collider->isTrigger)
        destroy(instantiate(loadTemplate(bulletMarkPath), hit.point, lookRotation(hit.normal)), seconds);
}

Object& spawnImpact(Vec3 point, Quat rotation, Ref<Object> parent) {
    Object& effect = instantiate(loadTemplate(impactEffectPath), point, rotation, parent);
    destroy(effect, 1);
    return effect;
}

} // namespace dustmark
