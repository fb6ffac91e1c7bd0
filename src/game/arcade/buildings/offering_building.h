#pragma once

#include "game/arcade/buildings/building.h"
#include "game/arcade/max_ads_arcade.h"

namespace dustmark {

/// A building that gives resources for an advertisement, and does so again some time after.
class OfferingBuilding : public Component, public IFreeResursBtn {
public:
    /// Shared with the building's record.
    std::shared_ptr<FreeAdsBtnDataSave> FreeAdsData = std::make_shared<FreeAdsBtnDataSave>();

    ResursTypeEnum GetResurs() const override { return FreeAdsData->TypeResurs; }
    int GetCount() const override { return FreeAdsData->Count; }
    void AdsComplited() override;
    bool CanShowAds() const override;

protected:
    /// An offer that was away stays so for its whole period. Without one the building keeps its own.
    void restoreOffer(std::shared_ptr<FreeAdsBtnDataSave> offer);

private:
    void onLateUpdate() override;
    virtual std::string placement() const = 0;
    virtual void grantOffer();
    /// The offer has gone or come back.
    virtual void showOffer() {}

    /// The time until the offer comes back.
    float _resursRespawnAdsInnet = 0;
    RewardedRequest _advertisement;
};

/// One that also has levels, each dearer than the last.
class UpgradableBuilding : public OfferingBuilding, public IUpgradeBuild {
public:
    int CurrLevel = 1;
    /// The price of leaving level 1, level 2...
    std::vector<ResursData> _resursForUpdate;
    std::string _infoDescriptionUpgrade;

    void UpgradeBuildData() override;
    const FreeAdsBtnDataSave& GetResursAdsInfo() const override { return *FreeAdsData; }
    const ResursData& GetResursUpdateInfo() const override { return _resursForUpdate.at(CurrLevel - 1); }
    const std::string& GetDescription() const override { return _infoDescriptionUpgrade; }
    int GetCurrLevel() const override { return CurrLevel; }
    bool CanShowBtnUpgrade() const override { return true; }
    bool CanUpgrade() const override;
    bool IsMaxLevel() const override { return CurrLevel - 1 < std::ssize(_resursForUpdate); }
    int GetCostUpgrade() const override { return GetResursUpdateInfo().Count; }

private:
    virtual void onUpgraded() = 0;
};

} // namespace dustmark
