#pragma once

#include "game/arcade/buildings/paid_building.h"
#include "game/arcade/hero_trigger.h"

namespace dustmark {

/// A construction site, which gives way to its building when it is paid.
class BuildingConstruction : public PaidBuilding {
public:
    std::string NameCompliteBuild;

    /// It pays into the very entries that it is given.
    void SetData(Costs resursNeedType, std::string nameCompliteBuild);

    BuildTypeEnum buildType() const override { return BuildTypeEnum::buildingConstrictor; }
    void writeTo(BuildSave& record) const override;
    void readFrom(const BuildSave& record) override { SetData(costsOf(record.ResursNeed), record.NameBuild); }

private:
    bool takesNow(ResursTypeEnum type) const override;
    void showPayment(const HeroControllerArcade& hero, ResursTypeEnum type) override;
    void calmDown() override;
    void complete() override;

    double lastTimeCoinReceived = 0;
};

class ColliderBuildConstructor : public HeroTrigger {
    void onHeroStay(HeroControllerArcade& hero) override;
};

} // namespace dustmark
