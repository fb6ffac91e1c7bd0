#pragma once

#include "content/kit/figures/clips.h"
#include "content/sniper/hero_rig.h"
#include "engine/render/mesh.h"
#include "game/core/game_types.h"

// What the rigs of the bonus weapons share.
namespace dustmark::sniper {

/// Degrees from the bottom of the picture to its top, and of a drag across it. The hands are placed for this view.
inline constexpr float weaponView = 40;
inline constexpr float weaponDegreesPerScreen = 40;

/// Where the view turns, as the hero sees it, and where the camera is from there.
struct Viewpoints {
    Vec3 pivot, inCover, aiming;
};

/// The hero without his rifle, crouching with that grip, and a camera that his weapon's rules move.
HeroRig addGunner(Stage& stage, Entry& entry, GameTypes type, kit::Grip grip, const Viewpoints& viewpoints);

/// A new child that shows the mesh.
Object& addPiece(Object& parent, std::string name, MeshPtr mesh, Vec3 position = {}, Vec3 angles = {});
/// The same without a shadow, for hands that have no body.
Object& addHeldPiece(Object& parent, std::string name, MeshPtr mesh, Vec3 position = {}, Vec3 angles = {});

} // namespace dustmark::sniper
