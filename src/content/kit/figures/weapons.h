#pragma once

#include "engine/render/mesh.h"

namespace dustmark::kit {

/// Something that a hand holds. The origin lies in the fist; a barrel points along z, and a handle stands along y.
struct Weapon {
    /// Shots pass through objects whose names contain "Riffle" or "Revolver".
    const char* name;
    MeshPtr mesh;
    /// The muzzle, or the end that does the work.
    Vec3 tip;
};

inline constexpr int rifleCount = 12;
/// Where the left hand holds any rifle.
inline constexpr Vec3 rifleForegrip{0, 0.02f, 0.27f};

/// The hero's rifles, from 1.
Weapon rifle(int id);
/// The plain rifle of a bandit, without a scope.
Weapon carbine();
Weapon revolver();
Weapon axe();
Weapon pickaxe();
Weapon dynamite();
/// Its face looks along z.
Weapon shield();

} // namespace dustmark::kit
