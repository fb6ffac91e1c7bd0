/*
 * Sells the faces in a fixed order and lets the player put one on or take it off. The number of
 * faces owned serves as the index of the next face and of its price, so faces must be opened from
 * 0 upwards without gaps. Purchases and changes of face end in refresh, which sets the cells and
 * buttons again from the town's state.
 */
#include "game/arcade/ui/arcade_ui_shop_face.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/ui/window_parts.h"
#include "game/core/static_setting.h"

namespace dustmark {
namespace {

/// Also the number of the next one.
int facesOwned() {
    // With faces 0 and 1 open the count is 2, so face 2 comes next, at _costs[2], which is 100 by
    // default.
    return static_cast<int>(std::ranges::count(town().OpenSkinFace(), true));
}

} // namespace

void ArcadeShopPage::dressPreview() const {
    town().putOnOutfit(*hatConteyner, *clothMesh);
    town().putOnRifle(*riffleConteyner);
}

void ArcadeShopPage::showFaceAttention(bool shown) const {
    object().parent()->child("Attention_face").setActive(shown);
}

bool ArcadeUIShopFace::CanBay() {
    // The order of the tests matters: the controller is checked before the town is asked, and the
    // count before it is used as an index, because with six faces owned there is no next price.
    return ArcadeGameController::Instance && facesOwned() < faceCount &&
           town().GetResurse(ResursTypeEnum::mainMoney) >= StaticSetting::CostFaceOpen[facesOwned()];
}

void ArcadeUIShopFace::onEnable() {
    refresh();
    showFaceAttention(false);
    dressPreview();
}

bool ArcadeUIShopFace::canAffordNext() const {
    return facesOwned() < faceCount && town().GetResurse(ResursTypeEnum::mainMoney) >= _costs[facesOwned()];
}

void ArcadeUIShopFace::refresh() {
    for (int face = 0; face < faceCount; ++face) {
        const Object& cell = listItem_1->child("Cell_char_" + toText(face));
        cell.child("Open").setActive(town().OpenSkinFace().at(face));
        cell.child("Selection").setActive(face == town().CurrFace());
    }
    const bool anyLeft = facesOwned() < faceCount;
    Object& unlock = object().child("Button_unlock_random");
    unlock.setActive(anyLeft);
    unlock.get<ui::Button>().interactable = canAffordNext();
    if (anyLeft)
        textIn(unlock, "txt_VALUE") = toText(_costs[facesOwned()]);
    object().child("Attention_unlock").setActive(canAffordNext());
    // With two faces owned and the default price of 100, a stock of 120 enables the unlock button
    // and shows its mark, while 80 shows "Button_lock" instead.
    object().child("Button_lock").setActive(anyLeft && !canAffordNext());
}

void ArcadeUIShopFace::TryUnlockNext() {
    if (!canAffordNext())
        return;
    // Payment has to come before opening. OpenFace raises the count, and the price would then be
    // that of the following face.
    town().SpendResurse(ResursTypeEnum::mainMoney, _costs[facesOwned()], true, false);
    town().OpenFace(facesOwned());
    refresh();
}

void ArcadeUIShopFace::SwichFaceOrDisable(int val) {
    // -1 means that no face is worn; it matches no cell, so refresh clears every selection.
    town().SwichFace(val == town().CurrFace() ? -1 : val);
    refresh();
}

} // namespace dustmark
