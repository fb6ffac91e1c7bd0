#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <optional>

namespace dustmark {

class LineRenderer;

/// What an enemy throws. It flies a ballistic arc to where the hero stood at the throw. Child 0 is its model.
class Thrown : public Component {
public:
    float Damage = 0;

    /// Where it is going to come down; nothing unless it is in the air.
    std::optional<Vec3> landingPlace() const { return isThrown ? std::optional{endPoint} : std::nullopt; }

protected:
    void launch(Vec3 velocity);
    /// A moment after the throw.
    virtual void onClearOfHand() = 0;
    virtual void onLanded() = 0;

    bool isThrown = false;
    Vec3 endPoint;

private:
    void onPhysicsStep() override;

    Vec3 startPoint, throwDirection;
    /// Degrees per second about each axis.
    Vec3 rotationSpeed;
    float _flightTime = 0;
};

/// A stick of dynamite. Two rings on the ground show where and when it blows up; the blast hurts enemies too.
class EnemyBomb : public Thrown {
public:
    float Radius = 2;
    Template explosionVFX;
    /// The outer ring, and the one that grows to meet it.
    Ref<LineRenderer> line, lineTimer;
    int segments = 50;
    float xradius = 5, yradius = 5;

    /// `direction` is the velocity at the throw; the fuse burns for `time`.
    void Throw(Vec3 direction, float time);

private:
    void onCreate() override;
    void onClearOfHand() override;
    void onLanded() override;
    void layRing(LineRenderer& ring) const;
    float fuseLeft() const;
    void explode();

    double explosionTime = 0;
};

/// A stone, which hurts only when it hits the hero in flight. Its model has a trigger that is off until the throw.
class EnemyStone : public Thrown {
public:
    void Throw(Vec3 direction) { launch(direction); }

private:
    void onClearOfHand() override;
    void onLanded() override { shatter(); }
    void onTriggerEnter(Collider& other) override;
    void shatter();

    bool stoneDestroyed = false;
};

} // namespace dustmark
