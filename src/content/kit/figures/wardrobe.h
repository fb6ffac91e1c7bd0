#pragma once

#include "content/kit/figures/look.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace dustmark {
class MeshConteiner;
}

namespace dustmark::kit {

MeshPtr bodyMesh(const Look& look);
/// Dresses any body. A bandit's body finds its own colours in the texture of any bandit.
TexturePtr outfitTexture(const Look& look);

/// Has every garment of every skin; the skin's texture hides those that it does not wear.
MeshPtr heroMesh();
// Skins and rifles are numbered from 1.
TexturePtr heroTexture(int skin);
Template heroHat(int skin);
Template heroRifle(int id);

/// Fills in the bodies, hats and outfits that a level's bandits, target and boss pick from.
void stockWardrobe(MeshConteiner& container);

/// Registers "prebaf/Hats/Hat_N", "prebaf/Guns/Riffle_N" and the pictures "skins/hero_N", "faces/atlas",
/// "faces/face_N", "portraits/hero_N" and "portraits/rifle_N".
void registerWardrobe();

} // namespace dustmark::kit
