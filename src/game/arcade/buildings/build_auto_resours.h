#pragma once

#include "game/arcade/buildings/offering_building.h"
#include "game/arcade/hero_trigger.h"

namespace dustmark {

/// The mine or the lumber yard: it fills its store by itself and hands it to the hero.
/// It has the children "Pivot_Res_Out" and "Canvas_resource", and may have a heap "Res".
class BuildAutoResours : public UpgradableBuilding, public ISaveBuildData {
public:
    ResursTypeEnum _resursType = ResursTypeEnum::none;
    int _startCapacity = 30;
    int _capacityInLevel = 10;
    float _timeToGetResurs = 2;

    void SetData(int currLevel, int currCapas, std::shared_ptr<FreeAdsBtnDataSave> dataAds);
    /// What is in store.
    int GetCurrCapacity() const { return _currCapacity; }
    /// One unit.
    void SpendResursToHero();
    void StartAnim();
    void StopAnim();

    ResursTypeEnum GetMainResurs(bool) const override { return _resursType; }
    int GetCapacityInLevel(bool) const override { return _capacityInLevel; }
    float GetTotalTimeToGetResurs(int) const override { return _timeToGetResurs; }
    int GetMaxCapacityResurs(int nextLevel, bool) const override;

    BuildTypeEnum buildType() const override { return BuildTypeEnum::autoResurs; }
    void writeTo(BuildSave& record) const override;
    void readFrom(const BuildSave& record) override { SetData(record.level, record.InResurs, record.FreeAdsBtnData); }

private:
    void onStart() override;
    void onUpdate() override;
    std::string placement() const override;
    void onUpgraded() override;

    int maxCapacity() const { return GetMaxCapacityResurs(0, true); }
    Object& canvas() const { return object().child("Canvas_resource"); }
    void SetNewResurs();
    void showLabel();
    void showHeap();

    int _currCapacity = 0;
    float _timeToGetResursInner = 0;
};

class ColliderBuildAutoResours : public HeroTrigger {
    void onHeroStay(HeroControllerArcade& hero) override;
    void onHeroExit() override;
};

} // namespace dustmark
