#pragma once

#include "game/arcade/buildings/offering_building.h"
#include "game/arcade/hero_trigger.h"

namespace dustmark {

/// Turns units of one kind, which the hero brings, into units of another, which he fetches. Its "Canvas_sub" shows
/// the two stores, "Res_colected" and "Res_sub", and the batch's progress, "Bar/Bar".
class ProdactionBuild : public UpgradableBuilding, public ISaveBuildData {
public:
    ResursTypeEnum _resursInType = ResursTypeEnum::none, _resursOutType = ResursTypeEnum::none;
    int _needInForOutOne = 2;
    int _startCapacityIn = 30, _startCapacityOut = 30;
    int _capacityLevelIn = 10, _capacityLevelOut = 10;
    float _timeToCreateResurs = 2;

    void SetData(int currLevel, int currCapasIn, int currCapasOut, std::shared_ptr<FreeAdsBtnDataSave> dataAds);
    // What is in the two stores.
    int CurrCapacityIn() const { return _currCapacityIn; }
    int CurrCapacityOut() const { return _currCapacityOut; }
    bool CanLoadResours() const { return _currCapacityIn < maxCapacityIn(); }
    bool CanGetOutResurs() const { return _currCapacityOut > 0; }
    // One unit each.
    void GetResursToHeroForLoad(const HeroControllerArcade& hero);
    void GetOutResursToHero();
    void StartAnim();
    void StopAnim();

    ResursTypeEnum GetMainResurs(bool main) const override { return main ? _resursInType : _resursOutType; }
    int GetCapacityInLevel(bool main) const override { return main ? _capacityLevelIn : _capacityLevelOut; }
    float GetTotalTimeToGetResurs(int) const override { return _timeToCreateResurs; }
    int GetMaxCapacityResurs(int nextLevel, bool main) const override;

    BuildTypeEnum buildType() const override { return BuildTypeEnum::prodaction; }
    void writeTo(BuildSave& record) const override;
    void readFrom(const BuildSave& record) override;

private:
    void onStart() override;
    void onUpdate() override;
    std::string placement() const override { return "prodaction_resurs"; }
    void onUpgraded() override;

    int maxCapacityIn() const { return GetMaxCapacityResurs(0, false); }
    int maxCapacityOut() const { return GetMaxCapacityResurs(0, true); }
    Object& canvas() const { return object().child("Canvas_sub"); }
    void SetNewResurs();
    void showLabels();
    void showProgress(float share);

    int _currCapacityIn = 0, _currCapacityOut = 0;
    /// A batch is running. It is not saved.
    bool _startProccess = false;
    float _timeToCreateResursInner = 0;
};

class InProdaction : public HeroTrigger {
    void onHeroStay(HeroControllerArcade& hero) override;
};

class OutProdaction : public HeroTrigger {
    void onHeroStay(HeroControllerArcade& hero) override;
    void onHeroExit() override { owner<ProdactionBuild>().StopAnim(); }
};

} // namespace dustmark
