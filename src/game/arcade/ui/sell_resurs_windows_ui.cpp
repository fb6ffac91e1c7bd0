/*
 * Sells the hero's resources through a window built from the town's stock. Opening it creates a
 * slot for each kind carried, pads the list and slides it in; each slot reads its count straight
 * from the stock and turns a slider value into a sale. Both the single sale and the sale of
 * everything go through the same `sell`, and the slots are destroyed once the window has closed.
 */
#include "game/arcade/ui/sell_resurs_windows_ui.h"

#include "engine/scene/scene.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {

// Keeps the address of the entry, not a copy, so the entry has to outlive the slot.
void SellSlotUi::SetData(const ResursData& res) {
    _res = &res;
    ArcadeSetting::Instanse->showIcon(object().child("Icon"), _res->ResursType);
    slider().changed.replace(*this, &SellSlotUi::showChoice);
    proposeAmount();
}

ui::Slider& SellSlotUi::slider() const {
    return object().child("Slider").get<ui::Slider>();
}

int SellSlotUi::priceOf(int units) const {
    return units * ArcadeSetting::Instanse->GetCostResurs(_res->ResursType);
}

void SellSlotUi::proposeAmount() {
    // Proposes a tenth, rounded down but at least 1: 57 gives 5, 7 gives 1, and 0 gives 0.
    const int proposed = carried() > 0 ? std::max(carried() / 10, 1) : 0;
    slider().maxValue = static_cast<float>(carried());
    slider().setValueSilently(static_cast<float>(proposed));
    buttonIn(object(), "SELL_btn").interactable = carried() > 0;
    textIn(object(), "Text_res") = toText(carried());
    textIn(object(), "Text_toMoney") = toText(proposed);
    textIn(object(), "Text_money") = gain(priceOf(proposed));
}

// Runs when the player moves the slider. Of 57 carried, a choice of 4.6 rounds to 5 and leaves 52
// on display.
void SellSlotUi::showChoice(float chosen) {
    const int units = roundToInt(chosen);
    textIn(object(), "Text_toMoney") = toText(units);
    textIn(object(), "Text_res") = toText(carried() - units);
    textIn(object(), "Text_money") = units > 0 ? gain(priceOf(units)) : "0";
    buttonIn(object(), "SELL_btn").interactable = units > 0;
}

void SellSlotUi::SellResurs() {
    // A building behind the window may have taken some since the slider was set.
    const int units = std::min(roundToInt(slider().value()), carried());
    townSound::play(townSound::coins);
    ArcadeMainUi::Instanse->ShowMoneyEffect(object().descendant("Icon_money"), 5, priceOf(units));
    sell(units, true);
}

int SellSlotUi::SellAll() {
    // Read before the sale, because the count drops with it and the earnings are worked out
    // afterwards.
    const int units = carried();
    sell(units, false);
    return priceOf(units);
}

void SellSlotUi::sell(int units, bool refreshesMoney) {
    town().SpendResurse(_res->ResursType, units, refreshesMoney, false);
    town().SetResurse(ResursTypeEnum::mainMoney, priceOf(units), false);
    QuestController::Instance->TrySetValue(QuestTypeEnum::SELL_RESURS, "", units, _res->ResursType);
    // The stock has changed, so the slider's range, the button and the texts must be set anew.
    proposeAmount();
}

void SellResursWindowsUi::Open() {
    // The list has to be filled first, since the slide reads its height and number of slots.
    fillList();
    openWindow(object());
    startRoutine(slideListIn());
}

void SellResursWindowsUi::fillList() {
    Object& list = _slotsParent->object();
    for (const ResursData& entry : town().AllResurs())
        if (entry.Count > 0 && entry.ResursType != ResursTypeEnum::mainMoney &&
            entry.ResursType != ResursTypeEnum::MoneyCoin)
            instantiate(_slotObject, list).get<SellSlotUi>().SetData(entry);
    // Three kinds carried get five empty slots with the default of 8; ten kinds get none.
    while (list.childCount() < _startEmptySlot)
        instantiate(_slotEmpty, list);
    // Needs at least one child, which the padding provides while _startEmptySlot is above 0. Slots
    // 150 high with a spacing of 12 give a pitch of 162, so eight make a height of 1296.
    const float pitch = list.child(0).get<ui::Rect>().size().y + list.get<ui::Layout>().spacing.y;
    _slotsParent->setSize({_slotsParent->size().x, pitch * list.childCount()});
}

Routine SellResursWindowsUi::slideListIn() {
    constexpr float risePerSlot = 162, duration = 0.5f, pull = 8;
    // With the pivot in the middle, going down by half the height puts the list's top edge at its
    // anchor.
    const Vec2 rest{0, -_slotsParent->size().y / 2};
    Vec2 position = rest + Vec2{0, risePerSlot * _slotsParent->object().childCount()};
    for (float elapsed = 0; elapsed < duration; elapsed += time().delta) {
        _slotsParent->setAnchoredPosition(position);
        co_await nextFrame();
        // Closes a share of the remaining gap each frame, so it only comes near the rest position;
        // the line after the loop sets it exactly.
        position = lerp(position, rest, pull * time().delta);
    }
    _slotsParent->setAnchoredPosition(rest);
    _scrolRect->velocity = {};
}

void SellResursWindowsUi::HideWindows() {
    townSound::play(townSound::window);
    closeWindow(object(), [this] {
        // Waits for the closing to end, so the slots stay visible while the window goes.
        emptyList();
        town().TryShowAdsInterstitial();
    });
}

void SellResursWindowsUi::emptyList() {
    // Destroyed at once, so that a later filling does not count old slots.
    for (Object* slot : _slotsParent->object().children())
        destroyNow(slot);
}

void SellResursWindowsUi::OpenSellAllConfirm() {
    openWindow(*_sellAllConfirmObj);
}

void SellResursWindowsUi::HideSellAllConfirm() {
    closeWindow(*_sellAllConfirmObj);
}

void SellResursWindowsUi::SellAll() {
    townSound::play(townSound::coins);
    int earned = 0;
    for (SellSlotUi* slot : _slotsParent->object().allInChildren<SellSlotUi>())
        earned += slot->SellAll();
    // One effect for the whole sum, instead of one for each slot.
    ArcadeMainUi::Instanse->ShowMoneyEffect(object().child("Image"), 10, earned);
    HideSellAllConfirm();
}

} // namespace dustmark
