#pragma once

#include "engine/scene/template.h"
#include "game/arcade/buildings/offering_building.h"
#include "game/arcade/hero_trigger.h"

namespace dustmark {

struct ToolsSettingOpening {
    ToolsTypeEnum type = ToolsTypeEnum::NONE;
    ResursData costOpening;
    /// What flies to the hero.
    Template model;
};

/// The counter at which the blacksmith or the trader sells one tool at a time. Its building has the children
/// "Tool/Tools_rotat" (with "Base_Axe" and "Base_PickAxe"), "Canvas" (with "costTools" and "Icon"), "Buy" and
/// "Pivot_Res_In".
class ToolCounter {
public:
    virtual ~ToolCounter() = default;

    /// Shared with the save, so that payments lower the saved price too.
    std::shared_ptr<BlackSmitDataSave> BLdata = std::make_shared<BlackSmitDataSave>();
    std::vector<ToolsSettingOpening> _toolsOpeningSetting;

    /// One step of payment. The hero need not stand still.
    void CheckAndBuy(const HeroControllerArcade& hero);

protected:
    void CheckData();

private:
    virtual Component& building() = 0;
    /// The offer is gone by now. `isNew` is false for a tool that the hero had already.
    virtual void onSold(bool isNew) = 0;

    void sell(const HeroControllerArcade& hero);
    void handOver(ToolsTypeEnum tool, const HeroControllerArcade& hero);
};

/// Sells the pick, and has a chest "Free_money" that opens for an advertisement.
class BlackSmit : public OfferingBuilding, public ToolCounter, public ISaveBuildData {
public:
    /// Only saved and restored.
    int CurrLevel = 1;

    void SetData(int currLevel, std::shared_ptr<BlackSmitDataSave> data, std::shared_ptr<FreeAdsBtnDataSave> dataAds);
    /// Offers the first of its tools to a hero who has the axe and no pick.
    void OpenPick();
    void NewToolCanBay(std::shared_ptr<BlackSmitDataSave> data);
    void NewAdsResursCanBay(std::shared_ptr<FreeAdsBtnDataSave> data);

    BuildTypeEnum buildType() const override { return BuildTypeEnum::blackSmit; }
    void writeTo(BuildSave& record) const override;
    void readFrom(const BuildSave& record) override {
        SetData(record.level, record.BlackSmitData, record.FreeAdsBtnData);
    }

private:
    void onCreate() override { redraw(); }
    std::string placement() const override { return "arcade_money_blackSmit"; }
    void showOffer() override;
    Component& building() override { return *this; }
    void onSold(bool) override { SaveBuildData(); }

    void redraw();
};

/// The stall that sells the axe early on. It has no record of its own, only the save's `TempSeller`.
class TemporarySellerBuild : public Component, public ToolCounter {
public:
    void SetData(std::shared_ptr<BlackSmitDataSave> data);

private:
    Component& building() override { return *this; }
    void onSold(bool isNew) override;
};

/// On the trader's plot: what he will offer.
class TemporarySellerToolsData : public Component {
public:
    std::shared_ptr<BlackSmitDataSave> Data;
};

class BlackSmitToolsColloder : public HeroTrigger {
    void onHeroStay(HeroControllerArcade& hero) override { owner<BlackSmit>().CheckAndBuy(hero); }
};

class TemporarySellerCollider : public HeroTrigger {
    void onHeroStay(HeroControllerArcade& hero) override { owner<TemporarySellerBuild>().CheckAndBuy(hero); }
};

/// Shows the button of the blacksmith's chest.
class BlackStimFreeMoneyCollider : public HeroTrigger {
    void onUpdate() override;
    void onHeroEnter() override { offer(); }
    void onHeroStay(HeroControllerArcade&) override { offer(); }
    void onHeroExit() override;

    void offer();

    bool _showing = false;
};

} // namespace dustmark
