/*
 * Dresses previewed heroes and gives the shop windows their common lookups, texts, sounds and
 * events. What is worn is read from the `GameController`, while looks come from the
 * `StaticSetting` data by id. Both the hat and the rifle go through `showModel`, which swaps the
 * holder's content for a new instance.
 */
#include "game/ui/shop/shop_common.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/sound_controll.h"
#include "game/core/game_controller.h"
#include "game/core/hero_tuning.h"
#include "game/core/layers.h"
#include "game/core/static_setting.h"
#include "game/ui/localisation/localisation_no_ads.h"

namespace dustmark {

void PreviewHero::wear(const ScriptableHeroSkinParams& skin, int layer) const {
    showModel(*hatConteyner, skin.Hat, layer);
    clothMesh->materials.at(1).texture = loadPicture(skin.TextureHero);
}

void PreviewHero::dressAsWorn() const {
    const GameController& level = shop::level();
    wear(StaticSetting::GetHeroDataScriptable(level.CurrSkinPers), layers::ShopPreview);
    showModel(*riffleConteyner, StaticSetting::GetGunDataScriptable(level.CurrSkinRiffle).Gun, layers::ShopPreview);
}

Object& showModel(Object& holder, std::string_view templatePath, int layer) {
    // The former models go first, so the holder ends with the new one as its sole child.
    for (Object* former : holder.children())
        destroyNow(former);
    Object& model = instantiate(loadTemplate(templatePath), holder);
    model.setLayerOfTree(layer);
    return model;
}

namespace shop {

GameController& level() {
    return *GameController::gameController;
}

// Slots are found by name: id 7 needs a child called "Slot_iventory_7" in the list.
Object& slotOf(const Object& list, int id) {
    return list.child(fmt::format("Slot_iventory_{}", id));
}

std::string levelText(int level) {
    return fmt::format("<voffset=0.16em><size=70%>{}</size></voffset>{}", LocalisationNoAds::translate("lv."), level);
}

int speedRating(int upgradeLevel) {
    // Level 1 gives 88 + 12 = 100, and level 3 gives 124.
    return 88 + 12 * upgradeLevel;
}

void playUpgradeSound() {
    SoundControll::sound->playSound("sound/other/upgradeBtn");
}

void playEffectAt(ClipPlayer& effect, const Object& place) {
    effect.object().setPosition(place.position());
    effect.play();
}

void reportSkinUse(const std::string& type, const std::string& name) {
    level().SendEvent("skin_use", {{"skin_type", type}, {"skin_name", name}});
}

void toggleFace(int face) {
    // Taken before the switch, because the report after it must still know which way it went. With
    // face 2 worn, a tap passes -1, for no face, and reports "face_disable"; otherwise it reports
    // "face_2".
    const bool worn = face == level().CurrFace();
    level().SwichFace(worn ? -1 : face);
    reportSkinUse("face", worn ? "face_disable" : faceName(face));
}

void unlockFace(int face) {
    StaticSetting::SendEventSkinUnlock("face", faceName(face), "open_next");
    level().OpenFace(face);
}

std::string faceName(int face) {
    return fmt::format("face_{}", face);
}

} // namespace shop
} // namespace dustmark
