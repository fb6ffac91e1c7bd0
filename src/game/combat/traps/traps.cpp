/*
 * Lets traps fall and has their volumes act on figures. Springing a trap frees its parts and
 * starts its optional volumes, which are idle until started; a blast can also start such volumes
 * directly through setOffByBlast().
 */
#include "game/combat/traps/traps.h"

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/combat/human.h"

namespace dustmark {

void TrapsActivation::activateTrap() {
    // The exchange gives the old value, so a second call returns here.
    if (std::exchange(_sprung, true))
        return;
    destroy(object().child("trigger"));
    for (const Collider* part : object().child("visualObject").allInChildren<Collider>())
        part->body()->kinematic = false;
    if (const Object* box = object().findChild("killBox"))
        box->get<KillBoxCollider>().activation();
    if (const Object* area = object().findChild("saveArea"))
        area->get<SaveArea>().activation();
}

void KillBoxCollider::onTriggerStay(Collider& other) {
    if (!_start)
        return;
    if (Human* figure = Human::owning(other.object()))
        figure->addDamageExplosuv(false);
    // The first contact after the start, by a figure or by anything else, sets the one timer.
    if (!std::exchange(_touched, true))
        destroy(object(), destroyTime);
}

void SaveArea::onTriggerStay(Collider& other) {
    Human* figure = start ? Human::owning(other.object()) : nullptr;
    if (figure && !figure->IsDead && figure->IsAttempt && figure->humanBanditType != Human::HumanBanditType::civil)
        figure->stopAndShot();
}

void KillEnemy::onTriggerEnter(Collider& other) {
    if (Human* figure = Human::owning(other.object())) {
        figure->addDamageExplosuv(false);
        object().get<Body>().kinematic = false;
    }
}

void KillEnemy::onPhysicsStep() {
    // Once the body has sunk below the height, its trigger is removed and it can lie there without
    // killing.
    if (_start || object().position().y >= _offColliderDistance)
        return;
    _start = true;
    destroyComponent(colliderTrigger);
}

void setOffByBlast(const Object& reached) {
    if (reached.tag == "traps")
        TrapsActivation::of(reached).activateTrap();
    else if (contains(reached.name, "killBoxExplosiv"))
        reached.get<KillBoxCollider>().activation();
    else if (contains(reached.name, "saveArea"))
        reached.get<SaveArea>().activation();
}

} // namespace dustmark
