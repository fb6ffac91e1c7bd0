#pragma once

#include "engine/tween/tween.h"
#include "game/combat/weapon.h"

namespace dustmark {

class AimUI;
class Animator;
class Camera;
class CameraControll;

/// How every bonus weapon swings up to the view, follows it, and goes back to rest.
class BonusWeapon : public Component, public IWeapon {
public:
    struct SwingTimes {
        /// Seconds of the raise, and of the lowering.
        float gunMoveTime = 0.3f;
        /// The shares of the raise and of the lowering past which the hero is hidden, and shown again.
        float hideMesh = 0.5f, showMesh = 0.5f;
    };
    struct TurningParts {
        /// With a `top`, which also tilts, it turns only about the vertical; alone it takes the whole rotation.
        Ref<Object> main, top;
        /// Where the camera is in cover.
        Ref<Object> camStartPoint;
    };

    /// How fast it follows the view.
    float weight = 14;
    /// The most degrees by which a shot strays, about each of two axes.
    float shotRndAngle = 1;

    GunStates state() const { return gunState; }

protected:
    void onStart() override;

    /// `viewpoint` is where the view will be, from which it is turned to look at the same enemies as now.
    void raise(const Object& viewpoint);
    /// Swings back after `pause`, unless it is raised again first. It leaves `gunState` to the caller.
    void lower(Wait pause);
    void followView();
    /// From the muzzle to what the view rests on within `reach`, and a little astray.
    Ray aimFrom(const Object& muzzle, float reach) const;
    /// The parent of whatever a shot leaves in the scene.
    Ref<Object> shotParent() const;

    static CameraControll& rig();
    static AimUI& reticle();
    /// The finger is down. A paused rig does not notice when it is lifted, so a pause counts as letting go.
    static bool triggerIsHeld();

    GunStates gunState = GunStates::Idle;
    Ref<Camera> mainCamera;
    Ref<Animator> animator;

private:
    struct Turn {
        Quat main, top;
    };

    virtual const SwingTimes& swingTimes() const = 0;
    virtual const TurningParts& turningParts() const = 0;
    /// Whether the hands are on the weapon at that share of the raise.
    virtual bool handsAreDue(float progress) const = 0;
    virtual void bringHandsIn() = 0;
    virtual void onLowering(float /*progress*/) {}

    Turn turn() const;
    void setTurn(Turn from, Turn to, float share);
    void setTurn(Turn parts);
    Vec3 aimOffset(const Object& viewpoint) const;
    Routine swingBack(Wait pause);

    Quat startRotMain, startRotTop;
    Tween gunRotToCamSequence;
    RoutineHandle _lowering;
    bool _handsAreIn = false;
};

/// A bonus weapon on a mount, which the hero steps up to.
class MountedWeapon : public BonusWeapon {
public:
    struct MountTimes : SwingTimes {
        /// Seconds into the raise at which the hands reach for it.
        float handsStartTime = 0.1f;
    };

    /// The least seconds between two shots.
    float fireDelay = 0.5f;

protected:
    void takeHold(const Object& viewpoint);
    void letGo(Wait pause);

    double lastFireTime = -infinity;

private:
    const MountTimes& swingTimes() const override = 0;
    bool handsAreDue(float progress) const override;
    void bringHandsIn() override;
};

} // namespace dustmark
