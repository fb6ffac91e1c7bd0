#pragma once

#include "engine/scene/object.h"

// The bullets of the quick-firing weapons: the gatling gun and both kinds of revolvers.
namespace dustmark {

/// How far they look for what the view rests on, and how far their tracers are sent.
inline constexpr float quickFireReach = 50;

struct HitScan {
    Ray ray;
    /// Where the impact effect goes.
    Ref<Object> effectParent;
    /// The effect looks along the normal of what was hit.
    bool turnsImpact = true;
    /// In first person a bullet also hits passers-by and grenades, and a running man's death earns a banner.
    bool firstPerson = false;

    /// Hits everything up to the first thing that stops a bullet. True when a bandit, barrel or trap was among it.
    bool fire() const;
};

Object& launchTracer(Vec3 muzzle, Vec3 target, Ref<Object> parent);

} // namespace dustmark
