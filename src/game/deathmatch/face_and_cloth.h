#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

#include <array>

namespace dustmark::Deathmatch {

/// The arena's wardrobe, and the three looks of this match from which bots pick: the player's and two random ones.
class FaceAndClothManager : public Component {
public:
    static constexpr int lookCount = 3;

    static inline Ref<FaceAndClothManager> instance;

    // By the number of the skin, and of the rifle.
    std::vector<TexturePtr> allHeroCloathTexture;
    std::vector<Template> allHeroHadMaterial, allHeroRiffles;
    Material faceMaterial, clothMaterial;

    const std::array<Material, lookCount>& EnemyFaces() const { return enemyFaces; }
    const std::array<Material, lookCount>& EnemySkins() const { return enemySkins; }
    const std::array<int, lookCount>& EnemyHatID() const { return enemyHatID; }
    const std::array<int, lookCount>& EnemyGunID() const { return enemyGunID; }

private:
    void onCreate() override;

    std::array<Material, lookCount> enemyFaces, enemySkins;
    std::array<int, lookCount> enemyHatID{}, enemyGunID{};
};

/// Dresses a bot in a mix of the match's looks, and the hero or his corpse as the save has him.
class FaceAndClothController : public Component {
public:
    Ref<MeshRenderer> face;
    /// The body; its second material is the cloth.
    Ref<MeshRenderer> skinnedMeshRenderer;
    Ref<Object> hatContainer, riffleContainer;

    void UpdateSkins();

private:
    void dressAsPlayer(const FaceAndClothManager& wardrobe);
    void dressAtRandom(const FaceAndClothManager& wardrobe);
};

} // namespace dustmark::Deathmatch
