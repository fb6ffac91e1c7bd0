#pragma once

#include "engine/particles/particle_system.h"

#include <string>

namespace dustmark::kit {

/// The particle effects of every mode, sized for figures 1.8 tall; scale the object for another size.
enum class Effect {
    // Once, along the object's z: out of the barrel, or along the normal of what was hit.
    RifleFlash,
    PistolFlash,
    CannonFlash,
    ImpactDust,
    WoodSplinters,
    MetalSparks,
    HitPuff,

    // Once, whichever way the object is turned.
    HeadShot,
    Critical,
    /// About three units in radius.
    Explosion,
    GlassShards,
    WoodChips,
    StoneChips,
    /// One footfall or landing.
    FootDust,
    /// A ring of dust round something three units wide that has just been built, or has appeared or gone.
    BuildDust,
    CoinSparkle,
    Confetti,
    Heal,

    // Without end, from the moment they are enabled.
    FuseSparks,
    /// Rises only while the object moves.
    HoofDust,
    /// A trail behind a cannon ball or a bomb.
    SmokeTrail,
    /// A bubble round a figure that stands at the object.
    Shield,
    ChimneySmoke,
    CampFire,
    /// Over 40 x 60 units round the object, from 14 above it.
    Snowfall,
};

/// Puts the effect on `object` and on new children of it, and gives the system that plays, stops and clears them all.
/// An effect that happens once waits for `play()`; `emit` and `emitAt` give only that system's own particles (the
/// chips, the dust, the drops).
ParticleSystem& effect(Object& object, Effect kind);
/// The same on a new child.
ParticleSystem& addEffect(Object& parent, std::string name, Effect kind, Vec3 position = {});
/// For the root of a template: it plays as soon as it appears, and by default removes itself when it is over.
ParticleSystem& oneShotEffect(Object& object, Effect kind,
                              ParticleSystem::WhenDone whenDone = ParticleSystem::WhenDone::Destroy);

/// A hole on the surface whose normal is the object's z.
MeshRenderer& bulletMark(Object& object, float size = 0.22f);
/// A glowing slug along the object's z, with a streak behind it.
Trail& tracer(Object& object, Color color = rgb(0xFFD45E), float width = 0.09f);

} // namespace dustmark::kit
