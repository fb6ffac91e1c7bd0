#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dustmark {

class Camera;

/// A bullet of the top-down modes: it flies along its z, a ray's length in every physics step, and hits once.
class StraightBullet : public Component {
public:
    // The shooter sets these right after making it.
    float Speed = 1;
    float Damage = 1;
    float CritMultiplier = 1;
    float CritRate = 1;

    /// Makes one at the muzzle, under the level manager. `Bullet` is the class on its template.
    template <class Bullet>
    static Bullet& fire(const Template& prefab, Vec3 muzzle, Vec3 direction) {
        return static_cast<Bullet&>(launch(prefab, muzzle, direction));
    }

protected:
    static constexpr float muzzleRayLength = 1.6f;

    /// Ends just past the muzzle, and finds what the gun was poking into.
    Ray muzzleRay() const;
    Ray stepRay() const;
    float stepLength() const;
    void advance();
    /// Turns the glow among its children to that camera.
    void face(Ref<Camera> camera);
    /// Ends the flight with an impact that looks along `normal`.
    void burst(Vec3 point, Vec3 normal);

    bool isHit = false;

private:
    static StraightBullet& launch(const Template& prefab, Vec3 muzzle, Vec3 direction);
};

} // namespace dustmark
