#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace dustmark {
class ParticleSystem;
}

// A hand with a revolver, as the camera at its parent's origin sees it. `side` is 1 for the right and -1 for the left.
namespace dustmark::sniper {

struct RevolverHand {
    /// "R_hand" or "L_hand", which stays where it is: the motions move what is below it.
    Object& root;
    Object& muzzle;
    ParticleSystem& flash;
};

RevolverHand addRevolverHand(Object& parent, float side);

/// Adds one hand's motions to a clip, each as long as the clip. `path` leads to the hand's root and ends in "/", or is
/// empty.
struct HandMotions {
    float side;
    std::string path;

    void hold(Clip& clip) const;
    /// Comes up from below the picture with a twirl.
    void draw(Clip& clip) const;
    void drop(Clip& clip) const;
    /// For a looping clip: kicks at `moment` and is back in time for the next pass.
    void fire(Clip& clip, float moment) const;
    void reload(Clip& clip) const;
};

} // namespace dustmark::sniper
