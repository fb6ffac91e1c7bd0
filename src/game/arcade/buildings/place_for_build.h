#pragma once

#include "game/arcade/buildings/building.h"

namespace dustmark {

/// A plot. Once it is open it places its construction site; afterwards it marks where its building stands.
class PlaceForBuild : public Component, public ISaveBuildData {
public:
    bool CanBuilding = false;
    /// The site has been placed.
    bool IsBuilded = false;
    // The templates of the site, and of the building or trader.
    std::string NameStroika, NameCompliteBuild;
    Costs ResursNeed;
    /// What shows only while nothing stands here.
    Ref<Object> vacantLook;

    /// Replaces the cost of that kind, or adds one.
    void SetPrice(int val, ResursTypeEnum type);
    Object* BuildTemporarySeller(std::shared_ptr<BlackSmitDataSave> bsData);

    BuildTypeEnum buildType() const override { return BuildTypeEnum::place; }
    void writeTo(BuildSave& record) const override;
    void readFrom(const BuildSave& record) override;

private:
    void onUpdate() override;

    void placeSite();
    Object* raise(const std::string& templateName);
};

} // namespace dustmark
