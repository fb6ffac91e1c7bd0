/*
 * Changes a fighter's hierarchy in three ways: a brief switch of layer when he is hit, a switch of
 * the limbs between animation and physics, and a final collapse. The collapse builds on the same
 * helpers: it frees the limbs, moves them to the corpses' layer and starts two routines side by
 * side, one that pushes the body and one that removes it. Layers are the shared state, so a flash
 * that ends looks at each part before it restores anything.
 */
#include "game/topdown/fighter.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/layers.h"
#include "game/topdown/health_bar_gr.h"
#include "game/topdown/mode_manager.h"

namespace dustmark {

namespace {

constexpr float flashSeconds = 0.1f;
constexpr float headImpulse = 55, torsoImpulse = 30;

void collectRelayerable(Object& object, Refs<Object>& found) {
    if (object.layer != layers::NotPhisiks)
        found.push_back(object);
    // The walk goes on below an object that was left out, so its children are still collected by
    // their own layers.
    for (Object* child : object.childrenView())
        collectRelayerable(*child, found);
}

} // namespace

void Fighter::HideHealthBar() {
    if (healthBar)
        healthBar->HideNow();
}

Vec3 Fighter::position() const {
    return object().position();
}

Ray Fighter::rayTo(const Object& other, float height) const {
    return {position() + axis::up * height, normalized(other.position() - position())};
}

Refs<Object> Fighter::moveToLayer(int layer) {
    Refs<Object> parts;
    collectRelayerable(object(), parts);
    for (const Ref<Object>& part : parts)
        part->layer = layer;
    return parts;
}

void Fighter::LightHitEffect(int usualLayer) {
    if (std::exchange(isLightEffectOn, true))
        return;
    // The capture moves the parts at once; only the way back waits 0.1 seconds.
    callAfter(flashSeconds, [this, usualLayer, parts = moveToLayer(layers::HitLightLayer)] {
        isLightEffectOn = false;
        // One who has died meanwhile stays on the corpses' layer.
        for (const Ref<Object>& part : parts)
            if (part && part->layer == layers::HitLightLayer)
                part->layer = usualLayer;
    });
}

void Fighter::SetKinematic(bool newValue) {
    const auto isLimb = [this](const Component& part) {
        return &part.object() != &object() && part.name() != "Force_Shield";
    };
    for (Body* body : object().allInChildren<Body>())
        if (isLimb(*body))
            body->kinematic = newValue;
    for (Collider* collider : object().allInChildren<Collider>())
        if (isLimb(*collider))
            collider->setEnabled(!newValue);
}

void Fighter::collapse(Vec3 bulletDirection, Body& headRB, Body& bodyRB) {
    object().get<Animator>().setEnabled(false);
    destroyComponent(object().get<Collider>());
    destroyComponent(object().get<Body>());
    object().setParent(ModeManager::current->object());
    SetKinematic(false);
    moveToLayer(layers::DeadEnemy);
    startRoutine(throwCorpse(bulletDirection, headRB, bodyRB));
    startRoutine(removeCorpse());
}

Routine Fighter::throwCorpse(Vec3 bulletDirection, Ref<Body> head, Ref<Body> torso) {
    for (int step = 0; step < 5; ++step) {
        co_await nextPhysicsStep();
        head->addForce(bulletDirection * headImpulse, ForceMode::Impulse);
        // Leaving out step 0 gives the head five pushes of 55 and the torso four of 30, which is
        // 275 against 120 in all.
        if (step > 0)
            torso->addForce(bulletDirection * torsoImpulse, ForceMode::Impulse);
    }
}

Routine Fighter::removeCorpse() {
    co_await seconds(1.5f);
    // With the limbs' colliders off and their bodies kinematic, the ground cannot hold the figure
    // up while it sinks by 3. It is gone about 2.5 seconds after the collapse.
    SetKinematic(true);
    tween::moveY(object(), position().y - 3, 1).onComplete([this] { destroy(object()); });
}

} // namespace dustmark
