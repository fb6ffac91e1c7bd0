#pragma once

#include "engine/render/mesh.h"

// What the bonus weapons are made of. They are seen from close behind, so they have more detail than a bandit's gun.
namespace dustmark::sniper::models {

/// Above the floor: the axis about which a mounted gun's barrel tilts, and the origin of the meshes that tilt.
inline constexpr float trunnionHeight = 1.45f;

/// Wheels, trail and cheeks for either mounted gun, standing on the origin.
MeshPtr carriage(Color paint);

MeshPtr cannonBarrel();
MeshPtr cannonBall();
inline constexpr Vec3 cannonMuzzle{0.f, 0.f, 1.5f};
/// The right one of two upright handles.
inline constexpr Vec3 cannonHandle{0.27f, 0.03f, -0.5f};

MeshPtr gatlingBody();
/// Turns about z.
MeshPtr gatlingBarrels();
/// Turns about x, at `gatlingCrankAxle`.
MeshPtr gatlingCrank();
inline constexpr Vec3 gatlingMuzzle{0.f, 0.1f, 1.5f};
inline constexpr Vec3 gatlingCrankAxle{0.2f, 0.02f, -0.3f};
/// From the axle.
inline constexpr Vec3 gatlingCrankHandle{0.1f, 0.12f, 0.f};
inline constexpr Vec3 gatlingHandle{-0.27f, 0.03f, -0.42f};

/// A gloved fist round an upright handle at the origin, with its arm towards -z. `side` is 1 for the right, -1 for
/// the left.
MeshPtr fist(float side);
/// The revolver for that fist, without its cylinder.
MeshPtr sixShooter();
/// Turns about z, at `sixShooterAxle`.
MeshPtr sixShooterCylinder();
inline constexpr Vec3 sixShooterAxle{0.f, 0.112f, 0.085f};
inline constexpr Vec3 sixShooterMuzzle{0.f, 0.138f, 0.46f};

} // namespace dustmark::sniper::models
