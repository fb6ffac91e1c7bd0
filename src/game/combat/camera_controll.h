#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/combat/aim_drag.h"

namespace dustmark {

class Camera;
class GameController;
class HeroController;
class Human;
class MainUI;
class SlowmoBulletController;
class SlowmoBulletFlyController;

/// The aim rig: the fire button leaves cover, a drag turns the view and lifting the finger fires. The finger that
/// pressed the fire button is the one that aims and fires, whatever other fingers do.
/// It sits on an ancestor of the main camera, below the object "Operator", which it turns.
class CameraControll : public AimDrag {
public:
    enum class StateOperType { idle, aiming, runningToAim, runningToCover };

    /// The zoomed field of view, which `OperatorController` narrows once more.
    float FovIn = 15;
    /// The rig's local positions in cover and while a bonus weapon is aimed.
    Ref<Object> startPoint, endPoint;
    float camMoveTime = 0.3f;
    /// The kill-cam and the curve bullet.
    Template slowmoBulletPref, slowBulletModPref;

    StateOperType OperState = StateOperType::idle;
    /// Lifting the finger fires now.
    bool ReadyToAttack = false;
    /// A shot's recoil and the wait after it are running.
    bool Busy = false;
    /// From leaving cover until the zoom is out again.
    bool StartToShot = false;
    bool IsReloadAmo = false;
    bool LevelEnd = false;
    /// The zoom is out, so the hero may leave cover again.
    bool FovOut = true;
    /// The hero is not yet, or no longer, in his aiming pose.
    bool goToPlayStarted = true;
    /// The kill-cam: off below 0, at every last head shot at 0, and above 0 only while the save's counter is 0.
    int _headShotCinemaFirebase = -1;

    void Initialize();
    /// Leaves cover; false when the rig refuses to.
    bool gunGoToShot();
    /// Returns to cover.
    void gunGoToPlace();
    void reloadEnd();

    void levelWin(int moneyLevel, int moneyHeadShot);
    void levelLose();
    void levelResuraction();

    void ShotSlowBUller();
    void ShowSlowBulletEnd();

    /// Knocks the aim a little off after a hit from that point.
    void HitHeroShakeDir(Vec3 startOfTheShot);
    void AddToLerpOperator(Vec3 vector);
    void CameraMoveToShootPos();
    void CameraMoveToCover();
    void PlayAimExitSound();

    Camera& GetMainCamera() const;
    bool IsFirstShoot() const { return _isFirstShoot; }
    /// The holder of the fire button.
    Object& Helper() const { return *_helper; }
    /// The button that leaves the scope takes touches only once the zoom is in.
    void enableExitButton(bool enabled);

private:
    void onCreate() override;
    void onUpdate() override;

    bool mayMove() const;
    void turnAtEdges();
    void hideEdgeArrows();
    void releaseFinger(bool cancelled);
    void GoToCoverDelay();
    void freezeAtLevelEnd();
    void moveTo(const Object& point);

    // camera_controll_slowmo.cpp
    Routine launchSlowBullet();
    void handOverToSlowBullet();
    void takeViewBack();
    bool deservesKillCam(const Human& bandit, const RayHit& hit) const;
    void playKillCam(Human& bandit, const RayHit& hit);

    // camera_controll_shot.cpp
    void shot();
    void playShotFeedback();
    void tossCamera();
    void foldTossIntoOperator();
    void kickScope();
    void kickFieldOfView();
    Routine afterShot();
    Routine rearm();

    // camera_controll_ray.cpp
    void castShotRay();
    void hitBandit(Human& bandit, const RayHit& hit);
    void hitThing(const RayHit& hit);
    void placeImpact(const RayHit& hit, Quat rotation, const Human* bleeder);

    Ref<Camera> _camMain;
    Ref<HeroController> _hc;
    Ref<GameController> _gc;
    Ref<MainUI> _mainUI;
    Ref<Object> _operator, _helper, _optionButton, _smallCross, _exitBtn, _esc;
    Ref<SlowmoBulletController> slowmoBullet;
    Ref<SlowmoBulletFlyController> slowBulletMod;
    Vec3 _startOperatorPos;
    float _aimInertiaSpeed = 1;
    bool _isFirstPricel = false;
    bool _isFirstShoot = false;
    bool _slowBulletShooting = false;
    // Of the shot that is being fired.
    int _killEnemy = 0;
    bool _effectAdded = false;
    Tween fovSequence, cameraMoveSequence;
};

} // namespace dustmark
