#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace dustmark {

class Animator;
class Object;

/// The two revolvers of a gunman, which fire in turn, and the animator that poses him with them.
class TwinRevolvers {
public:
    /// Each shoot point has its muzzle flash on or below it.
    void take(Animator& animator, Ref<Object> shootPointLeft, Ref<Object> shootPointRight);
    /// From now on he is posed with them in his hands.
    void draw();

    /// The muzzle of the next shot.
    Vec3 firePoint() const;
    /// Kicks and flashes the revolver whose turn it is, and gives the turn to the other.
    void kick();

    // The poses, with their values of the animator's "state".
    void stand() { pose(0, 1, 0); }
    void run() { pose(1, 0.5f, 0); }
    void aim(bool running) { pose(running ? 4 : 3, 0, 1); }
    /// Cuts a kick short; a pose alone lets it play on.
    void steady();

private:
    enum class Hand { left, right };

    Object& nextMuzzle() const;
    void pose(int state, float readyWeight, float aimWeight);

    Ref<Animator> _animator;
    Ref<Object> _left, _right;
    bool _revolverInHand = false;
    /// Of the next shot.
    Hand _shootingHandLeftOrRight = Hand::left;
};

} // namespace dustmark
