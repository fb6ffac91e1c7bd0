#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class Animator;
class CameraControllFps;
class HeroController;

/// Drives the animators of "L_hand" and "R_hand" in a first-person level. It sits on the main camera.
class HandControllerBonus : public Component {
public:
    void startAnimShotMain();
    void startAnimShotLeft();
    void StopShoting();
    /// Both hands have fired: they go on, or stop.
    void chechShotAgeen();
    void reload();
    void dead();
    void rezuraktion();

private:
    void onStart() override;

    Ref<Animator> _leftHand, _rightHand;
    Ref<CameraControllFps> _camContr;
};

/// Takes the events of one first-person hand's animations.
class AnimControllerHand : public Component {
public:
    /// The right hand, which leads.
    bool mainHeand = false;
    /// The muzzle.
    Ref<Object> pointStartEffectShot;

    void shoot();
    void startLeftShot();
    void endShot();
    void reloadEnd();

private:
    void onStart() override;

    Ref<HandControllerBonus> _handContr;
    Ref<CameraControllFps> _cam;
    Ref<HeroController> _hero;
};

} // namespace dustmark
