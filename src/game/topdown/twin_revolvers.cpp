/*
 * Keeps track of whose turn it is to fire and drives the animator's layers for poses and kicks.
 * take comes before the rest, since they all use the animator or the shoot points it stores.
 */
#include "game/topdown/twin_revolvers.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

namespace dustmark {

namespace {

constexpr const char* leftKickLayer = "Pistol Shoot LH";
constexpr const char* rightKickLayer = "Pistol Shoot RH";

} // namespace

void TwinRevolvers::take(Animator& animator, Ref<Object> shootPointLeft, Ref<Object> shootPointRight) {
    _animator = animator;
    _left = shootPointLeft;
    _right = shootPointRight;
}

void TwinRevolvers::draw() {
    // This only sets the flag and the animator's bool; the ready layer gets its weight at the next
    // pose.
    _revolverInHand = true;
    _animator->setBool("pistolInHeand", true);
}

Object& TwinRevolvers::nextMuzzle() const {
    return _shootingHandLeftOrRight == Hand::left ? *_left : *_right;
}

Vec3 TwinRevolvers::firePoint() const {
    return nextMuzzle().position();
}

void TwinRevolvers::kick() {
    steady();
    const bool left = _shootingHandLeftOrRight == Hand::left;
    const int layer = _animator->layerIndex(left ? leftKickLayer : rightKickLayer);
    _animator->setLayerWeight(layer, 1);
    _animator->playFrom("Pistol_Shoot_Dual", 0, layer);
    // The flash belongs to the hand that fires, so it comes before the turn passes on.
    nextMuzzle().getInChildren<ParticleSystem>().play();
    _shootingHandLeftOrRight = left ? Hand::right : Hand::left;
}

void TwinRevolvers::steady() {
    _animator->setLayerWeight(leftKickLayer, 0);
    _animator->setLayerWeight(rightKickLayer, 0);
}

void TwinRevolvers::pose(int state, float readyWeight, float aimWeight) {
    _animator->setInteger("state", state);
    // Before draw, standing and running get 0 here; afterwards they get 1 and 0.5.
    _animator->setLayerWeight("Pistol Idle Dual", _revolverInHand ? readyWeight : 0);
    _animator->setLayerWeight("Pistol Aim Idle", aimWeight);
}

} // namespace dustmark
