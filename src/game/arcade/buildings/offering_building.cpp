/*
 * Pays out an offer after an advertisement, withdraws it, and counts frame time down until it
 * returns. Upgradable buildings add levels that are bought from the town's stock. The offer's flag
 * sits in the shared record, but the running countdown only in this object.
 */
#include "game/arcade/buildings/offering_building.h"

#include "game/arcade/arcade_game_controller.h"
#include "game/arcade/ui/arcade_main_ui.h"

namespace dustmark {

bool OfferingBuilding::CanShowAds() const {
    return FreeAdsData->CanShow && GetResurs() != ResursTypeEnum::none && GetCount() > 0;
}

void OfferingBuilding::AdsComplited() {
    _advertisement.start(*this, placement(), [this] {
        grantOffer();
        ArcadeMainUi::Instanse->HideAdsBtnUniversal();
    });
}

void OfferingBuilding::grantOffer() {
    town().SetResurse(GetResurs(), GetCount(), true);
    FreeAdsData->CanShow = false;
    restoreOffer(FreeAdsData);
    showOffer();
}

void OfferingBuilding::restoreOffer(std::shared_ptr<FreeAdsBtnDataSave> offer) {
    if (offer)
        FreeAdsData = std::move(offer);
    _resursRespawnAdsInnet = FreeAdsData->RespawnTime;
}

void OfferingBuilding::onLateUpdate() {
    if (FreeAdsData->CanShow)
        return;
    _resursRespawnAdsInnet -= time().delta;
    if (_resursRespawnAdsInnet > 0)
        return;
    FreeAdsData->CanShow = true;
    showOffer();
}

bool UpgradableBuilding::CanUpgrade() const {
    // IsMaxLevel() is true while a price for leaving the current level remains, and it must be
    // asked first: GetResursUpdateInfo() uses at(), which throws past the last price. With two
    // prices, levels 1 and 2 get through and level 3 stops here.
    return IsMaxLevel() && town().GetResurse(GetResursUpdateInfo().ResursType) >= GetCostUpgrade();
}

void UpgradableBuilding::UpgradeBuildData() {
    if (!CanUpgrade())
        return;
    town().SpendResurse(GetResursUpdateInfo().ResursType, GetCostUpgrade(), true, false);
    ++CurrLevel;
    onUpgraded();
}

} // namespace dustmark
