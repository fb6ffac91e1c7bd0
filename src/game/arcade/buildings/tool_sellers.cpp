/*
 * Sells tools at a counter in instalments and shows the blacksmith's chest, which gives resources
 * for an advertisement. The blacksmith and the temporary trader share the counter logic: each step
 * lowers the price in BLdata, and when it falls below one the tool is handed over, the offer is
 * emptied and onSold() lets the seller deal with the save. The chest has a trigger of its own,
 * which shows and hides the button in the main UI.
 */
#include "game/arcade/buildings/tool_sellers.h"

#include "engine/scene/scene.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/arcade_setting.h"
#include "game/arcade/flying_parts.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/sound_controller_arcade.h"
#include "game/arcade/ui/arcade_main_ui.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {

void ToolCounter::CheckData() {
    const Object& stall = building().object();
    const Object& tools = stall.child("Tool/Tools_rotat");
    tools.child("Base_Axe").setActive(BLdata->ToolsType == ToolsTypeEnum::AXE);
    tools.child("Base_PickAxe").setActive(BLdata->ToolsType == ToolsTypeEnum::PICK);
    // The kind NONE stands for an empty counter and hides the tool, the price and the buying spot
    // together.
    for (const char* part : {"Tool", "Canvas", "Buy"})
        stall.child(part).setActive(BLdata->ToolsType != ToolsTypeEnum::NONE);
    ArcadeSetting::Instanse->showIcon(stall.child("Canvas").descendant("Icon"), BLdata->CostType);
    textIn(stall.child("Canvas"), "costTools") = toText(BLdata->Count);
}

void ToolCounter::CheckAndBuy(const HeroControllerArcade& hero) {
    // Copied first because sell() swaps BLdata for an empty offer, while the part thrown at the
    // end must still show what was paid.
    const ResursTypeEnum currency = BLdata->CostType;
    if (BLdata->ToolsType == ToolsTypeEnum::NONE || !town().payInstalment(currency, BLdata->Count))
        return;
    if (BLdata->Count < 1)
        sell(hero);
    CheckData();
    if (ArcadeSetting::Instanse->CanRespawnNewPart())
        throwPart(building(), currency, hero.object().position() + axis::up,
                  building().object().child("Pivot_Res_In").position());
}

void ToolCounter::sell(const HeroControllerArcade& hero) {
    const ToolsTypeEnum tool = BLdata->ToolsType;
    // Both values are read before anything changes: once the tool is in the open list HaveTool()
    // could no longer tell a new one, and the quest report needs the kind after BLdata is
    // replaced.
    const bool isNew = !town().HaveTool(tool);
    if (isNew) {
        town().GetOpenTools().push_back(tool);
        handOver(tool, hero);
    }
    // A new record takes the place of the shared one, so the old one keeps the sold tool's kind.
    // Any update of the save is left to onSold().
    BLdata = std::make_shared<BlackSmitDataSave>();
    onSold(isNew);
    QuestController::Instance->TrySetValue(QuestTypeEnum::BUY_SOMETHING, nameOf(tool), 1);
}

void ToolCounter::handOver(ToolsTypeEnum tool, const HeroControllerArcade& hero) {
    const auto setting = std::ranges::find(_toolsOpeningSetting, tool, &ToolsSettingOpening::type);
    // A tool without a setting still counts as bought; it only skips the flight to the hero.
    if (setting == _toolsOpeningSetting.end())
        return;
    Object& copy = instantiate(setting->model, building().object().child("Tool/Tools_rotat"));
    copy.setParent(hero.object().parent());
    // The reference names the scene object and not a local, so the callback can use it after this
    // function has returned. The copy is destroyed on landing.
    ArcadeSetting::MyDoJump(copy, *hero.InOutPointResurs, [&copy] {
        townSound::play(townSound::collect);
        destroy(copy);
    });
}

void BlackSmit::SetData(int currLevel, std::shared_ptr<BlackSmitDataSave> data,
                        std::shared_ptr<FreeAdsBtnDataSave> dataAds) {
    CurrLevel = currLevel;
    // A record without an offer leaves the present BLdata in place, which keeps the pointer
    // non-null for CheckData().
    if (data)
        BLdata = std::move(data);
    restoreOffer(std::move(dataAds));
    redraw();
}

void BlackSmit::writeTo(BuildSave& record) const {
    record.level = CurrLevel;
    record.BlackSmitData = BLdata;
    record.FreeAdsBtnData = FreeAdsData;
}

void BlackSmit::OpenPick() {
    // An offer that is already standing is left alone, so a partly paid price is not put back to
    // the full one.
    if (BLdata->ToolsType != ToolsTypeEnum::NONE || !town().HaveTool(ToolsTypeEnum::AXE) ||
        town().HaveTool(ToolsTypeEnum::PICK))
        return;
    const ToolsSettingOpening& pick = _toolsOpeningSetting.at(0);
    NewToolCanBay(std::make_shared<BlackSmitDataSave>(pick.type, pick.costOpening.ResursType, pick.costOpening.Count));
}

void BlackSmit::NewToolCanBay(std::shared_ptr<BlackSmitDataSave> data) {
    BLdata = std::move(data);
    redraw();
    SaveBuildData();
}

void BlackSmit::NewAdsResursCanBay(std::shared_ptr<FreeAdsBtnDataSave> data) {
    restoreOffer(std::move(data));
    redraw();
    SaveBuildData();
}

void BlackSmit::redraw() {
    CheckData();
    showOffer();
}

void BlackSmit::showOffer() {
    const Object& chest = object().child("Free_money");
    // Without a kind neither chest is shown. Otherwise it looks open while the offer can be taken
    // and closed while the countdown runs.
    const bool exists = GetResurs() != ResursTypeEnum::none, open = exists && FreeAdsData->CanShow;
    chest.child("chest_open").setActive(open);
    chest.child("chest_close").setActive(exists && !open);
    Object& canvas = chest.child("Canvas");
    canvas.setActive(open);
    textIn(canvas, "Text_count") = gain(GetCount());
    ArcadeSetting::Instanse->showIcon(canvas.descendant("ikon"), GetResurs());
}

void TemporarySellerBuild::SetData(std::shared_ptr<BlackSmitDataSave> data) {
    // The data must not be null, since CheckData() reads through it at once.
    BLdata = std::move(data);
    CheckData();
}

void TemporarySellerBuild::onSold(bool isNew) {
    if (!isNew)
        return;
    town().SaveData.TempSeller.reset();
    town().Save();
}

void BlackStimFreeMoneyCollider::offer() {
    auto& smith = owner<IFreeResursBtn>();
    // Trying on every stay, and not just on entry, gives the button to a hero who is waiting when
    // the offer comes back. Once shown, it is not shown again until he has left.
    if (_showing || !smith.CanShowAds())
        return;
    ArcadeMainUi::Instanse->ShowAdsBtnUniversal(smith);
    _showing = true;
}

void BlackStimFreeMoneyCollider::onHeroExit() {
    ArcadeMainUi::Instanse->HideAdsBtnUniversal();
    _showing = false;
}

void BlackStimFreeMoneyCollider::onUpdate() {
    if (_showing)
        ArcadeMainUi::Instanse->SetPositionUpdateUi(object());
}

} // namespace dustmark
