/*
 * Turns an open plot into a construction site, once, and keeps the plot's prices and template
 * names in its save record. The flag is polled on update, so opening a plot needs no call besides
 * setting CanBuilding. A trader is raised directly from the finished building's template, with no
 * site in between.
 */
#include "game/arcade/buildings/place_for_build.h"

#include "game/arcade/buildings/building_construction.h"
#include "game/arcade/buildings/tool_sellers.h"

namespace dustmark {

void PlaceForBuild::SetPrice(int val, ResursTypeEnum type) {
    // Looking for the kind first keeps one entry per kind: setting 5 and then 8 for the same kind
    // leaves a single cost of 8.
    const auto cost = std::ranges::find(ResursNeed, type, &ResursData::ResursType);
    if (cost != ResursNeed.end())
        (*cost)->Count = val;
    else
        ResursNeed.push_back(std::make_shared<ResursData>(ResursData{val, type}));
}

void PlaceForBuild::onUpdate() {
    if (CanBuilding && !IsBuilded)
        placeSite();
    if (vacantLook)
        vacantLook->setActive(!IsBuilded);
}

void PlaceForBuild::placeSite() {
    // Set before the template is raised, so a placement that yields nothing is not tried again on
    // every update.
    IsBuilded = true;
    const Object* placed = raise(NameStroika);
    if (!placed)
        return;
    auto& site = placed->get<BuildingConstruction>();
    site.SetData(ResursNeed, NameCompliteBuild);
    SaveBuildData();
    site.SaveBuildData();
}

Object* PlaceForBuild::BuildTemporarySeller(std::shared_ptr<BlackSmitDataSave> bsData) {
    Object* trader = raise(NameCompliteBuild);
    if (trader)
        trader->get<TemporarySellerBuild>().SetData(std::move(bsData));
    return trader;
}

Object* PlaceForBuild::raise(const std::string& templateName) {
    Object* placed = placeBuilding(templateName, object().position(), object().rotation(), *object().parent());
    if (placed)
        raiseBuilding(*placed);
    return placed;
}

void PlaceForBuild::writeTo(BuildSave& record) const {
    record.CanBuild = CanBuilding;
    record.IsBuilded = IsBuilded;
    record.NameStroika = NameStroika;
    record.NameBuild = NameCompliteBuild;
    record.ResursNeed = savedFormOf(ResursNeed);
}

void PlaceForBuild::readFrom(const BuildSave& record) {
    CanBuilding = record.CanBuild;
    IsBuilded = record.IsBuilded;
    NameStroika = record.NameStroika;
    NameCompliteBuild = record.NameBuild;
    // Saved costs are merged by kind, so a cost that the plot already has and the record lacks
    // stays in place.
    for (const auto& cost : costsOf(record.ResursNeed))
        SetPrice(cost->Count, cost->ResursType);
}

} // namespace dustmark
