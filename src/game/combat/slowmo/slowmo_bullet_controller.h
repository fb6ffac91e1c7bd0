#pragma once

#include "engine/physics/physics.h"
#include "game/combat/slowmo/bullet_cinema.h"

namespace dustmark {

class AudioSource;
class Human;

/// The kill-cam: the view rides with the bullet from the muzzle to the last bandit's head.
class SlowmoBulletController : public BulletCinema {
public:
    /// It follows the bullet, and the two cameras hang below it.
    Ref<Object> cameraMovingContainer;
    float cameraZPos = 0;
    /// In a second of game time.
    float bulletLinearSpeed = 70;
    /// The real seconds that a flight of any length takes, provided that `curveArea` is right.
    float duration = 2;
    /// The mean of 1 / `timeScaleCurve`.
    float curveArea = 1;

    /// From where the object stands, unless a scene is playing. `onBulletCollision` deals the damage, and then
    /// `onComplete` takes the view back.
    void PlayScene(Human& enemy, std::function<void()> onComplete, std::function<void()> onBulletCollision,
                   const HeroController& hero, const RayHit& hit, Ref<AudioSource> music);
    void CalculateCurveArea_Inspector();

private:
    struct Cue {
        float progress;
        std::function<void()> action;
    };

    void onUpdate() override;

    Routine play(Ref<Object> gun);
    void bringForward(Human& enemy);
    void endBlur();
    std::vector<Cue> cues();
    /// Gives the distance that is left.
    float advanceBullet();

    std::function<void()> _onComplete, _onBulletCollision;
    Ref<AudioSource> _music;
    Ref<Object> _struck;
    /// From the struck part to the point of the hit, which moves with it.
    Vec3 collisionOffset;
    Vec3 _target;
    /// The bandit's visible parts, with the layers that they go back to.
    std::vector<std::pair<Ref<Object>, int>> _ownLayers;
    bool _isStart = false;
};

} // namespace dustmark
