/*
 * Draws the looks of a match once and dresses the figures from them. The wardrobe fills its arrays
 * when it is created, look 0 with the numbers from the save and the rest by chance; UpdateSkins()
 * then mixes them for a bot, or goes straight to the save for anyone else. LevelManager has to be
 * there before the wardrobe, and the wardrobe before the first UpdateSkins().
 */
#include "game/deathmatch/face_and_cloth.h"

#include "engine/scene/scene.h"
#include "game/deathmatch/enemy_bot.h"
#include "game/deathmatch/level_manager.h"

namespace dustmark::Deathmatch {

namespace {

constexpr int noFace = -1;
constexpr float cellSize = 0.25f;
/// Where in the atlas each face is.
constexpr std::array<Vec2, 6> faces{
    {{0.f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.25f, 0.75f}, {0.5f, 0.25f}, {0.5f, 0.75f}}};

/// A face that is not in the table changes nothing.
void showFace(Material& material, int face) {
    if (face == noFace) {
        material.textureScale = {};
    } else if (face >= 0 && face < std::ssize(faces)) {
        // The offset picks a cell and the scale limits the texture to it: face 1 covers 0.75 to 1
        // in both directions.
        material.textureOffset = faces[face];
        material.textureScale = Vec2{cellSize};
    }
}

void replaceContent(Object& container, const Template& content) {
    // Only the first child is replaced, so a container should hold nothing but its content.
    // Without this, dressing a figure twice would give it two hats.
    if (container.childCount() > 0)
        destroy(container.child(0));
    instantiate(content, container);
}

// The upper bound is not drawn: a count of 3 gives 0, 1 or 2. The list must not be empty.
int randomIndex(std::size_t count) {
    return rng().range(0, static_cast<int>(count));
}

} // namespace

void FaceAndClothManager::onCreate() {
    if (!instance)
        instance = *this;
    enemyFaces.fill(faceMaterial);
    enemySkins.fill(clothMaterial);

    const Save& save = LevelManager::Instance->saveMainGame;
    showFace(enemyFaces[0], noFace);
    enemyHatID[0] = save.currSkinPers;
    enemyGunID[0] = save.currSkinRiffle;
    for (int look = 1; look < lookCount; ++look) {
        // The draw runs from -1 to 5, so a look may also have no face.
        showFace(enemyFaces[look], rng().range(noFace, static_cast<int>(faces.size())));
        enemyHatID[look] = randomIndex(allHeroCloathTexture.size());
        // The cloth takes the number drawn for the hat, so the two belong together; the rifle has
        // a draw of its own.
        enemySkins[look].texture = allHeroCloathTexture[enemyHatID[look]];
        enemyGunID[look] = randomIndex(allHeroRiffles.size());
    }
}

void FaceAndClothController::UpdateSkins() {
    if (object().find<EnemyBot>())
        dressAtRandom(*FaceAndClothManager::instance);
    else
        dressAsPlayer(*FaceAndClothManager::instance);
}

void FaceAndClothController::dressAsPlayer(const FaceAndClothManager& wardrobe) {
    const Save& save = LevelManager::Instance->saveMainGame;
    const int currFaceId = save.currFace, currClothID = save.currSkinPers, currRiffleID = save.currSkinRiffle;
    showFace(face->material(), currFaceId);
    // Only the texture of the second material changes. A saved number beyond the end of a list
    // throws at the at() calls.
    skinnedMeshRenderer->materials[1].texture = wardrobe.allHeroCloathTexture.at(currClothID);
    replaceContent(*hatContainer, wardrobe.allHeroHadMaterial.at(currClothID));
    replaceContent(*riffleContainer, wardrobe.allHeroRiffles.at(currRiffleID));
}

void FaceAndClothController::dressAtRandom(const FaceAndClothManager& wardrobe) {
    face->material() = rng().pick(wardrobe.EnemyFaces());
    // One draw serves both cloth and hat to keep them matched. Face and rifle are drawn apart, so
    // a bot can mix all three looks.
    const int outfit = randomIndex(FaceAndClothManager::lookCount);
    skinnedMeshRenderer->materials[1] = wardrobe.EnemySkins()[outfit];
    replaceContent(*hatContainer, wardrobe.allHeroHadMaterial.at(wardrobe.EnemyHatID()[outfit]));
    replaceContent(*riffleContainer, wardrobe.allHeroRiffles.at(rng().pick(wardrobe.EnemyGunID())));
}

} // namespace dustmark::Deathmatch
