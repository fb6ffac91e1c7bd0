#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/template.h"

namespace dustmark {

/// The cannon's ball, which flies straight and bursts on the first thing that it meets. Its first child is what shows.
class CannonBullet : public Component {
public:
    float speed = 1;
    float radiusExplosiv = 3.2f;
    /// The blast's impulse, and its lift.
    float power = 150;
    float upWards = 2.5f;
    /// Its first child has the particles.
    Template explosionVFX;

private:
    void onStart() override;
    void onPhysicsStep() override;

    void explode(const RayHit& hit);
    /// Adds a bandit whom it has not hit before to `caught`.
    void blast(Body& body, Vec3 centre, Refs<Object>& caught) const;

    bool isHit = false;
};

} // namespace dustmark
