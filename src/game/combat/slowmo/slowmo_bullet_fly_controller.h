#pragma once

#include "engine/input/input.h"
#include "game/combat/slowmo/bullet_cinema.h"

namespace dustmark {

class Body;
class GameController;
class MainUI;

/// The curve bullet. A shot is a launch scene, a flight that the finger steers, and a short wait after it has stopped.
/// The aim rig makes it and launches it. The bullet is a child with a body and the child "Main_bullet2_Low".
class SlowmoBulletFlyController : public BulletCinema {
public:
    /// Empty until the level's first launch.
    static inline Ref<SlowmoBulletFlyController> Instanse;

    /// The chase camera, below the bullet.
    Ref<Camera> _cameraBullet;
    /// The rifle of the launch scene; a copy of the hero's unless it is set.
    Ref<Object> gunMesh;
    /// Times `timeScaleCurve`, whose last value lasts through the flight.
    float timeScale = 0.03686916f;
    /// What the chase camera keeps in front of.
    LayerMask cameraPhysicsLayerMask = 0;
    /// How far behind a bullet that has stopped the camera draws back, to show what it has done.
    float cameraRetreat = 0;
    float _animatorSpeed = 10;
    /// Degrees of yaw and pitch for a drag across the whole screen.
    float _rotationSensX = 40, _rotationSensY = 40;
    /// In a second of game time.
    float _bulletSpeed = 20;
    // Real seconds: of the steering hint, and of the wait after a shot that has missed and one that has won.
    float _timeHideCanvasHelper = 3;
    float _timeWaitBackWall = 0.2f;
    float _timeWaitBackLastEnemy = 0;
    /// The slow motion lasts through that wait.
    bool _slowTimeStopAfterWaitTime = true;
    int _bulletCount = 4;

    /// The living bandits that this bullet has hit.
    int KillCount = 0;

    /// Launches a bullet, unless one is under way. A finger that rests on the screen at the launch does not steer it.
    void PlayScene(std::function<void()> onComplete);
    /// The finger that pressed the fire button, and is still down at the launch, steers the bullet.
    void steerWith(int finger) { _steering.take(finger); }
    /// Only the first call of a shot counts.
    void StopBullet(bool win);
    /// Gives the usual clocks back before the level is left.
    void StopRestart() { restoreTime(); }
    void TryShowHelper();

    // Events of the launch scene.
    void UblurCamera() { unblurLevel(); }
    void AnimationEnd();

    Ref<Camera> CameraBullet() const { return _cameraBullet; }
    /// From the launch until the bullet stops.
    bool IsStarted() const { return _isStarted; }
    /// The bullet can be steered, and can hit.
    bool IsEndAnim() const { return _isEndAnim; }

private:
    void onCreate() override;
    void onUpdate() override;

    void prepareFirstShot();
    Routine launch();
    void handOverToChaseCamera();
    Routine hideHelperLater();
    void steer();
    /// That place for the chase camera, or a nearer one in front of the wall that would hide the bullet.
    Vec3 outOfWalls(Vec3 place) const;
    void drawCameraBack();
    Routine endShot(bool win);
    void setMusicPitch(float pitch) const;

    Ref<GameController> _gc;
    Ref<MainUI> _mainUI;
    Ref<Object> _canvasHelper, _bulletObj, bulletCameraStartPos;
    Ref<Body> _rb;
    std::function<void()> _onComplete;
    Vec3 _bulletStartPos;
    Quat _bulletStartRot;
    float bulletCameraStartFov = 0;

    bool _isStarted = false;
    bool _isEndAnim = false;
    bool _helperShowed = false;
    bool isCameraCollisionEnabled = false;

    // The steering drag.
    bool _touch = false;
    int fingerId = 0;
    Vec2 _touchLastEndPos;
    FingerHold _steering;
};

} // namespace dustmark
