/*
 * Switches the bodies under a figure between kinematic and simulated. Going limp also turns off
 * the animator, which would otherwise keep posing the same parts.
 */
#include "game/combat/ragdoll_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"

namespace dustmark {
namespace {

void setKinematic(const Object& figure, bool kinematic, Inactive inactive = Inactive::Skip) {
    for (Body* body : figure.allInChildren<Body>(inactive))
        body->kinematic = kinematic;
}

} // namespace

void RagdollController::EnablePhysics() {
    object().get<Animator>().setEnabled(false);
    setKinematic(object(), false, Inactive::Include);
}

void RagdollController::DisablePhysics() {
    setKinematic(object(), true);
}

void RagdollControllerHorse::EnablePhysics() {
    // Made a sibling of the horse, so that it no longer moves along with it. DisablePhysics does
    // not put it back.
    Human->setParent(object().parent());
    Human->get<Animator>().setEnabled(false);
    setKinematic(*Human, false);
}

void RagdollControllerHorse::DisablePhysics() {
    setKinematic(*Human, true);
}

} // namespace dustmark
