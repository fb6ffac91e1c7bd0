#pragma once

#include "game/services/ads_wrapper.h"

namespace dustmark {

class GameController;

/// The advertising wrapper of the sniper, shooter and deathmatch scenes; `EntitiesLocator` knows the scene's one.
class MaxAds : public AdsWrapper {
public:
    /// Subscribe to both reward events first, and unsubscribe in whichever comes.
    void ShowRewards(const std::string& place);
    /// Whether a rewarded advertisement is ready; asks for one when it is not.
    bool getIsLoadRevard();
    /// True when an interstitial is now being shown.
    bool showInterstitial(const std::string& place);

    // The placements whose reward the level controller grants.
    void showAdsContinue();
    void showAdsBundle();
    void showAdsAim();
    /// "heal" or "damage".
    void showAdsHealOrDamge(const std::string& healOrDamage);
    void showAdsReload();
    void showAdsBullet();
    void showAdsXXMoney(int x3_or_x5);
    void showAdsFreeMoney();
    void showAdsSkipLevel();

    /// Ad removal was bought: no more interstitials.
    void disableAdsForBuy() { _adsOffPurchase = true; }
    /// The developer switch.
    void setOff(bool off);
    // The game shows no banner.
    void hideBaner() {}
    void showBanner() {}

    /// After the level controller, and before the interface that asks for it.
    int order() const override { return -50; }

private:
    void onCreate() override;
    void onStart() override;
    void loadFormats() override;
    void reportImpression(const AdInfo& ad) override;

    void setUpRewarded();
    void setUpInterstitial();
    bool bypassed() const;
    bool checkOrLoad(const std::string& placement);
    void runPlacement(const std::string& placement, std::function<void()> grant, std::function<void()> refusal = {});
    void stopMusic();
    void playMusic();

    Ref<GameController> _gc; // empty in the shooter and the deathmatch
    bool _off = false;
    bool _adsOffPurchase = false;
};

} // namespace dustmark
