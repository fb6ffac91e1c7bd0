/*
 * Draws the row of face slots and opens the next face for money or after an advertisement. The
 * open faces are taken to fill the row from its start, so one count serves as the next slot's
 * position and as the index of its price. Both ways of opening go through unlockNext, and its
 * refresh recounts from the save.
 */
#include "game/ui/shop/page_face_shop.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/ui/child_widgets.h"
#include "game/ui/shop/new_shop_controllet.h"
#include "game/ui/ui_resource_particles_fx.h"

namespace dustmark {

using namespace shop;

void PageFaceShop::onEnable() {
    RefreshFaceData();
    SetAttendens(false);
    NewShopControllet::Instance->SwichHeroUi(false);
}

Object& PageFaceShop::slotAt(int position) const {
    // Slot names count from 1, so position 0 is Slot_iventory_face_1.
    return listItem->child(fmt::format("Slot_iventory_face_{}", position + 1));
}

void PageFaceShop::RefreshFaceData() {
    _faceIdOpen = 0;
    for (int position = 0; position < Save::faceCount; ++position) {
        const bool open = level().GetSave().FaceOpenData.at(position).Open;
        slotAt(position).child("Open").setActive(open);
        slotAt(position).child("Select").setActive(position == level().CurrFace());
        // Adds 1 for an open face and 0 for a closed one: with faces 0 to 2 open it ends at 3, the
        // next to open.
        _faceIdOpen += open;
    }

    Object& unlock = object().child("Button_unlock");
    // With all faces open there is no further price to look up, so the method ends before it reads
    // one.
    if (_faceIdOpen == Save::faceCount) {
        object().child("Button_free").setActive(false);
        unlock.setActive(false);
        return;
    }
    _currCostNext = StaticSetting::CostFaceOpen.at(_faceIdOpen);
    const bool affordable = level().Money >= _currCostNext;
    textAt(unlock, "Text_value") = toText(_currCostNext);
    unlock.get<ui::Button>().interactable = affordable;
    unlock.child("Mask_flash").setActive(affordable);
}

void PageFaceShop::TryUnlockNext() {
    // Checked again on the press, against the price that the last refresh stored.
    if (level().Money < _currCostNext)
        return;
    // Taken before unlockNext, whose refresh moves _faceIdOpen on; the particles would otherwise
    // fly to the following slot.
    Object& slot = slotAt(_faceIdOpen);
    level().moneySpend(_currCostNext, "buy", faceName(_faceIdOpen));
    unlockNext();
    const NewShopControllet& window = *NewShopControllet::Instance;
    window.ParticlesFx->SpawnParticles(UIResourceParticlesFx::EffectType::SwapFade,
                                       {.particlesCount = 20,
                                        .type = CurrencyType::Cash,
                                        .from = window.MoneyTo,
                                        .to = slot,
                                        .effectSpecificParams = {0.45f, 0.6f}});
}

void PageFaceShop::UnlockForAds() {
    unlockNext();
}

void PageFaceShop::unlockNext() {
    playUpgradeSound();
    unlockFace(_faceIdOpen);
    PlayAnimOpen(_faceIdOpen);
    // Last, because it changes the index that the two calls above use.
    RefreshFaceData();
}

void PageFaceShop::PlayAnimOpen(int val) {
    slotAt(val).get<Animator>().playFrom("Shop_slot_face", 0);
    playEffectAt(*_effectOpen, slotAt(val));
}

void PageFaceShop::SwichFaceOrDisable(int val) {
    toggleFace(val);
    RefreshFaceData();
}

} // namespace dustmark
