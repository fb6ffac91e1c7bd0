/*
 * Keeps the town's buildings in step with its save: buildings standing in the scene are written to
 * records matched by name, and at the start records are turned back into buildings. A building
 * goes where its plot is, and the plot is found by the name of the building it is meant for.
 * Recording changes memory alone; the callers decide when the file is written. The steps that
 * depend on progress are here too: opening plots, bringing in the trader, and switching gates,
 * stairs and carts.
 */
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/buildings/building_construction.h"
#include "game/arcade/buildings/free_resurs.h"
#include "game/arcade/buildings/place_for_build.h"
#include "game/arcade/buildings/stayers_or_gate_building.h"
#include "game/arcade/buildings/tool_sellers.h"
#include "game/arcade/quest_controller.h"
#include "game/arcade/ui/arcade_main_ui.h"

namespace dustmark {
namespace {

constexpr const char* traderQuest = "OpenTemplateTraderAxe";
constexpr const char* traderPlot = "Place_trader_1";
constexpr float changeDelay = 0.5f;

constexpr std::pair<std::string_view, std::string_view> plotsOpenedBy[] = {
    {ArcadeGameController::sheriffOffice, "Place_serif"},
    {"Build_Update", "Place_Update"},
    {"Build_blcksmth", "Place_blcksmth"},
    {"Building_mine", "Place_mine"},
    {"Build_lumber", "Place_lumber"}};

std::string withoutCopyMark(std::string_view name) {
    return replaceAll(name, copyMark, "");
}

std::string textOf(Vec3 vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

} // namespace

void ArcadeGameController::SaveBuildData(const std::string& nameBuild, BuildTypeEnum type) {
    recordBuildData(nameBuild, type);
    Save();
}

// Finds the record by Name or adds one, then fills it from the child of that name. The type passed
// in counts for a new record alone; a known one keeps its own.
void ArcadeGameController::recordBuildData(const std::string& nameBuild, BuildTypeEnum type) {
    const Object& building = _buildCont->child(nameBuild);
    auto& records = SaveData.Builds;
    auto found = std::ranges::find(records, nameBuild, &BuildSave::Name);
    if (found == records.end())
        found = records.insert(found, std::make_shared<BuildSave>(nameBuild, type == BuildTypeEnum::stayerOrGate, true,
                                                                  "", "", nullptr, type));
    BuildSave& record = **found;
    // Plots and gates belong to the scene and rebuild never places them, so no position is stored
    // for them.
    if (record.BuildType != BuildTypeEnum::place && record.BuildType != BuildTypeEnum::stayerOrGate) {
        record.Rotation = textOf(building.localAngles());
        record.Position = textOf(building.position());
    }
    if (const auto* state = building.find<ISaveBuildData>(); state && state->buildType() == record.BuildType)
        state->writeTo(record);
}

void ArcadeGameController::SavaAllBuildData() {
    recordAllBuildData();
    Save();
}

// Records are updated or added here, never removed: one whose building is not standing stays as it
// was.
void ArcadeGameController::recordAllBuildData() {
    for (const Object* child : _buildCont->children())
        if (const auto* building = child->find<ISaveBuildData>(); building && child->tag != "EditorOnly")
            recordBuildData(dynamic_cast<const Component&>(*building).name(), building->buildType());
}

// Called for each saved record at the start. If the object is already in the scene nothing is
// placed, which prevents doubles; a plot or gate that the scene lacks is passed over.
void ArcadeGameController::rebuild(const BuildSave& record) {
    if (const Object* inScene = _buildCont->findChild(record.Name)) {
        // Stairs and gates have restored themselves.
        if (auto* plot = inScene->find<PlaceForBuild>())
            plot->readFrom(record);
        return;
    }
    const Object* placed = nullptr;
    switch (record.BuildType) {
    case BuildTypeEnum::place:
    case BuildTypeEnum::stayerOrGate: return;
    case BuildTypeEnum::buildingConstrictor:
        // A site is placed from the template NameStroika, but on the plot meant for NameBuild. One
        // that is finished is not put back.
        placed = record.IsBuilded ? nullptr : placeAgain(record.NameStroika, record.NameBuild);
        break;
    default: placed = placeAgain(record.Name, record.Name);
    }
    if (auto* state = placed ? placed->find<ISaveBuildData>() : nullptr;
        state && state->buildType() == record.BuildType)
        state->readFrom(record);
}

Object* ArcadeGameController::placeAgain(std::string_view templateName, std::string_view building) {
    // Checked first because plotOf fails on a missing plot, while one stale record should cost a
    // warning and not the whole start.
    if (!findPlotOf(building)) {
        log::warning("The saved building \"{}\" has no plot and is left out", building);
        return nullptr;
    }
    return placeBuilding(withoutCopyMark(templateName), GetPosBuild(building), GetEulerBuild(building), *_buildCont);
}

PlaceForBuild* ArcadeGameController::findPlotOf(std::string_view building) const {
    const std::vector<PlaceForBuild*> plots = _buildCont->allInChildren<PlaceForBuild>();
    // The given name loses its copy mark but the plot's does not, so NameCompliteBuild must be
    // written without one.
    const auto found = std::ranges::find(plots, withoutCopyMark(building), &PlaceForBuild::NameCompliteBuild);
    return found == plots.end() ? nullptr : *found;
}

const PlaceForBuild& ArcadeGameController::plotOf(std::string_view building) const {
    const PlaceForBuild* plot = findPlotOf(building);
    if (!plot)
        fail("no plot is meant for \"{}\"", building);
    return *plot;
}

Vec3 ArcadeGameController::GetPosBuild(std::string_view name) const {
    return plotOf(name).object().position();
}

Quat ArcadeGameController::GetEulerBuild(std::string_view name) const {
    return plotOf(name).object().localRotation();
}

bool ArcadeGameController::BuildIsBuilded(std::string_view name, BuildTypeEnum type) const {
    // Compares NameBuild, not the Name by which recordBuildData finds its records.
    return std::ranges::any_of(SaveData.Builds, [&](const auto& record) {
        return record->NameBuild == name && record->BuildType == type && record->IsBuilded;
    });
}

// Names must match exactly, as no copy mark is removed here; a building outside the table opens no
// plot.
void ArcadeGameController::OpenNextBuild(std::string_view complitedName) {
    for (const auto& [building, plot] : plotsOpenedBy)
        if (building == complitedName)
            _buildCont->child(plot).get<PlaceForBuild>().CanBuilding = true;
    if (complitedName == sheriffOffice)
        ArcadeMainUi::Instanse->CheckOpenFight();
}

bool ArcadeGameController::HaveTool(ToolsTypeEnum tool) const {
    return std::ranges::count(SaveData.ToolsOpen, tool) > 0;
}

// Works in two steps, to serve both a new trader and one from the save: the first decides on him
// and saves, the second places him. Once he is saved and placed, another call changes nothing.
void ArcadeGameController::CheckCanOpenNewTemporarySeller() {
    std::shared_ptr<TemporarySeller>& trader = SaveData.TempSeller;
    const auto inTown = [&] { return trader && trader->Tool != ToolsTypeEnum::NONE; };
    if (BuildIsBuilded(sheriffOffice, BuildTypeEnum::buildingConstrictor) && !HaveTool(ToolsTypeEnum::AXE) &&
        QuestController::Instance->QuestIsComplited(traderQuest, true) && !inTown()) {
        trader = std::make_shared<TemporarySeller>(traderPlot, ToolsTypeEnum::AXE);
        trader->SetBlackSmitData(_buildCont->child(traderPlot).get<TemporarySellerToolsData>().Data);
        Save();
    }
    if (inTown() && !_lastSeller)
        placeTrader(*trader);
}

void ArcadeGameController::placeTrader(const TemporarySeller& trader) {
    const Object* place = _buildCont->findChild(trader.NameBuildOpen);
    auto* plot = place ? place->find<PlaceForBuild>() : nullptr;
    // Without a plot or an offer _lastSeller stays as it was, empty, so the next check tries
    // again.
    if (plot && trader.GetBlackSmitData())
        _lastSeller = plot->BuildTemporarySeller(trader.GetBlackSmitData());
    else
        log::warning("The saved trader has no plot \"{}\" or no offer, and is left out", trader.NameBuildOpen);
}

void ArcadeGameController::HideTempSeller() {
    if (_lastSeller)
        callAfter(changeDelay, [this] { _lastSeller->setActive(false); });
}

void ArcadeGameController::OpenPick() {
    if (auto* smith = _buildCont->findInChildren<BlackSmit>())
        smith->OpenPick();
}

void ArcadeGameController::checkGatesAndStairs() {
    // One or the other: with the quest done Temp is hidden and State_1 is left alone; before that,
    // State_1 is hidden on every gate and stair.
    if (QuestController::Instance->QuestIsComplited(traderQuest, false))
        return _buildCont->child("Temp").setActive(false);
    for (const StayersOrGateBuilding* way : _buildCont->allInChildren<StayersOrGateBuilding>())
        way->object().child("State_1").setActive(false);
}

void ArcadeGameController::ShowTelejki() {
    callAfter(changeDelay, &ArcadeGameController::checkCarts);
}

void ArcadeGameController::checkCarts() {
    const bool open = QuestController::Instance->QuestIsComplited("OpenTelejki", false);
    // Switches both ways, so the carts are hidden until the quest is done. onStart has to fill
    // _resAds before this can reach them.
    for (const Ref<FreeResurs>& cart : _resAds)
        cart->object().setActive(open);
}

} // namespace dustmark
