#pragma once

#include "engine/physics/physics.h"
#include "game/combat/shot_filter.h"

namespace dustmark {

class GameController;
class HeroController;
class Human;
class SlowmoBulletFlyController;

/// The curve bullet's hit test: a short ray ahead of it in every frame.
class BulletCooliderTrigger : public Component {
public:
    /// It must be longer than the way that the bullet makes in a frame.
    float _lenghtRaycast = 0.2f;
    LayerMask layerMask = shotLayers;

private:
    /// Whether the frame's farther hits are still looked at.
    enum class Then { GoOn, Enough };

    void onCreate() override;
    void onUpdate() override;

    /// `marked` says that a hit which lets the bullet by still shows an impact.
    Then hitFigure(const RayHit& hit, bool marked);
    Then hitThing(const RayHit& hit, bool marked);
    void hitBandit(Human& bandit, const RayHit& hit);
    Object& placeImpact(const RayHit& hit, Quat rotation) const;
    Vec3 cameraPosition() const;

    Ref<SlowmoBulletFlyController> _sm;
    Ref<GameController> _gc;
    Ref<HeroController> _hc;
};

/// The level's bounds, a trigger sphere: a curve bullet that leaves it has missed.
class LimitBulletSphere : public Component {
public:
    float _radius = 20;

    void onTriggerExit(Collider& other) override;

private:
    void onCreate() override;
};

} // namespace dustmark
