/*
 * Plays two-handed shooting as a relay between the hands' animations. The right hand's "shoting"
 * flag starts the sequence, an event in its animation raises the left hand's flag, and the end of
 * the left hand's shot decides through chechShot whether both go on. Each shot event launches a
 * tracer first and then leaves the shot itself to the camera controller.
 */
#include "game/combat/weapons/hand_controller_bonus.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/combat/hero_controller.h"
#include "game/combat/weapons/camera_controll_fps.h"
#include "game/combat/weapons/hit_scan.h"
#include "game/core/entities_locator.h"

namespace dustmark {

void HandControllerBonus::onStart() {
    const Object& body = *object().parent()->parent();
    _leftHand = body.descendant("L_hand").get<Animator>();
    _rightHand = body.descendant("R_hand").get<Animator>();
    _camContr = object().get<CameraControllFps>();
}

void HandControllerBonus::startAnimShotMain() {
    _rightHand->setBool("shoting", true);
}

void HandControllerBonus::startAnimShotLeft() {
    _leftHand->setBool("shoting", true);
}

void HandControllerBonus::StopShoting() {
    _rightHand->setBool("shoting", false);
    _leftHand->setBool("shoting", false);
}

void HandControllerBonus::chechShotAgeen() {
    // When the answer is true nothing is touched: both flags are still up.
    if (!_camContr->chechShot(true))
        StopShoting();
}

void HandControllerBonus::reload() {
    _rightHand->setTrigger("reload");
    _leftHand->setTrigger("reload");
}

void HandControllerBonus::dead() {
    _rightHand->setTrigger("dead");
    _leftHand->setTrigger("dead");
}

void HandControllerBonus::rezuraktion() {
    StopShoting();
    for (const Ref<Animator>& hand : {_rightHand, _leftHand}) {
        // A "dead" trigger still waiting to be taken could send the revived hand back into its
        // death animation after the jump to "Hand_Idle".
        hand->resetTrigger("dead");
        hand->play("Hand_Idle");
    }
}

void AnimControllerHand::onStart() {
    const Object& eyes = Camera::main()->object();
    _handContr = eyes.get<HandControllerBonus>();
    _cam = eyes.get<CameraControllFps>();
    _hero = EntitiesLocator::Instance().heroController;
}

void AnimControllerHand::shoot() {
    const Ray sight{_cam->object().position(), _cam->object().forward()};
    // The end point lies 50 units along the camera's line of sight, so the tracers of both hands
    // meet in the middle of the view.
    launchTracer(pointStartEffectShot->position(), sight.at(quickFireReach), object().parent()->parent());
    _cam->shot();
}

void AnimControllerHand::startLeftShot() {
    if (mainHeand)
        _handContr->startAnimShotLeft();
}

void AnimControllerHand::endShot() {
    if (!mainHeand)
        _handContr->chechShotAgeen();
}

void AnimControllerHand::reloadEnd() {
    _hero->reloadEndAnim();
}

} // namespace dustmark
