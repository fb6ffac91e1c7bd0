#pragma once

#include "playtest/driver.h"

// The eyes and the hand that the bots of the sniper levels aim with.
namespace dustmark {

class AimDrag;
class Collider;

/// Something worth a bullet.
struct Mark {
    /// Any hit on or below it will do.
    Ref<Object> object;
    /// The part to aim at.
    Ref<Collider> part;
    /// Of the marks in sight, the most urgent comes first, and then the one nearest to the line of sight.
    int urgency = 0;

    Vec3 point() const;
};

/// The best mark that a shot from `eye` can reach without harming a civilian.
std::optional<Mark> chooseMark(Ray eye);
/// The first collider of the mark that such a shot would hit; null for a miss.
Collider* partHitBy(Ray shot, const Mark& mark);
bool endangersCivilian(Ray shot);

/// How far the finger has yet to move, in viewport units, for the view to end up looking that way.
Vec2 dragTowards(const AimDrag& aim, Vec3 direction);

/// A finger that steers an aiming drag.
class AimingFinger {
public:
    void press(Driver& driver, Vec2 where);
    /// Takes one tick. False when the screen's edge is in the way.
    bool steer(Driver& driver, const AimDrag& aim, Vec3 direction);
    /// Whether a drag from `where` has room to turn the view that way.
    static bool reaches(Vec2 where, const AimDrag& aim, Vec3 direction);

private:
    Vec2 _position;
};

} // namespace dustmark
