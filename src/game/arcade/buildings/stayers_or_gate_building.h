#pragma once

#include "game/arcade/buildings/paid_building.h"
#include "game/arcade/hero_trigger.h"

namespace dustmark {

/// Stairs or a gate. Its child "State_1" shows until it is paid, and "State_2" from then on.
class StayersOrGateBuilding : public PaidBuilding {
public:
    enum class TypeEnum { stayer, gate };

    TypeEnum Type = TypeEnum::gate;
    /// What the quest chain and the plots know it by.
    std::string NameForDependens;

    void SetData(Costs resursNeedType, bool isBuilded);

    BuildTypeEnum buildType() const override { return BuildTypeEnum::stayerOrGate; }
    void writeTo(BuildSave& record) const override;
    void readFrom(const BuildSave& record) override { SetData(costsOf(record.ResursNeed), record.IsBuilded); }

private:
    void onCreate() override;
    void showPayment(const HeroControllerArcade& hero, ResursTypeEnum type) override;
    void calmDown() override;
    void complete() override;

    void showState();
    void stopPriceAnimation();
};

class ColliderBuildStayerOrGate : public HeroTrigger {
public:
    Ref<StayersOrGateBuilding> _stayerOrGate;

private:
    void onHeroStay(HeroControllerArcade& hero) override;
};

} // namespace dustmark
