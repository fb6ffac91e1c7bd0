#pragma once

#include "content/kit/figures/look.h"
#include "content/kit/figures/skeleton.h"
#include "content/kit/figures/weapons.h"
#include "engine/render/mesh_renderer.h"

#include <span>

namespace dustmark::kit {

/// To the top of the head; a hat adds about 0.2.
inline constexpr float figureHeight = 1.83f;

/// The parts of a figure, for the builder that has just made it. It stands on its root's origin and looks along z.
struct Figure {
    Object& root;
    /// On the first child that the figure added; the second is "Armature", whose first child is "Hips".
    MeshRenderer& body;
    /// "Hat_Mesh", below "head"/"Hat".
    Object& hat;

    Object& bone(Bone which) const { return root.child(pathOf(which)); }
};

/// A body that shows its outfit through the texture of its one material. It stands stiffly until a clip moves it.
Figure addFigure(Object& root, const Look& look);

/// Takes the figure's hat off and gives it "Targets_hats", with one inactive child for each of these hats.
Object& addHatRack(const Figure& figure, std::span<const Hat> hats);

/// Puts the weapon into a hand. The new object has the child "Tip", which looks the way of a shot.
Object& hold(const Figure& figure, const Weapon& weapon, Bone hand = Bone::RightHand);
/// Gives any object the weapon's mesh and its "Tip".
void buildWeapon(Object& object, const Weapon& weapon);

/// Kinematic bodies, colliders and joints on the head, trunk and limbs, all with that tag and layer.
void addRagdoll(const Figure& figure, const std::string& tag = "human", int layer = 0);
/// A kinematic body with a box round the object's mesh, so that a weapon or a shield can be hit and can fall.
void makeDroppable(Object& object, float mass = 3);
/// The same for every hat that the figure wears or has on its rack. They are tagged "human".
void makeHatsDroppable(const Figure& figure);

enum class RiflePlace { InHand, OnBack };

/// A figure that the game dresses at run time. Its body is "fbi", with the skin's texture on the second material;
/// `hat` is the holder "Hat", whose child "Hats" has the worn hat as its first child.
struct HeroFigure : Figure {
    /// Shows a cell of the face atlas over the plain face; its texture scale starts at zero.
    MeshRenderer& face;
    /// The holder "Riffle", whose first child is the rifle, with its own child "Tip".
    Object& rifle;
};

HeroFigure addHero(Object& root, RiflePlace place = RiflePlace::InHand, int skin = 1, int rifleId = 1);

} // namespace dustmark::kit
