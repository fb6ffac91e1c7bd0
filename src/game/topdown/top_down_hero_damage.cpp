/*
 * Shows the hero's wounds, death and return. fall swaps the visible body for a ragdoll in the same
 * pose, and rise removes that ragdoll and brings the body back, so the two are called in turn.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/combat/cam_shake.h"
#include "game/core/layers.h"
#include "game/topdown/health_bar_gr.h"
#include "game/topdown/mode_hud.h"
#include "game/topdown/top_down_hero.h"

namespace dustmark {

namespace {

constexpr float lowHealthShare = 0.25f;

// Parents are posed before their children, because moving a bone carries along those below it. A
// bone without a namesake is left alone, but its children are still matched.
void copyPoseByName(const Object& figure, Object& ragdoll) {
    for (Object* bone : ragdoll.childrenView()) {
        if (const Object* twin = figure.findDescendant(bone->name))
            bone->setPose(twin->position(), twin->rotation());
        copyPoseByName(figure, *bone);
    }
}

} // namespace

void TopDownHero::showHit() {
    healthBar->Show();
    healthBar->UpdateHealthBar(heroHealth, startHealth);
    LightHitEffect(layers::HeroShooter);
    CamShake::Instance->Shake(ShakeType::HeroHitShooter);
    // With a starting health of 100 the warning comes on below 25, not at 25 itself.
    if (heroHealth < startHealth * lowHealthShare)
        ModeHud::current->SetLastHPLayer(true);
}

Object& TopDownHero::fall(Vec3 damagePoint) {
    SetStateAndAnim(HeroState::dead);
    ModeHud::current->SetLastHPLayer(false);
    healthBar->HideNow();
    ragDoll = instantiate(shootingParts.heroRagdollPrefab, position(), object().rotation());
    copyPoseByName(object(), *ragDoll);
    setBodyPresent(false);
    startRoutine(kickRagdoll(normalized(position() - damagePoint)));
    return *ragDoll;
}

Routine TopDownHero::kickRagdoll(Vec3 direction) {
    const Ref<Body> hips = ragDoll->child(1).child(0).get<Body>();
    for (const float impulse : {250.f, 100.f}) {
        co_await nextPhysicsStep();
        hips->addForce(direction * impulse, ForceMode::Impulse);
    }
}

void TopDownHero::rise() {
    heroHealth = startHealth;
    healthBar->Show();
    healthBar->UpdateHealthBar(heroHealth, startHealth);
    destroy(ragDoll);
    setBodyPresent(true);
}

void TopDownHero::setBodyPresent(bool present) {
    // A kinematic body isn't moved by forces or gravity, so he stays in place while the ragdoll
    // lies there.
    object().get<Body>().kinematic = !present;
    object().get<Collider>().setEnabled(present);
    object().child(0).setActive(present);
    object().child(1).setActive(present);
}

} // namespace dustmark
