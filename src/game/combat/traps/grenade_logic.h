#pragma once

#include "engine/tween/tween.h"

namespace dustmark {

class ParticleSystem;

/// A grenade on its way to the hero, tagged "grenate". It can be shot down.
class GrenadeLogic : public Component {
public:
    Ref<ParticleSystem> _effect;
    Ref<Object> _visual;

    /// Throws it.
    void SetData(const Object& end, Ease ease, float HeightFly, float speedFly);
    void Hit();
    bool isFlying() const { return _flight.active(); }

private:
    void land();
    void explode(Vec3 angles);

    Tween _flight;
};

} // namespace dustmark
