/*
 * Applies the hero's upgrade levels and his looks. The upgrades live in the town's save, though a
 * weapon upgrade also raises levels in the main one; what he owns and wears is in the main save. A
 * change of outfit or rifle is stored first, then shown by dressing him anew from the saved ids.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/ui/arcade_main_ui.h"

namespace dustmark {
namespace {

void replaceFirstChild(Object& holder, const Template& replacement) {
    if (holder.childCount() > 0)
        destroyNow(holder.child(0));
    instantiate(replacement, holder).setLayerOfTree(holder.layer);
}

} // namespace

int ArcadeGameController::GetLevelUgrade(UpgrateType type) const {
    const auto upgrade = std::ranges::find(SaveData.HeroUpgrade, type, &HeroUpgradeData::Type);
    return upgrade == SaveData.HeroUpgrade.end() ? 1 : upgrade->Level;
}

void ArcadeGameController::SetMaxCapacity() {
    _maxBackPackCapacity = ArcadeSetting::Instanse->backPackCapacityAt(GetLevelUgrade(UpgrateType::BackPack));
}

// The argument must be the entry inside SaveData.HeroUpgrade: SetMaxCapacity reads the new level
// from there and Save writes it, so raising a copy would be lost.
void ArcadeGameController::HeroUpgradeComplite(HeroUpgradeData& data) {
    ++data.Level;
    if (data.Type == UpgrateType::Weapon)
        UpgradeMainLevelHero(data.Level);
    HeroControllerArcade::instance->UpdataParamsHero();
    SetMaxCapacity();
    ArcadeMainUi::Instanse->SetResursCountUi(true);
    Save();
}

void ArcadeGameController::UpgradeMainLevelHero(int lvl) {
    // Each level rises by one at most, and not past lvl: with lvl 3, levels of 1, 2, 3 and 5
    // become 2, 3, 3 and 5.
    for (int* level : {&SaveMainGame.reloadSpeedLevel, &SaveMainGame.aimSpeedLevel, &SaveMainGame.heroHealthLevel,
                       &SaveMainGame.heroDamageLevel})
        if (*level < lvl)
            ++*level;
    SaveMain();
}

void ArcadeGameController::setSkinPers(int val) {
    SaveMainGame.openSkinPers.at(val) = true;
    SwichSkinPers(val);
}

void ArcadeGameController::SwichSkinPers(int val) {
    SaveMainGame.currSkinPers = val;
    SaveMain();
    dressHero();
}

void ArcadeGameController::setSkinRiffle(int val) {
    // Ids run on from one list into the other: rifleCount + 2 is entry 2 of the second. An id
    // outside both throws before anything is saved.
    if (val < Save::rifleCount)
        SaveMainGame.openSkinRiffle.at(val) = true;
    else
        SaveMainGame.openSkinRiffleThreeSlot.at(val - Save::rifleCount) = true;
    swichSkinRiffle(val);
}

void ArcadeGameController::swichSkinRiffle(int val) {
    SaveMainGame.currSkinRiffle = val;
    SaveMain();
    dressHero();
}

void ArcadeGameController::OpenFace(int val) {
    SaveMainGame.openSkinFace.at(val) = true;
    SwichFace(val);
}

void ArcadeGameController::SwichFace(int val) {
    SaveMainGame.currFace = val;
    SaveMain();
}

void ArcadeGameController::putOnOutfit(Object& hatHolder, Object& body) const {
    // One id picks both the hat and the cloth texture, so the two lists must keep the same order.
    replaceFirstChild(hatHolder, allHeroHadMaterial.at(CurrSkinPers()));
    body.get<MeshRenderer>().materials.at(1).texture = allHeroCloathText.at(CurrSkinPers());
}

void ArcadeGameController::putOnRifle(Object& rifleHolder) const {
    replaceFirstChild(rifleHolder, allHeroRiffle.at(CurrSkinRiffle()));
}

void ArcadeGameController::dressHero() {
    const HeroControllerArcade& hero = *HeroControllerArcade::instance;
    putOnOutfit(hero.Hat->child("Hats"), hero.object().child("fbi"));
    putOnRifle(*hero.Riffle);
}

} // namespace dustmark
