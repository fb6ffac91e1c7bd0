/*
 * Connects stairs or a gate to the town's saved records, the quest chain and the buildings that
 * open next. On creation the building loads the record that matches its type and object name, or
 * writes a first one, and then draws itself. Its collider makes payments while the hero stays;
 * completion saves the building before it reports to the quests and opens what follows.
 */
#include "game/arcade/buildings/stayers_or_gate_building.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/hero_controller_arcade.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/ui/window_parts.h"

namespace dustmark {

void StayersOrGateBuilding::onCreate() {
    stopPriceAnimation();
    const auto& records = town().SaveData.Builds;
    const auto saved = std::ranges::find_if(
        records, [this](const auto& record) { return record->BuildType == buildType() && record->Name == name(); });
    if (saved != records.end())
        readFrom(**saved);
    else
        SaveBuildData();
    // Drawing has to follow readFrom(), which replaces both the costs and the completed flag.
    showState();
    layOutPrices();
}

void StayersOrGateBuilding::SetData(Costs resursNeedType, bool isBuilded) {
    ResursNeed = std::move(resursNeedType);
    IsComplited = isBuilded;
}

void StayersOrGateBuilding::writeTo(BuildSave& record) const {
    record.IsBuilded = IsComplited;
    record.ResursNeed = savedFormOf(ResursNeed);
}

void StayersOrGateBuilding::showState() {
    object().child("State_1").setActive(!IsComplited);
    object().child("State_2").setActive(IsComplited);
}

void StayersOrGateBuilding::showPayment(const HeroControllerArcade& hero, ResursTypeEnum type) {
    playState(priceCanvas(), "play");
    priceCanvas().get<ui::Group>().alpha = 1;
    sendPart(hero, type, true);
}

void StayersOrGateBuilding::calmDown() {
    // Dropping the pending call restarts the wait, so the price keeps animating through a run of
    // landings and stops 0.5 after the last one.
    cancelCalls(&StayersOrGateBuilding::stopPriceAnimation);
    callAfter(0.5f, &StayersOrGateBuilding::stopPriceAnimation);
}

void StayersOrGateBuilding::stopPriceAnimation() {
    setAnimating(priceCanvas(), false);
}

void StayersOrGateBuilding::complete() {
    SaveBuildData();
    QuestController::Instance->TrySetValue(QuestTypeEnum::BUILD_BUILDING, NameForDependens, 1);
    town().OpenNextBuild(NameForDependens);
    // IsComplited is already true, so this makes "State_2" active before its animation is played.
    showState();
    playState(object().child("State_2"), Type == TypeEnum::gate ? "Builded_gates" : "Builded_stairs");
}

void ColliderBuildStayerOrGate::onHeroStay(HeroControllerArcade& hero) {
    if (hero.CanSpendResurs())
        _stayerOrGate->GetResursToBuild(hero);
}

} // namespace dustmark
