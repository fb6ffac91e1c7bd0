/*
 * Shows the hero's upgrades with their prices and buys them for main money. Open fills the slots
 * before the window appears, and SetData gives each slot the entry and the window that Upgrade
 * needs, so it must run first. A purchase goes from the slot to the town, then back through the
 * window to refresh the slots, and last to the quests.
 */
#include "game/arcade/ui/hero_upgrade_windows_ui.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/arcade/ui/window_parts.h"
#include "game/ui/localisation/localisation_no_ads.h"

namespace dustmark {
namespace {

constexpr int slotCount = 4;
constexpr int topSpeedLevel = 6;
/// Each finger, and the upgrade that it points at.
constexpr std::pair<const char*, const char*> fingers[] = {{"FingerBackPack", "BackPack"}, {"FingerTools", "Tools"}};

} // namespace

void HeroUpgradeWindowsUI::Open() {
    townSound::play(townSound::window);
    SetDataAll();
    openWindow(object());
    const QuestController& quests = *QuestController::Instance;
    // A finger appears only while the current quest asks for its upgrade and is not yet complete.
    for (const auto& [finger, upgrade] : fingers)
        object().descendant(finger).setActive(quests.asksToUpgrade(upgrade) && !quests.GetCurrentQuestIsComplited());
}

void HeroUpgradeWindowsUI::Hide() {
    // A repeated call makes no sound and does not close the window twice.
    if (!object().active())
        return;
    townSound::play(townSound::window);
    closeWindow(object());
}

void HeroUpgradeWindowsUI::SetDataAll() {
    // The slots' names count from 1 and the town's list from 0, so "Slot_Upgrade_1" shows entry 0.
    // A list with fewer than four entries makes at() throw.
    for (int slot = 0; slot < slotCount; ++slot)
        object()
            .descendant("Slot_Upgrade_" + toText(slot + 1))
            .get<HeroUpdateSlotUi>()
            .SetData(town().HeroUpgrade().at(slot), *this);
}

void HeroUpgradeWindowsUI::hideFingers() {
    for (const auto& finger : fingers)
        object().descendant(finger.first).setActive(false);
}

void HeroUpdateSlotUi::SetData(HeroUpgradeData& data, HeroUpgradeWindowsUI& windows) {
    // The slot keeps a pointer into the town's list, not a copy, so the entry must stay in place
    // until the next SetData.
    _data = &data;
    _windows = windows;
    const ArcadeSetting& setting = *ArcadeSetting::Instanse;
    // Speed alone has a top level here. At level 5 the next step is still on sale; at 6 the slot
    // shows "MAX" with no next value and the button is disabled.
    const bool atTop = data.Type == UpgrateType::Speed && data.Level >= topSpeedLevel;
    const int price = setting.GetCostUpgrade(data);
    textIn(object(), "Text_param") = setting.GetValueUpgrade(data, 0);
    textIn(object(), "Text_nextParam") = atTop ? "" : setting.GetValueUpgrade(data, 1);
    textIn(object(), "Txt") = atTop ? LocalisationNoAds::translate("MAX") : toText(price);
    buttonIn(object(), "Btn_upgrade").interactable = !atTop && town().GetResurse(ResursTypeEnum::mainMoney) >= price;
    object().descendant("Img").setActive(!atTop);
}

void HeroUpdateSlotUi::Upgrade() {
    // The price is worked out again from the entry's present state and checked against the stock,
    // whatever the button showed.
    const int price = ArcadeSetting::Instanse->GetCostUpgrade(*_data);
    if (town().GetResurse(ResursTypeEnum::mainMoney) < price)
        return;
    town().SpendResurse(ResursTypeEnum::mainMoney, price, true, false);
    town().HeroUpgradeComplite(*_data);
    // The slots draw on the same money, so one purchase can make the others unaffordable; hence
    // they are all refreshed.
    _windows->SetDataAll();
    // Either finger goes after a purchase, whichever upgrade was bought; the next Open decides
    // afresh.
    _windows->hideFingers();
    QuestController::Instance->TrySetValue(QuestTypeEnum::UPGRADE_LEVEL, nameOf(_data->Type), 1);
}

} // namespace dustmark
